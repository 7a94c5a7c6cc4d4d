// The command line as the program reads it, and Qt's own texts in the user's language while
// the program's texts stay as they are.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "common/main_window.h"
#include "shell/base_form.h"
#include "shell/command_line.h"
#include "shell/qt_translations.h"
#include "shell/widgets/speed_button.h"

using namespace orved;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void standardButtonsFollowTheLocale_data();
    void standardButtonsFollowTheLocale();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("exitNow");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed");  // a part of what is printed
    // The first argument is always the program name, as in argv.
    QTest::newRow("nothing") << QStringList{"orved"} << "" << false << 0 << "";
    QTest::newRow("file") << QStringList{"orved", "pic.ovp"} << "pic.ovp" << false << 0 << "";
    // "--" ends the options, so an argument starting with a dash after it is taken as the file
    // name.
    QTest::newRow("file after --") << QStringList{"orved", "--", "-dash.ovp"} << "-dash.ovp" << false << 0 << "";
    // ORVED_TEST_VERSION is a string literal joined to its neighbours at compile time.
    QTest::newRow("version") << QStringList{"orved", "--version"} << "" << true << 0
                             << "orved " ORVED_TEST_VERSION "\n";
    QTest::newRow("help") << QStringList{"orved", "--help"} << "" << true << 0 << "[файл]";
    QTest::newRow("short help") << QStringList{"orved", "-h"} << "" << true << 0 << "--version";
    // --help lists --help-all, which Qt adds; it must print too, with Qt's own options.
    QTest::newRow("help lists help-all") << QStringList{"orved", "--help"} << "" << true << 0 << "--help-all";
    QTest::newRow("help-all") << QStringList{"orved", "--help-all"} << "" << true << 0 << "-platform <платформа>";
    // Even with one dash, help-all is recognised and wins over the file, which then stays empty.
    QTest::newRow("help-all, one dash") << QStringList{"orved", "-help-all", "pic.ovp"} << "" << true << 0 << "[файл]";
    QTest::newRow("help wins over a file") << QStringList{"orved", "pic.ovp", "--help"} << "" << true << 0 << "Usage";
    // Qt's own options and their values are skipped, so only pic.ovp remains as the file.
    QTest::newRow("Qt's own options pass")
        << QStringList{"orved", "-platform", "xcb", "-reverse", "pic.ovp"} << "pic.ovp" << false << 0 << "";
    // Errors exit with 2 and print the program name first; help and version exit with 0.
    QTest::newRow("unknown option") << QStringList{"orved", "--bogus"} << "" << true << 2
                                    << "orved: Unknown option 'bogus'.";
    QTest::newRow("two files") << QStringList{"orved", "a.ovp", "b.ovp"} << "" << true << 2
                               << "orved: открыть можно только один файл";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, exitNow);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    const CommandLine c = parseCommandLine(arguments);
    QCOMPARE(c.file, file);
    QCOMPARE(c.exitNow, exitNow);
    QCOMPARE(c.exitCode, exitCode);
    // An empty printed column demands no output at all; otherwise only a part of the output must
    // match.
    if (printed.isEmpty())
        QVERIFY(c.output.isEmpty());
    else
        QVERIFY2(c.output.contains(printed), qPrintable(c.output));
}

void TestCommandLine::standardButtonsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("yes");
    // translated is what installQtTranslations returns; for English it returns false, and Qt's
    // untranslated texts still show.
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << true << "&Да";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true << "&Ja";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << false << "&Yes";
}

void TestCommandLine::standardButtonsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, translated);
    QFETCH(QString, yes);
    QCOMPARE(installQtTranslations(*qApp, locale), translated);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral(" Записать последние изменения?"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    // The program's own texts are not translated.
    QCOMPARE(box.windowTitle(), QStringLiteral("Warning"));
    // The window is built after the translators are in place, so its texts would already be
    // translated if they passed through them.
    testing::MainWindow<> window;
    const TBaseForm& form = window.form;
    QCOMPARE(form.SpeedButtonOpenPic->toolTip(), QStringLiteral("Открыть файл лазерной картинки"));
    QCOMPARE(form.windowTitle(), QStringLiteral(" Редактор картинок для лазера  [no FileLaser]  [no Picture] "));
    // Every translator found as a child of qApp is removed and deleted, so the next data row
    // starts with none installed.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
