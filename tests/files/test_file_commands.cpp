// The file commands in the real main window, over real files, with scripted dialog
// answers: open, save as, the close prompt and the autosave, and what each failure leaves.
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "common/file_faults.h"
#include "common/main_window.h"
#include "common/ovp_bytes.h"
#include "common/test_files.h"
#include "files/autosave.h"
#include "model/undo.h"
#include "shell/base_form.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::testing;

namespace {

// The exact texts of the close prompt and the overwrite question; tests compare the questions the
// scripted dialogs recorded against these, so the window must pass them word for word.
const QString kSaveChanges = QStringLiteral(" Записать последние изменения?");
const QString kOverwrite = QStringLiteral("Файл с таким именем существует, переписать?");

// 2048 bytes in which every uninterpreted byte differs from the start value 127 and from
// the other patterns.
QByteArray pattern(int seed, int size = 2048)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 7 + seed * 31 + i / 251) & 0xFF);
    return b;
}

QByteArray fileImage(const EditorState& ed)
{
    // Takes the first 2048 bytes of the editor's file image, one whole picture file, so a
    // comparison covers the bytes a save would carry over as well as the points.
    return QByteArray(reinterpret_cast<const char*>(ed.FileImage.data()), 2048);
}

// What a save of the picture over file image `carried` writes.
QByteArray withPoints(QByteArray carried, const EditorState& ed)
{
    // If pointBytes gives 512 bytes, its first half lands at offsets 0-255 and its second half at
    // 1024-1279. Bytes 256-1023 and 1280-2047 then come unchanged from carried.
    const QByteArray p = pointBytes(ed);
    carried.replace(0, 256, p.left(256));
    carried.replace(1024, 256, p.mid(256));
    return carried;
}

QString caption(const QString& path)
{
    // A path /d/a.ovp gives " [/d/a.ovp]", the form the editor keeps in TitleFile and the middle
    // part of windowCaption.
    return " [" + path + "]";
}

// The main window over a private folder, its dialogs answered from scripts.
struct Fixture {
    // Declared before window, so the folder is removed only after the window that may still write
    // into it is destroyed. form, dialogs and ed refer into window and so must follow it.
    QTemporaryDir dir;
    MainWindow<> window;
    TBaseForm& form = window.form;
    // Points at the dialogs the window now owns; the fixture does not delete them.
    ScriptedDialogs* dialogs = window.dialogs;
    Editor& ed = window.ed();

    // Starts the window with autosave running, so its timer ticks during every test unless a test
    // stops it.
    explicit Fixture(std::unique_ptr<ScriptedDialogs> d = std::make_unique<ScriptedDialogs>())
        : window(Autosave::Running, std::move(d))
    {
        // Shown so mouse clicks reach the buttons and close() has a visible window to hide.
        form.show();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString p = path(name);
        writeFileBytes(p, bytes);
        return p;
    }
    void open(const QString& p)
    {
        // Queued before the click because the click runs the whole command, dialog included,
        // before it returns.
        dialogs->openPicAnswers.push_back(p);
        QTest::mouseClick(form.SpeedButtonOpenPic, Qt::LeftButton);
    }
    // Save as p, answering the overwrite question with overwrite.
    void saveAs(const QString& p, bool overwrite = true)
    {
        dialogs->savePicAnswers.push_back(p);
        // Queued even when the target is new and no question comes, then cleared after the click.
        // A leftover answer would otherwise be taken by a later question such as the close prompt.
        dialogs->yesNoAnswers.push_back(overwrite);
        QTest::mouseClick(form.SpeedButtonSavePic, Qt::LeftButton);
        dialogs->yesNoAnswers.clear();
    }
    // An edit as every editing command makes it: snapshot first, then new points.
    void draw(int seed)
    {
        // The snapshot comes before the points change, so undo returns the picture as it was
        // before this edit. For seed 4, point 0 becomes X 4 and Y (255+20) & 0xFF = 19.
        ToUndo(ed);
        for (int i = 0; i < 256; ++i) {
            ed.PointX[i] = static_cast<uint8_t>(i * 3 + seed);
            ed.PointY[i] = static_cast<uint8_t>(255 - i + seed * 5);
        }
        ed.FullReturn(Redraw::Restore);
        form.syncControls();
    }
    void undo() { QTest::mouseClick(form.SpeedButtonUndo, Qt::LeftButton); }
    QString windowCaption(const QString& file) const
    {
        // The full title the window should show: TitleText, then the bracketed file, then
        // TitlePicture.
        return QString::fromStdString(ed.TitleText) + file + QString::fromStdString(ed.TitlePicture);
    }
};

// Error boxes that receive autosave ticks while they wait for the user, as a modal box does.
class TickingDialogs : public ScriptedDialogs {
public:
    // Must be set before the first error box, since showError dereferences it.
    TBaseForm* form = nullptr;
    void showError(QWidget* parent, const QString& text) override
    {
        // The error is recorded first, so a box is counted even when it is nested inside another.
        ScriptedDialogs::showError(parent, text);
        if (m_open)
            return;  // a box over a box: count it, but let only the first one tick
        // Set during the three ticks so a tick that fails again inside this box does not start
        // another round of ticks.
        m_open = true;
        for (int i = 0; i < 3; ++i)
            form->TimerAvtoSaveTimer();
        m_open = false;
    }

private:
    bool m_open = false;
};

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void openShowsFileAndCaption();
    void saveAsKeepsEveryByte();
    void saveBeforeAnyOpen();
    void openReplacesEveryByte();
    void newPictureKeepsCarriedBytes();
    void longFileIsCutToOnePicture();
    void failedOpenChangesNothing();
    void failedSaveKeepsTarget_data();
    void failedSaveKeepsTarget();
    void declinedOverwriteWritesNothing();
    void closePrompt_data();
    void closePrompt();
    void abandonedCloseKeepsWindowOpen();
    void autosaveTimerWritesFile();
    void autosaveWritesPictureBeingEdited();
    void failingAutosaveReportsOncePerRun();
    void randomFilesOpenOrFail();

private:
    // Stray autosaves of the real timer land here, not in the build tree.
    QTemporaryDir m_home;
    // The working directory at start, restored by cleanupTestCase.
    QString m_oldDir;
};

void TestFileCommands::initTestCase()
{
    m_oldDir = QDir::currentPath();
    // Autosaves write into the current directory, so this keeps them out of the build tree for the
    // whole run.
    QDir::setCurrent(m_home.path());
}

void TestFileCommands::cleanupTestCase()
{
    QDir::setCurrent(m_oldDir);
}

void TestFileCommands::openShowsFileAndCaption()
{
    Fixture f;
    const QByteArray a = pattern(1);
    const QString pathA = f.file("a.ovp", a);
    f.open(pathA);
    QCOMPARE(f.dialogs->openPicShown, 1);
    QVERIFY(f.dialogs->errors.isEmpty());
    // The points come from the opened file's bytes, and the file image holds all 2048 of them.
    QCOMPARE(pointBytes(f.ed), pointBytes(a));
    QCOMPARE(fileImage(f.ed), a);
    QCOMPARE(f.form.windowTitle(), f.windowCaption(caption(pathA)));
    // The open took a snapshot of the start picture, so it can be undone and closing asks.
    QVERIFY(f.form.SpeedButtonUndo->isEnabled());
    f.undo();
    // Undo restores the start picture, where every X is 127, but leaves the opened file image in
    // place.
    QVERIFY(std::all_of(f.ed.PointX.begin(), f.ed.PointX.end(), [](uint8_t v) { return v == 127; }));
    QCOMPARE(fileImage(f.ed), a);

    // The save dialog proposes the opened file, and saving onto it asks first.
    f.saveAs(pathA, false);
    QCOMPARE(f.dialogs->saveInitialNames, QStringList{pathA});
    QCOMPARE(f.dialogs->questions, QStringList{kOverwrite});
}

void TestFileCommands::saveAsKeepsEveryByte()
{
    Fixture f;
    const QByteArray a = pattern(1);
    f.open(f.file("a.ovp", a));
    const QString copy = f.path("copy.ovp");
    f.saveAs(copy);
    // No overwrite question, because copy.ovp does not exist yet.
    QVERIFY(f.dialogs->questions.isEmpty());
    // With no edits, the saved points and carried bytes both come from a, so the copy equals the
    // file exactly.
    QCOMPARE(readAll(copy), a);
    // A successful save disarms undo.
    QVERIFY(!f.form.SpeedButtonUndo->isEnabled());
    QCOMPARE(f.ed.TitleFile, caption(copy).toStdString());
    // The save itself does not redraw; the repaint after its dialog shows the new name.
    QTRY_COMPARE(f.form.windowTitle(), f.windowCaption(caption(copy)));
    QCOMPARE(f.dialogs->saveInitialNames, QStringList{f.path("a.ovp")});
    // The dialog keeps the chosen name for the next save.
    QTest::mouseClick(f.form.SpeedButtonSavePic, Qt::LeftButton);
    QCOMPARE(f.dialogs->saveInitialNames.last(), copy);
}

void TestFileCommands::saveBeforeAnyOpen()
{
    Fixture f;
    f.draw(4);
    const QString out = f.path("first.ovp");
    f.saveAs(out);
    // Before any open, the dialog proposes Pic001, and the carried image is 2048 bytes of 127.
    QCOMPARE(f.dialogs->saveInitialNames, QStringList{"Pic001"});
    QCOMPARE(readAll(out), withPoints(QByteArray(2048, char(127)), f.ed));
}

void TestFileCommands::openReplacesEveryByte()
{
    Fixture f;
    const QByteArray b = pattern(2);
    f.open(f.file("a.ovp", pattern(1)));
    f.open(f.file("b.ovp", b));
    // The second open replaces the whole image, so nothing of a.ovp remains.
    QCOMPARE(fileImage(f.ed), b);
    const QString c = f.path("c.ovp");
    f.saveAs(c);
    QCOMPARE(readAll(c), b);
}

void TestFileCommands::newPictureKeepsCarriedBytes()
{
    Fixture f;
    const QByteArray a = pattern(1);
    f.open(f.file("a.ovp", a));
    f.draw(9);
    const QString c = f.path("c.ovp");
    f.saveAs(c);
    const QByteArray written = readAll(c);
    QCOMPARE(written, withPoints(a, f.ed));
    // Guards that the edit really changed the points, so the comparison above is not trivially met
    // by a itself.
    QVERIFY(pointBytes(written) != pointBytes(a));
    // After the save, the editor's file image is what was written.
    QCOMPARE(fileImage(f.ed), written);
}

void TestFileCommands::longFileIsCutToOnePicture()
{
    Fixture f;
    const QByteArray longFile = pattern(3, 3000);
    const QString p = f.file("long.ovp", longFile);
    f.open(p);
    QCOMPARE(pointBytes(f.ed), pointBytes(longFile));
    f.saveAs(p);
    QCOMPARE(f.dialogs->questions, QStringList{kOverwrite});
    // Saving onto the same path asks first, then writes only 2048 bytes, so the trailing 952 bytes
    // of the 3000-byte file are dropped.
    QCOMPARE(readAll(p), longFile.left(2048));
}

// Every way an open fails is tested on the command (tests/files/test_open_command); here the
// window shows the error box and the armed undo button.
void TestFileCommands::failedOpenChangesNothing()
{
    Fixture f;
    setMode(f.dir.path(), 0755);
    const QString pathA = f.file("a.ovp", pattern(1));
    f.open(pathA);
    f.draw(7);
    f.saveAs(f.path("s.ovp"));
    QVERIFY(!f.form.SpeedButtonUndo->isEnabled());
    const QByteArray points = pointBytes(f.ed);
    const QByteArray image = fileImage(f.ed);
    const std::string title = f.ed.TitleFile;

    const QString target = f.path("bad.ovp");
    // 1000 bytes is less than one picture, so the open fails reading.
    writeFileBytes(target, pattern(5, 1000));
    f.open(target);
    QCOMPARE(f.dialogs->errors, QStringList{"Read beyond end of file."});
    QCOMPARE(pointBytes(f.ed), points);
    QCOMPARE(fileImage(f.ed), image);
    QCOMPARE(f.ed.TitleFile, title);
    // The save dialog still proposes the last saved name.
    QCOMPARE(f.ed.SaveDialogFileName, f.path("s.ovp").toStdString());
    // Every open command starts with a snapshot, also one that reads nothing.
    QVERIFY(f.form.SpeedButtonUndo->isEnabled());
}

void TestFileCommands::failedSaveKeepsTarget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("folder without write permission") << "readonly-folder"
                                                     << "File access denied.";
    QTest::newRow("file without write permission") << "readonly-file"
                                                   << "File access denied.";
    QTest::newRow("disk full") << "full"
                               << "Disk full.";
    QTest::newRow("name of a folder") << "folder"
                                      << "File access denied.";
    QTest::newRow("missing folder") << "no-folder"
                                    << "Invalid filename.";
}

// Each row sets up a target that cannot be written, then checks that neither the target, the
// folder nor the editor state changed.
void TestFileCommands::failedSaveKeepsTarget()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    Fixture f;
    setMode(f.dir.path(), 0755);
    const QByteArray a = pattern(1);
    const QString pathA = f.file("a.ovp", a);
    f.open(pathA);
    f.draw(8);

    QDir(f.dir.path()).mkdir("out");
    const QString folder = f.path("out");
    const QByteArray old = pattern(6);
    QString target = folder + "/old.ovp";
    if (kind == "folder") {
        // A folder takes the target's name, so only a write onto a folder can fail here.
        QDir(folder).mkdir("old.ovp");
    } else if (kind == "no-folder") {
        // The none folder is never created.
        target = folder + "/none/old.ovp";
    } else {
        writeFileBytes(target, old);
        // Both readonly-folder and full keep a writable file; only its folder or the size limit
        // makes the save fail.
        setMode(target, kind == "readonly-file" ? 0444 : 0666);
    }
    if (kind == "readonly-folder")
        setMode(folder, 0555);
    // Taken last, so any file left behind by the failed save shows up as an extra entry.
    const QStringList entries = entriesOf(folder);
    {
        std::optional<Unprivileged> user;
        // Root ignores permission bits, so the read-only rows need another user's identity for the
        // save; the block's end gives the identity back.
        if (kind.startsWith("readonly") && !user.emplace().ok())
            QSKIP("running as root without the right to take another user's identity");
        std::optional<FileSizeLimit> limit;
        if (kind == "full")
            limit.emplace(1000);
        f.saveAs(target);
    }
    // Restores write permission so the checks can read the folder and the temporary directory can
    // be removed.
    setMode(folder, 0755);
    QCOMPARE(f.dialogs->errors, QStringList{error});
    // The folder and no-folder rows have no file at the target, so there is nothing to compare.
    if (QFileInfo(target).isFile())
        QCOMPARE(readAll(target), old);
    QCOMPARE(entriesOf(folder), entries);
    // The picture stays unsaved, under the name it had.
    QVERIFY(f.form.SpeedButtonUndo->isEnabled());
    QCOMPARE(f.ed.TitleFile, caption(pathA).toStdString());
    QCOMPARE(fileImage(f.ed), a);
}

void TestFileCommands::declinedOverwriteWritesNothing()
{
    Fixture f;
    const QByteArray old = pattern(6);
    const QString target = f.file("old.ovp", old);
    f.draw(3);
    f.saveAs(target, false);
    QCOMPARE(f.dialogs->questions, QStringList{kOverwrite});
    QCOMPARE(readAll(target), old);
    // With nothing opened or saved, the title keeps the name the editor starts with.
    QCOMPARE(f.ed.TitleFile, std::string(" [no FileLaser] "));
    QVERIFY(f.form.SpeedButtonUndo->isEnabled());
}

void TestFileCommands::closePrompt_data()
{
    // before builds the state, answers scripts the prompt and what follows it, asked says whether
    // the save question appears, and closes is what FormClose returns.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    QTest::newRow("untouched after start, No") << "start"
                                               << "no" << true << true;
    QTest::newRow("after an open without changes, No") << "opened"
                                                       << "no" << true << true;
    QTest::newRow("after a save") << "saved"
                                  << "" << false << true;
    QTest::newRow("after undoing the only change") << "undone-one"
                                                   << "" << false << true;
    // Undo brings back the first change, not the saved picture: it must not be lost silently.
    QTest::newRow("after undoing the second of two changes") << "undone-two"
                                                             << "no" << true << true;
    QTest::newRow("Cancel (or Escape, or the box closed)") << "changed"
                                                           << "cancel" << true << false;
    QTest::newRow("Yes, then the save dialog cancelled") << "changed"
                                                         << "yes-cancel" << true << false;
    QTest::newRow("Yes, then the overwrite declined") << "changed"
                                                      << "yes-decline" << true << false;
    QTest::newRow("Yes, then the write fails") << "changed"
                                               << "yes-fail" << true << false;
    QTest::newRow("Yes, then saved") << "changed"
                                     << "yes-save" << true << true;
}

void TestFileCommands::closePrompt()
{
    QFETCH(QString, before);
    QFETCH(QString, answers);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    Fixture f;
    // Only the yes-decline row uses this, as a save target whose overwrite is refused.
    const QString existing = f.file("existing.ovp", pattern(2));
    if (before == "opened")
        f.open(f.file("a.ovp", pattern(1)));
    if (before == "saved" || before == "changed" || before == "undone-one" || before == "undone-two")
        f.draw(1);
    if (before == "saved")
        f.saveAs(f.path("saved.ovp"));
    if (before == "undone-two")
        f.draw(2);
    if (before.startsWith("undone"))
        f.undo();
    QVERIFY(f.dialogs->errors.isEmpty());
    // Cleared so that only questions asked while closing are counted below.
    f.dialogs->questions.clear();
    const QByteArray points = pointBytes(f.ed);
    const bool undoEnabled = f.form.SpeedButtonUndo->isEnabled();

    const QString target = f.path("closing.ovp");
    // The first yes/no answer goes to the close prompt; the yes rows say Yes.
    f.dialogs->yesNoAnswers = {answers.startsWith("yes")};
    if (answers == "cancel")
        f.dialogs->yesNoCancelAnswers = {std::nullopt};
    if (answers == "yes-decline") {
        f.dialogs->savePicAnswers = {existing};
        // Answers the overwrite question for existing.ovp with No.
        f.dialogs->yesNoAnswers.push_back(false);
    } else if (answers == "yes-fail") {
        // The none folder does not exist, so the write fails with Invalid filename.
        f.dialogs->savePicAnswers = {f.path("none/closing.ovp")};
    } else if (answers == "yes-save") {
        f.dialogs->savePicAnswers = {target};
    }
    QCOMPARE(f.form.FormClose(), closes);
    // value(0) gives an empty string when nothing was asked.
    QCOMPARE(f.dialogs->questions.value(0), asked ? kSaveChanges : QString());
    QCOMPARE(f.dialogs->errors, answers == "yes-fail" ? QStringList{"Invalid filename."} : QStringList());
    QCOMPARE(QFileInfo::exists(target), answers == "yes-save");
    if (answers == "yes-save")
        QCOMPARE(pointBytes(readAll(target)), points);
    // A refused close must leave the picture and the undo button as they were.
    if (!closes) {
        QCOMPARE(pointBytes(f.ed), points);
        QCOMPARE(f.form.SpeedButtonUndo->isEnabled(), undoEnabled);
        // The next attempt asks again.
        f.dialogs->questions.clear();
        f.dialogs->yesNoAnswers = {false};
        QVERIFY(f.form.FormClose());
        QCOMPARE(f.dialogs->questions, QStringList{kSaveChanges});
    }
}

void TestFileCommands::abandonedCloseKeepsWindowOpen()
{
    Fixture f;
    f.draw(1);
    f.dialogs->yesNoAnswers = {true};  // save, then cancel the save dialog
    // Goes through the window's own close path; a refused close returns false and the window stays
    // shown.
    QVERIFY(!f.form.close());
    QVERIFY(f.form.isVisible());
    f.dialogs->yesNoAnswers = {false};
    QVERIFY(f.form.close());
    QVERIFY(!f.form.isVisible());
}

void TestFileCommands::autosaveTimerWritesFile()
{
    Fixture f;
    // Points the current directory at the fixture folder for this test, where the autosave file
    // appears.
    CurrentDir cd(f.dir.path());
    QVERIFY(f.form.TimerAvtoSave->isActive());
    // The default autosave period is ten seconds.
    QCOMPARE(f.form.TimerAvtoSave->interval(), 10000);
    f.draw(2);
    // The real timer, made quick: its tick writes the file into the current directory.
    f.form.TimerAvtoSave->setInterval(20);
    // Waits, up to QTRY's timeout, for a real tick to write the file.
    QTRY_VERIFY(QFileInfo::exists(f.path("OrvEdTmp.ovp")));
    // With nothing opened, the carried bytes are the start value 127.
    QCOMPARE(readAll(f.path("OrvEdTmp.ovp")), withPoints(QByteArray(2048, char(127)), f.ed));
}

void TestFileCommands::autosaveWritesPictureBeingEdited()
{
    Fixture f;
    CurrentDir cd(f.dir.path());
    // Stopped so only the explicit ticks below write.
    f.form.TimerAvtoSave->stop();
    const QByteArray a = pattern(1);
    f.open(f.file("a.ovp", a));
    for (int seed : {5, 6}) {
        f.draw(seed);
        const bool undoEnabled = f.form.SpeedButtonUndo->isEnabled();
        f.form.TimerAvtoSaveTimer();
        // The autosave writes the current points over the opened image, but leaves the editor's
        // image, title and undo state untouched.
        QCOMPARE(readAll(f.path("OrvEdTmp.ovp")), withPoints(a, f.ed));
        QCOMPARE(fileImage(f.ed), a);
        QCOMPARE(f.ed.TitleFile, caption(f.path("a.ovp")).toStdString());
        QCOMPARE(f.form.SpeedButtonUndo->isEnabled(), undoEnabled);
    }
    QVERIFY(f.dialogs->errors.isEmpty());
    // Beside the autosave, only the lock file that keeps other editors off it.
    QCOMPARE(entriesOf(f.dir.path()), QStringList({".OrvEdTmp.ovp.lock", "OrvEdTmp.ovp", "a.ovp"}));
}

void TestFileCommands::failingAutosaveReportsOncePerRun()
{
    auto d = std::make_unique<TickingDialogs>();
    // The raw pointer is kept before ownership moves into the window; the form exists only once
    // the fixture is built.
    TickingDialogs* ticking = d.get();
    Fixture f(std::move(d));
    ticking->form = &f.form;
    CurrentDir cd(f.dir.path());
    f.form.TimerAvtoSave->stop();
    // The folder takes the lock file, but no file can grow to a picture: a full disk.
    std::optional<FileSizeLimit> full(std::in_place, 1000);
    const QString report = QString::fromStdString(
        avtoSaveFailureText("OrvEdTmp.ovp", QDir(f.dir.path()).canonicalPath().toStdString(), {kIoDiskFull}));
    QVERIFY(report.contains("OrvEdTmp.ovp") && report.contains(f.dir.path()) && report.contains("Disk full."));

    // One box, although ticks run inside it and after it while the cause lasts.
    f.form.TimerAvtoSaveTimer();
    QCOMPARE(f.dialogs->errors, QStringList{report});
    for (int i = 0; i < 5; ++i)
        f.form.TimerAvtoSaveTimer();
    // Further ticks while the cause lasts show no new box.
    QCOMPARE(f.dialogs->errors.size(), 1);

    full.reset();
    f.draw(3);
    f.form.TimerAvtoSaveTimer();
    QCOMPARE(f.dialogs->errors.size(), 1);
    // Once writes fit again, the autosave catches up with the current picture without a box.
    QCOMPARE(pointBytes(readAll(f.path("OrvEdTmp.ovp"))), pointBytes(f.ed));

    // A success, then a new failure: reported again, once.
    full.emplace(1000);
    for (int i = 0; i < 3; ++i)
        f.form.TimerAvtoSaveTimer();
    full.reset();
    // After the success, the new failure is reported a second time, once for its three ticks.
    QCOMPARE(f.dialogs->errors, QStringList({report, report}));
    // Nothing but the slot's own files: no folder or name taken for the failures.
    QCOMPARE(entriesOf(f.dir.path()), QStringList({".OrvEdTmp.ovp.lock", "OrvEdTmp.ovp"}));
}

void TestFileCommands::randomFilesOpenOrFail()
{
    Fixture f;
    // A fixed seed, so each run opens the same 60 files.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 60; ++round) {
        // Sizes from 0 to 4096 bytes, so about half fall short of one 2048-byte picture.
        const int size = random.bounded(4097);
        QByteArray bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random.bounded(256));
        const QString p = f.file(QString("r%1.ovp").arg(round), bytes);
        const QByteArray points = pointBytes(f.ed);
        const QByteArray image = fileImage(f.ed);
        const qsizetype errors = f.dialogs->errors.size();
        f.open(p);
        // An open succeeds exactly when the file holds a whole picture, keeping its first 2048
        // bytes.
        if (size >= 2048) {
            QCOMPARE(f.dialogs->errors.size(), errors);
            QCOMPARE(pointBytes(f.ed), pointBytes(bytes));
            QCOMPARE(fileImage(f.ed), bytes.left(2048));
        } else {
            QCOMPARE(f.dialogs->errors.size(), errors + 1);
            QCOMPARE(f.dialogs->errors.last(), QString("Read beyond end of file."));
            // A short file leaves the previous round's picture and image in place.
            QCOMPARE(pointBytes(f.ed), points);
            QCOMPARE(fileImage(f.ed), image);
        }
    }
}

QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
