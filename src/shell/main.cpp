// Program start: the application, the main window, the hidden About box, the event loop.
#include <QApplication>

#include "shell/about_form.h"
#include "shell/base_form.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    orved::TBaseForm BaseForm;
    orved::TAboutForm AboutForm(&BaseForm);
    BaseForm.setAboutForm(&AboutForm);
    BaseForm.showMaximized();
    return app.exec();
}
