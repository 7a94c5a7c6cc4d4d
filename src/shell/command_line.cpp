// QCommandLineParser over the program's arguments.
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace orved {

namespace {

void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("orved"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVED_VERSION));
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    setIdentity();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Редактор картинок для лазера"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("файл"),
                                 QStringLiteral("Картинка .ovp (или файл ILDA), которую открыть при запуске."),
                                 QStringLiteral("[файл]"));
    // Qt's own options (-platform, -style, -display, ...) are for the window's application,
    // which reads them later from the same arguments; here they only have to pass.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "style", "stylesheet", "session"}) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qtFlag(QString::fromLatin1(name));
        qtFlag.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtFlag);
    }
    CommandLine result;
    const auto mistake = [&](const QString& text) {
        result.exitNow = true;
        result.exitCode = 2;
        result.output = QStringLiteral("orved: %1\n").arg(text) + parser.helpText();
        return result;
    };
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (parser.isSet(help)) {
        result.exitNow = true;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitNow = true;
        result.output = QStringLiteral("orved %1\n").arg(QCoreApplication::applicationVersion());
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return mistake(QStringLiteral("открыть можно только один файл"));
    if (!files.isEmpty())
        result.file = files.first();
    return result;
}

CommandLine readCommandLine(int argc, char* argv[])
{
    int count = argc;
    const QCoreApplication probe(count, argv);
    CommandLine result = parseCommandLine(QCoreApplication::arguments());
    if (result.exitNow) {
        const QByteArray text = result.output.toLocal8Bit();
        std::fputs(text.constData(), result.exitCode == 0 ? stdout : stderr);
        std::fflush(stdout);
    }
    return result;
}

}  // namespace orved
