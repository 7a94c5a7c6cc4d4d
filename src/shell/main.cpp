// Program start: the command line, the application, the main window, the hidden About box,
// the offer to recover a crashed run's picture, the event loop.
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTimer>

#include "shell/about_form.h"
#include "shell/base_form.h"
#include "shell/command_line.h"
#include "shell/qt_translations.h"

int main(int argc, char* argv[])
{
    const orved::CommandLine commandLine = orved::readCommandLine(argc, argv);
    if (commandLine.exitNow)
        return commandLine.exitCode;
    QApplication app(argc, argv);
    orved::installQtTranslations(app, QLocale());
    orved::TBaseForm BaseForm;
    orved::TAboutForm AboutForm(&BaseForm);
    BaseForm.setAboutForm(&AboutForm);
    // The user's settings (~/.config/orved/orved.conf, or under $XDG_CONFIG_HOME).
    BaseForm.useSettings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                     QStringLiteral("orved"), QStringLiteral("orved")));
    BaseForm.showMaximized();
    // Once the loop runs, so that the questions it may ask stand over the shown window.
    QTimer::singleShot(0, &BaseForm, [&BaseForm, &commandLine] { BaseForm.startSession(commandLine.file); });
    return app.exec();
}
