// The recovery offer at start in the real main window, over autosaves that crashed runs
// left in real folders: restoring, declining into a backup, the starts that ask nothing,
// the autosave holding back while the question waits, and the file named on the command line.
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "common/file_faults.h"
#include "common/main_window.h"
#include "common/ovp_bytes.h"
#include "common/test_files.h"
#include "files/avtosave_recovery.h"
#include "files/file_commands.h"
#include "model/undo.h"
#include "shell/base_form.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::testing;

namespace {

// 2048 bytes whose points are a figure (not the start picture) and whose other bytes differ
// from the start value.
QByteArray figureFile(int seed)
{
    QByteArray b(2048, '\0');
    for (int i = 0; i < 2048; ++i)
        b[i] = static_cast<char>((i * 13 + seed * 7) & 0xFF);
    return b;
}

enum class PreviousEnd { Crash, Close };

// What a run that ends as told leaves in folder: its autosave holding bytes (none if empty).
void leaveRun(const QString& folder, const QByteArray& bytes, PreviousEnd end)
{
    AvtoSaveSlot slot;
    QVERIFY(slot.claim(folder.toStdString()).ok());
    if (!bytes.isEmpty())
        QVERIFY(writeFileBytes(QString::fromStdString(slot.path()), bytes));
    // A crash lets go of the lock without removing it, as abandon() does.
    if (end == PreviousEnd::Crash)
        slot.abandon();
}

// Answers the recovery question only after autosave ticks have run under it, as they do
// under a real modal box.
class TickingQuestion : public ScriptedDialogs {
public:
    TBaseForm* form = nullptr;
    bool askYesNo(QWidget* parent, const QString& text) override
    {
        for (int i = 0; i < 3; ++i)
            form->TimerAvtoSaveTimer();
        return ScriptedDialogs::askYesNo(parent, text);
    }
};

// The main window started in a private folder that a crashed run may have left things in.
struct Start {
    QTemporaryDir dir;
    CurrentDir cd{dir.path()};
    MainWindow<TickingQuestion> window;
    TBaseForm& form = window.form;
    TickingQuestion* dialogs = window.dialogs;
    Editor& ed = window.ed();

    Start()
    {
        dialogs->form = &form;
        form.show();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void start(std::optional<bool> answer, const QString& fileArgument = QString())
    {
        if (answer)
            dialogs->yesNoAnswers.push_back(*answer);
        form.startSession(fileArgument);
    }
    void tick() { form.TimerAvtoSaveTimer(); }
};

}  // namespace

class TestAvtoSaveRecovery : public QObject {
    Q_OBJECT
private slots:
    void restoreLoadsPictureAsAnOpen();
    void declineKeepsBackupNoAutosaveTouches();
    void nothingToRecover_data();
    void nothingToRecover();
    void crashedSlotOfAnotherNumber();
    void fileArgumentAfterTheAnswer_data();
    void fileArgumentAfterTheAnswer();
    void fileArgumentThatCannotBeOpened_data();
    void fileArgumentThatCannotBeOpened();
    void everyCrashedRunIsOffered();
    void cancelledCloseKeepsWindowAndLock();
    void plantedFilesInSharedFolder_data();
    void plantedFilesInSharedFolder();
};

void TestAvtoSaveRecovery::restoreLoadsPictureAsAnOpen()
{
    Start s;
    const QByteArray work = figureFile(1);
    leaveRun(s.dir.path(), work, PreviousEnd::Crash);
    const QString avtoSave = s.path("OrvEdTmp.ovp");
    const QString backup = s.path("OrvEdTmp-backup.ovp");
    s.start(true);

    QCOMPARE(s.dialogs->questions,
             QStringList(QString::fromStdString(recoveryQuestionText("OrvEdTmp.ovp", "OrvEdTmp-backup.ovp"))));
    QVERIFY(s.dialogs->errors.isEmpty());
    // The ticks under the question wrote nothing over the work.
    QCOMPARE(pointBytes(s.ed), pointBytes(work));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(s.ed.FileImage.data()), 2048), work);
    QCOMPARE(s.form.windowTitle(), " Редактор картинок для лазера  [" + backup + "] [no Picture] ");
    QVERIFY(s.form.SpeedButtonUndo->isEnabled());
    QVERIFY(hasUnsavedChanges(s.ed));
    // Saving proposes a name of its own: a picture saved as the backup would look kept twice.
    QCOMPARE(s.ed.SaveDialogFileName, std::string("Pic001"));
    QCOMPARE(readAll(backup), work);

    // The autosave keeps the restored picture, and then the edits made to it.
    s.tick();
    QCOMPARE(readAll(avtoSave), work);
    ToUndo(s.ed);
    s.ed.PointX[5] ^= 0x55;
    s.tick();
    QCOMPARE(pointBytes(readAll(avtoSave)), pointBytes(s.ed));
    // An undo back to the start picture, which the autosave then holds, loses nothing: the
    // backup keeps the restored picture.
    QTest::mouseClick(s.form.SpeedButtonUndo, Qt::LeftButton);
    QTest::mouseClick(s.form.SpeedButtonUndo, Qt::LeftButton);
    s.tick();
    QCOMPARE(readAll(backup), work);
    QVERIFY(s.dialogs->questions.size() == 1 && s.dialogs->errors.isEmpty());
}

void TestAvtoSaveRecovery::declineKeepsBackupNoAutosaveTouches()
{
    Start s;
    const QByteArray older = figureFile(2);
    const QByteArray work = figureFile(3);
    QVERIFY(writeFileBytes(s.path("OrvEdTmp-backup.ovp"), older));  // from an earlier crash
    leaveRun(s.dir.path(), work, PreviousEnd::Crash);
    s.start(false);

    QCOMPARE(s.dialogs->questions,
             QStringList(QString::fromStdString(recoveryQuestionText("OrvEdTmp.ovp", "OrvEdTmp-backup2.ovp"))));
    QVERIFY(s.dialogs->errors.isEmpty());
    // The window keeps its start picture and asks nothing more.
    QVERIFY(std::all_of(s.ed.PointX.begin(), s.ed.PointX.end(), [](uint8_t v) { return v == 127; }));
    QCOMPARE(s.ed.TitleFile, std::string(" [no FileLaser] "));
    for (int i = 0; i < 3; ++i)
        s.tick();
    QCOMPARE(readAll(s.path("OrvEdTmp-backup2.ovp")), work);
    QCOMPARE(readAll(s.path("OrvEdTmp-backup.ovp")), older);
    QCOMPARE(pointBytes(readAll(s.path("OrvEdTmp.ovp"))), pointBytes(s.ed));
    QCOMPARE(s.dialogs->questions.size(), 1);

    // The backup is an ordinary picture file: it opens as one.
    s.dialogs->openPicAnswers.push_back(s.path("OrvEdTmp-backup2.ovp"));
    QTest::mouseClick(s.form.SpeedButtonOpenPic, Qt::LeftButton);
    QCOMPARE(pointBytes(s.ed), pointBytes(work));
}

void TestAvtoSaveRecovery::nothingToRecover_data()
{
    QTest::addColumn<QByteArray>("autosave");
    QTest::addColumn<PreviousEnd>("end");
    QTest::newRow("closed normally") << figureFile(4) << PreviousEnd::Close;
    QTest::newRow("crashed holding the start picture") << QByteArray(2048, char(127)) << PreviousEnd::Crash;
    QTest::newRow("crashed before its first autosave") << QByteArray() << PreviousEnd::Crash;
    QTest::newRow("crashed over a short file") << figureFile(5).left(700) << PreviousEnd::Crash;
}

// Nothing is asked, and this run's autosave takes the first slot.
void TestAvtoSaveRecovery::nothingToRecover()
{
    QFETCH(QByteArray, autosave);
    QFETCH(PreviousEnd, end);
    Start s;
    leaveRun(s.dir.path(), autosave, end);
    s.start(std::nullopt);
    QVERIFY(s.dialogs->questions.isEmpty());
    QVERIFY(s.dialogs->errors.isEmpty());
    QCOMPARE(s.form.avtoSaveSlot().fileName(), std::string("OrvEdTmp.ovp"));
    s.tick();
    QCOMPARE(pointBytes(readAll(s.path("OrvEdTmp.ovp"))), pointBytes(s.ed));
}

// A run that crashed while another editor held the first slot left its work in the second.
void TestAvtoSaveRecovery::crashedSlotOfAnotherNumber()
{
    Start s;
    const QByteArray work = figureFile(6);
    AvtoSaveSlot running;
    QVERIFY(running.claim(s.dir.path().toStdString()).ok());
    leaveRun(s.dir.path(), work, PreviousEnd::Crash);
    running.release();
    s.start(false);
    QCOMPARE(s.dialogs->questions,
             QStringList(QString::fromStdString(recoveryQuestionText("OrvEdTmp-2.ovp", "OrvEdTmp-2-backup.ovp"))));
    QCOMPARE(readAll(s.path("OrvEdTmp-2-backup.ovp")), work);
}

void TestAvtoSaveRecovery::fileArgumentAfterTheAnswer_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored: the file opens, the user is told where the picture is") << true;
    QTest::newRow("declined: the file opens") << false;
}

// The file named on the command line is opened whatever the answer, and the crashed run's
// picture stays in its backup.
void TestAvtoSaveRecovery::fileArgumentAfterTheAnswer()
{
    QFETCH(bool, restore);
    Start s;
    const QByteArray work = figureFile(7);
    const QByteArray argument = figureFile(8);
    QVERIFY(writeFileBytes(s.path("given.ovp"), argument));
    leaveRun(s.dir.path(), work, PreviousEnd::Crash);
    s.start(restore, "given.ovp");
    QCOMPARE(s.dialogs->questions.size(), 1);
    QVERIFY(s.dialogs->errors.isEmpty());
    QCOMPARE(pointBytes(s.ed), pointBytes(argument));
    QCOMPARE(s.form.windowTitle(), " Редактор картинок для лазера  [" + s.path("given.ovp") + "] [no Picture] ");
    const QString backup = s.path("OrvEdTmp-backup.ovp");
    QCOMPARE(s.dialogs->informations.size(), restore ? 1 : 0);
    if (restore) {
        QVERIFY(s.dialogs->informations[0].contains(backup));
        QVERIFY(s.dialogs->informations[0].contains(s.path("given.ovp")));
    }
    // Either way the work is somewhere no autosave writes over.
    s.tick();
    QCOMPARE(readAll(backup), work);
    QCOMPARE(pointBytes(readAll(s.path("OrvEdTmp.ovp"))), pointBytes(argument));
    // After a restore, undo brings the restored picture back on screen too.
    QTest::mouseClick(s.form.SpeedButtonUndo, Qt::LeftButton);
    if (restore)
        QCOMPARE(pointBytes(s.ed), pointBytes(work));
}

void TestAvtoSaveRecovery::fileArgumentThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing.ovp" << QByteArray() << "Файл не найден !";
    QTest::newRow("short") << "short.ovp" << figureFile(9).left(100) << "Read beyond end of file.";
}

// The message names the file; the start picture stays.
void TestAvtoSaveRecovery::fileArgumentThatCannotBeOpened()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Start s;
    if (!bytes.isEmpty())
        QVERIFY(writeFileBytes(s.path(name), bytes));
    s.start(std::nullopt, name);
    QCOMPARE(s.dialogs->errors, QStringList(message + "\n" + s.path(name)));
    QVERIFY(s.dialogs->questions.isEmpty());
    QCOMPARE(s.ed.TitleFile, std::string(" [no FileLaser] "));
    QVERIFY(std::all_of(s.ed.PointY.begin(), s.ed.PointY.end(), [](uint8_t v) { return v == 127; }));
}

// Two editors crashed; one start offers both, the older first, and the ticks under each
// question write over neither.
void TestAvtoSaveRecovery::everyCrashedRunIsOffered()
{
    Start s;
    const QByteArray first = figureFile(10);
    const QByteArray second = figureFile(11);
    leaveRun(s.dir.path(), first, PreviousEnd::Crash);
    leaveRun(s.dir.path(), second, PreviousEnd::Crash);
    // The second slot's autosave is the older one.
    const QDateTime now = QDateTime::currentDateTime();
    QFile older(s.path("OrvEdTmp-2.ovp"));
    QVERIFY(older.open(QIODevice::ReadWrite));
    QVERIFY(older.setFileTime(now.addSecs(-60), QFileDevice::FileModificationTime));
    older.close();
    s.dialogs->yesNoAnswers = {true};
    s.start(true);

    QCOMPARE(s.dialogs->questions,
             QStringList({QString::fromStdString(recoveryQuestionText("OrvEdTmp-2.ovp", "OrvEdTmp-2-backup.ovp")),
                          QString::fromStdString(recoveryQuestionText("OrvEdTmp.ovp", "OrvEdTmp-backup.ovp"))}));
    QVERIFY(s.dialogs->errors.isEmpty());
    QCOMPARE(readAll(s.path("OrvEdTmp-2-backup.ovp")), second);
    QCOMPARE(readAll(s.path("OrvEdTmp-backup.ovp")), first);
    // The last one restored is shown; undo brings back the one before.
    QCOMPARE(pointBytes(s.ed), pointBytes(first));
    QTest::mouseClick(s.form.SpeedButtonUndo, Qt::LeftButton);
    QCOMPARE(pointBytes(s.ed), pointBytes(second));
    // Both slots are settled: this run takes the first, and the next start asks nothing.
    s.tick();
    QCOMPARE(s.form.avtoSaveSlot().fileName(), std::string("OrvEdTmp.ovp"));
    QVERIFY(crashedSlots(s.dir.path().toStdString()).empty());
}

// Escape or the close button on the close question: the window stays, with its picture and
// its autosave's lock.
void TestAvtoSaveRecovery::cancelledCloseKeepsWindowAndLock()
{
    Start s;
    s.start(std::nullopt);
    ToUndo(s.ed);
    s.ed.PointX[3] = 9;
    const QByteArray points = pointBytes(s.ed);
    s.dialogs->yesNoCancelAnswers = {std::nullopt};
    QVERIFY(!s.form.close());
    QVERIFY(s.form.isVisible());
    QCOMPARE(s.dialogs->questions, QStringList{" Записать последние изменения?"});
    QCOMPARE(pointBytes(s.ed), points);
    QVERIFY(s.form.SpeedButtonUndo->isEnabled());
    QCOMPARE(readAll(s.path(".OrvEdTmp.ovp.lock")), QByteArray::number(::getpid()) + "\n");
    s.tick();
    QCOMPARE(pointBytes(readAll(s.path("OrvEdTmp.ovp"))), points);
}

void TestAvtoSaveRecovery::plantedFilesInSharedFolder_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("toldName");
    QTest::newRow("another user's lock, autosave linked to a secret") << "lock+link"
                                                                      << ".OrvEdTmp.ovp.lock";
    QTest::newRow("own crashed lock, autosave linked to a secret") << "crash+link"
                                                                   << "OrvEdTmp.ovp";
    QTest::newRow("pipe as the lock") << "fifo"
                                      << ".OrvEdTmp.ovp.lock";
    QTest::newRow("lock hard-linked to the user's notes") << "hardlink"
                                                          << ".OrvEdTmp.ovp.lock";
}

// Another user plants files under the first slot's names in a shared folder (sticky,
// writable by all) before the user starts an editor there and says Yes to anything asked:
// nothing of the secret reaches any file, the notes keep their content, and the autosave
// works in the next slot, said once.
void TestAvtoSaveRecovery::plantedFilesInSharedFolder()
{
    QFETCH(QString, planted);
    QFETCH(QString, toldName);
    if (::geteuid() != 0)
        QSKIP("needs root to plant files as another user");
    Start s;
    setMode(s.dir.path(), 01777);
    QByteArray secretBytes;
    while (secretBytes.size() < 2048)
        secretBytes += "SECRET ";
    secretBytes.truncate(2048);
    const QByteArray notes = figureFile(13);
    QVERIFY(writePrivateFileOfUnprivileged(s.path("secret.ovp"), secretBytes));
    QVERIFY(writePrivateFileOfUnprivileged(s.path("notes.ovp"), notes));
    const QByteArray lock = QFile::encodeName(s.path(".OrvEdTmp.ovp.lock"));
    if (planted == "crash+link") {
        Unprivileged user;
        leaveRun(s.dir.path(), QByteArray(), PreviousEnd::Crash);
    }
    if (planted == "lock+link") {
        QVERIFY(writeFileBytes(s.path(".OrvEdTmp.ovp.lock"), "4242\n"));
        setMode(s.path(".OrvEdTmp.ovp.lock"), 0666);
    }
    if (planted.endsWith("link") && planted != "hardlink")
        QVERIFY(QFile::link(s.path("secret.ovp"), s.path("OrvEdTmp.ovp")));
    if (planted == "fifo") {
        QCOMPARE(::mkfifo(lock.constData(), 0666), 0);
        setMode(s.path(".OrvEdTmp.ovp.lock"), 0666);
    }
    if (planted == "hardlink")
        QCOMPARE(::link(QFile::encodeName(s.path("notes.ovp")).constData(), lock.constData()), 0);
    {
        Unprivileged user;
        QVERIFY(user.ok());
        s.start(true);
        s.tick();
        s.tick();
    }
    QVERIFY(s.dialogs->questions.isEmpty());
    QVERIFY2(s.dialogs->errors.isEmpty(), qPrintable(s.dialogs->errors.join('|')));
    QCOMPARE(s.dialogs->informations.size(), 1);
    QVERIFY(s.dialogs->informations[0].contains(toldName));
    QVERIFY(s.dialogs->informations[0].contains("OrvEdTmp-2.ovp"));
    QVERIFY(std::all_of(s.ed.PointX.begin(), s.ed.PointX.end(), [](uint8_t v) { return v == 127; }));
    QCOMPARE(s.form.avtoSaveSlot().fileName(), std::string("OrvEdTmp-2.ovp"));
    QCOMPARE(pointBytes(readAll(s.path("OrvEdTmp-2.ovp"))), pointBytes(s.ed));
    QCOMPARE(readAll(s.path("notes.ovp")), notes);
    QCOMPARE(readAll(s.path("secret.ovp")), secretBytes);
    // No file but the secret itself holds its points.
    for (const QString& name : entriesOf(s.dir.path())) {
        if (name != "secret.ovp" && !QFileInfo(s.path(name)).isSymLink() && QFileInfo(s.path(name)).isFile())
            QVERIFY2(!readAll(s.path(name)).contains(secretBytes.left(256)), qPrintable(name));
    }
}

QTEST_MAIN(TestAvtoSaveRecovery)
#include "test_avtosave_recovery.moc"
