// ovptool figure against the editor itself: the same presses on the real window's buttons
// and scroll bars, saved with the save button, give byte for byte the file ovptool writes.
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/main_window.h"
#include "common/user_input.h"
#include "ovptool_runner.h"
#include "shell/base_form.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::testing;

// Compares a freshly started editor window with ovptool figure, one data row at a time. The row's
// presses are made on the window's widgets and saved with the save button. ovptool then runs in
// the same temporary folder with matching options, and the two files must be equal.
class TestOvptoolFigures : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheButtons_data();
    void sameAsTheButtons();
};

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// kind is ovptool's figure name and button is the object name of the editor's speed button, found
// with findChild. An option or mode of 0 leaves that scroll bar untouched and passes no flag.
void TestOvptoolFigures::sameAsTheButtons_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("flags");  // --half, --mirror-x, --mirror-y
    QTest::addColumn<int>("sizeX");
    QTest::addColumn<int>("sizeY");
    QTest::addColumn<int>("option");  // 0: the button's preset
    QTest::addColumn<int>("mode");
    auto row = [](const char* name, const char* kind, const char* button, const QStringList& flags, int sx, int sy,
                  int option,
                  int mode) { QTest::newRow(name) << kind << button << flags << sx << sy << option << mode; };
    row("circle", "circle", "SpeedButtonCucle", {}, 200, 200, 0, 0);
    row("ellipse", "circle", "SpeedButtonCucle", {}, 120, 60, 0, 0);
    row("Lissajous", "circle", "SpeedButtonCucle", {}, 180, 180, 40, 3);
    row("arc traced back, mirrored X", "circle", "SpeedButtonCucle", {"--half", "--mirror-x"}, 200, 200, 30, 3);
    row("pentagon", "polygon", "SpeedButtonTreug", {}, 200, 200, 0, 5);
    row("polygon, 128 and mirror Y", "polygon", "SpeedButtonTreug", {"--half", "--mirror-y"}, 150, 90, 20, 7);
    row("horizontal line", "hline", "SpeedButtonLines", {}, 200, 200, 100, 0);
    row("horizontal line, half", "hline", "SpeedButtonLines", {"--half"}, 200, 200, 0, 0);
    row("vertical line, both mirrors", "vline", "SpeedButtonLinesVert", {"--half", "--mirror-x", "--mirror-y"}, 200,
        200, 200, 0);
    row("star", "star", "SpeedButtonStars", {}, 200, 200, 0, 0);
    row("star, half, mirror Y", "star", "SpeedButtonStars", {"--half", "--mirror-y"}, 200, 200, 0, 0);
    row("centre", "centre", "SpeedButtonPoints", {}, 200, 200, 0, 0);
}

void TestOvptoolFigures::sameAsTheButtons()
{
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(QStringList, flags);
    QFETCH(int, sizeX);
    QFETCH(int, sizeY);
    QFETCH(int, option);
    QFETCH(int, mode);
    QTemporaryDir dir;

    // The editor, freshly started, and the user's presses.
    MainWindow<> window;
    TBaseForm& form = window.form;
    ScriptedDialogs& dialogs = *window.dialogs;
    // The half and mirror buttons are pressed before the figure button, and each pressed one is
    // passed to ovptool as the matching flag.
    if (flags.contains("--half"))
        QTest::mouseClick(form.SpeedButton128, Qt::LeftButton);
    if (flags.contains("--mirror-x"))
        QTest::mouseClick(form.SpeedButtonMirrGor, Qt::LeftButton);
    if (flags.contains("--mirror-y"))
        QTest::mouseClick(form.SpeedButtonmirrVert, Qt::LeftButton);
    QTest::mouseClick(form.findChild<SpeedButton*>(button), Qt::LeftButton);
    // Rows with unequal sizes click CheckBoxSizeTogeze once before moving the size scroll bars.
    // Equal-size rows leave it as the fresh window has it.
    if (sizeX != sizeY)
        QTest::mouseClick(form.CheckBoxSizeTogeze, Qt::LeftButton);
    moveAsUser(form.ScrollBarGorzFigura, sizeX);
    moveAsUser(form.ScrollBarVertFigura, sizeY);
    if (option)
        moveAsUser(form.ScrollBarOption, option);
    if (mode)
        moveAsUser(form.ScrollBarMode, mode);
    const QString saved = dir.filePath("editor.ovp");
    // Queued before the click, so the scripted save dialog answers the save button with this path.
    dialogs.savePicAnswers.push_back(saved);
    QTest::mouseClick(form.SpeedButtonSavePic, Qt::LeftButton);
    // Any error dialog shown during the presses or the save fails the row here.
    QVERIFY(dialogs.errors.isEmpty());

    // The arguments mirror the presses: both sizes always, option and mode only when the row sets
    // them, then the flags.
    QStringList args{
        "figure", kind, "-o", "tool.ovp", "--size-x", QString::number(sizeX), "--size-y", QString::number(sizeY)};
    if (option)
        args << "--option" << QString::number(option);
    if (mode)
        args << "--mode" << QString::number(mode);
    args << flags;
    const ToolRun r = runOvptool(args, dir.path());
    QCOMPARE(r.exitCode, 0);
    // The tool must print nothing to standard error for a valid figure.
    QCOMPARE(r.err, QString());

    const QByteArray editorFile = readFile(saved);
    // A failed save reads back as empty, and an empty tool file must not be able to match it.
    QCOMPARE(editorFile.size(), 2048);
    QCOMPARE(readFile(dir.filePath("tool.ovp")), editorFile);
}

QTEST_MAIN(TestOvptoolFigures)
#include "test_ovptool_figures.moc"
