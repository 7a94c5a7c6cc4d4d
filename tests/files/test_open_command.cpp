// The open command without a window: a picture or an ILDA show, chosen in the dialog or
// named outside it, is opened once, and one undo brings back the picture from before.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/file_faults.h"
#include "common/test_files.h"
#include "files/file_commands.h"
#include "files/scripted_file_ui.h"
#include "ilda/ilda_builder.h"
#include "model/undo.h"

using namespace orved;
using namespace orved::testing;

namespace {

// Watches a folder for opens of its files, as the kernel sees them: no seam in the command,
// so whatever reaches the file is counted.
class OpenWatch {
public:
    explicit OpenWatch(const QString& folder)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            // Closes too: the kernel merges an event with an equal one still unread before it,
            // so two opens in a row with nothing between would count as one.
            m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool ok() const { return m_fd >= 0 && m_watch >= 0; }

    // The opens of the file of this name since the last call.
    int opensOf(const QByteArray& name)
    {
        int opens = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return opens;  // EAGAIN: every event so far was read
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_OPEN) && event->len > 0 && name == QByteArray(event->name))
                    ++opens;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

}  // namespace

class TestOpenCommand : public QObject {
    Q_OBJECT
private slots:
    void init();
    void openedOnce_data();
    void openedOnce();
    void undoAfterShowBringsBackThePicture_data();
    void undoAfterShowBringsBackThePicture();
    void showIsImported_data();
    void showIsImported();
    void damagedShowIsNamed();
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const { writeTestFile(*m_dir, name, bytes); }
    // The open button with name chosen in its dialog, or the same file named outside it.
    OpenResult open(Editor& ed, ScriptedFileUi& ui, const QString& name, bool named)
    {
        if (named)
            return openPicFileNamed(ed, ui, path(name).toStdString());
        ui.openPicAnswers.push_back(path(name).toStdString());
        return orved::SpeedButtonOpenPicClick(ed, ui);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestOpenCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    IldaBuilder show;
    write("show.ild", show.frame(5, gridFrame(4)).end().toByteArray());
    // A show named as a picture: the magic, not the name, decides.
    write("show.ovp", show.toByteArray());
    write("pic.ovp", QByteArray(2048, '\x21'));
}

void TestOpenCommand::openedOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("result");
    const auto r = [](OpenResult v) { return static_cast<int>(v); };
    for (const bool named : {false, true}) {
        const char* how = named ? "named" : "chosen";
        QTest::addRow("%s picture", how) << "pic.ovp" << named << r(OpenResult::Opened);
        QTest::addRow("%s show", how) << "show.ild" << named << r(OpenResult::Ilda);
        QTest::addRow("%s show named .ovp", how) << "show.ovp" << named << r(OpenResult::Ilda);
    }
}

// The look at the file's start and its read are one open: the show that is imported is the
// file that was looked at, and a picture is not read twice.
void TestOpenCommand::openedOnce()
{
    QFETCH(QString, file);
    QFETCH(bool, named);
    QFETCH(int, result);
    OpenWatch watch(m_dir->path());
    QVERIFY(watch.ok());
    QCOMPARE(watch.opensOf(QFile::encodeName(file)), 0);
    Editor ed;
    ScriptedFileUi ui;
    QCOMPARE(static_cast<int>(open(ed, ui, file, named)), result);
    QCOMPARE(ui.errors, QStringList{});
    QCOMPARE(watch.opensOf(QFile::encodeName(file)), 1);
}

void TestOpenCommand::undoAfterShowBringsBackThePicture_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("chosen") << false;
    QTest::newRow("named") << true;
}

// The open's snapshot, taken before its dialog, is the one undo: the picture before the open
// comes back whole, once, and the undo button is spent.
void TestOpenCommand::undoAfterShowBringsBackThePicture()
{
    QFETCH(bool, named);
    Editor ed;
    CountingHost host;
    ed.host = &host;
    for (int i = 0; i < 256; ++i) {
        ed.PointX[i] = static_cast<uint8_t>(i);
        ed.PointY[i] = static_cast<uint8_t>(i * 7);
    }
    ed.SpeedButtonUndoEnabled = false;
    const Points beforeX = ed.PointX, beforeY = ed.PointY;
    ScriptedFileUi ui;
    QCOMPARE(open(ed, ui, "show.ild", named), OpenResult::Ilda);
    const Picture frame = gridPicture(gridFrame(4));
    QCOMPARE(ed.PointX, frame.x);
    QCOMPARE(ed.PointY, frame.y);
    QVERIFY(ed.SpeedButtonUndoEnabled);
    QCOMPARE(host.restores, 1);

    SpeedButtonUndoClick(ed);
    QCOMPARE(ed.PointX, beforeX);
    QCOMPARE(ed.PointY, beforeY);
    QVERIFY(!ed.SpeedButtonUndoEnabled);
    SpeedButtonUndoClick(ed);  // spent: nothing more to undo
    QCOMPARE(ed.PointX, beforeX);
    QCOMPARE(host.restores, 2);
}

void TestOpenCommand::showIsImported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("extraPoints");  // beyond the 256 of the first frame
    QTest::addColumn<bool>("shorterThanPicture");
    QTest::newRow("show shorter than a picture") << "small.ild" << 1 << 1 << 0 << true;
    QTest::newRow("show longer than a picture") << "long.ild" << 5 << 1 << 300 << false;
    QTest::newRow("show named .ovp") << "other.ovp" << 5 << 1 << 0 << false;
    QTest::newRow("two frames: the frame is asked") << "two.ild" << 5 << 2 << 0 << false;
}

// A file that starts with "ILDA" goes the way of the ILDA import: the points come from the
// frame, never from the file's bytes, generation goes off, and the save proposes a picture
// beside the show, never the show itself.
void TestOpenCommand::showIsImported()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, frames);
    QFETCH(int, extraPoints);
    QFETCH(bool, shorterThanPicture);
    // The first frame: 256 points, or more, which the import resamples to 256.
    std::vector<TestPoint> first = gridFrame(4);
    for (int i = 0; i < extraPoints; ++i)
        first.push_back(first[static_cast<size_t>(i)]);
    IldaBuilder b;
    b.frame(static_cast<uint8_t>(format), first);
    if (frames > 1)
        b.frame(5, gridFrame(5), 1);
    const QByteArray bytes = b.end().toByteArray();
    QCOMPARE(bytes.size() < 2048, shorterThanPicture);
    write(name, bytes);
    Editor ed;
    ed.PointX.fill(3);
    ed.FigureType = FigureKind::Star;
    ed.FigureButtonDown = FigureButton::Stars;
    const Points beforeX = ed.PointX;
    ScriptedFileUi ui;
    ui.frameAnswers = {IldaFrameAnswer{frames, false}};
    QCOMPARE(open(ed, ui, name, false), OpenResult::Ilda);

    QVERIFY2(ui.errors.isEmpty(), qPrintable(ui.errors.join('|')));
    QCOMPARE(ui.frameCountsAsked, frames > 1 ? QList<int>{frames} : QList<int>{});
    if (extraPoints == 0) {
        const Picture frame = gridPicture(frames > 1 ? gridFrame(5) : gridFrame(4));
        QCOMPARE(ed.PointX, frame.x);
        QCOMPARE(ed.PointY, frame.y);
    }
    // Never the file's bytes as points.
    QVERIFY(QByteArray(reinterpret_cast<const char*>(ed.PointX.data()), 256) != bytes.left(256));
    QVERIFY(ed.PointX != beforeX);
    QCOMPARE(ed.UndoX, beforeX);
    // Saving proposes the show's name as a picture beside it; the caption names the show.
    const QString full = path(name);
    QCOMPARE(ed.TitleFile, " [" + full.toStdString() + "]");
    const QString stem = full.left(full.lastIndexOf('.'));
    QCOMPARE(QString::fromStdString(ed.SaveDialogFileName),
             name.endsWith(".ovp") ? stem + "-картинка.ovp" : stem + ".ovp");
    QCOMPARE(ed.FigureType, FigureKind::None);
}

// A file that starts like a show but is damaged gets the import's message, not points.
void TestOpenCommand::damagedShowIsNamed()
{
    IldaBuilder b;
    QByteArray bytes = b.header(5, 60000).record(5, {}).toByteArray();
    bytes.append(QByteArray(3000, '\x11'));
    write("damaged.ild", bytes);
    Editor ed;
    ed.TitleFile = " [no FileLaser] ";
    const Points beforeX = ed.PointX;
    ScriptedFileUi ui;
    QCOMPARE(open(ed, ui, "damaged.ild", false), OpenResult::Ilda);
    QCOMPARE(ui.errors,
             QStringList{"Файл ILDA обрезан: в разделе меньше записей, чем указано в заголовке (смещение 0)."});
    QCOMPARE(ed.PointX, beforeX);
    QCOMPARE(ed.TitleFile, std::string(" [no FileLaser] "));
}

void TestOpenCommand::failedOpenChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("1000 bytes") << "short"
                                << "Read beyond end of file.";
    QTest::newRow("empty file") << "empty"
                                << "Read beyond end of file.";
    // Opened without waiting for a writer, and never walked as a show.
    QTest::newRow("pipe without a writer") << "fifo"
                                           << "Read beyond end of file.";
    QTest::newRow("missing file") << "missing"
                                  << "Файл не найден !";
    QTest::newRow("folder") << "folder"
                            << "Файл не найден !";
    QTest::newRow("no read permission") << "unreadable"
                                        << "File access denied.";
    QTest::newRow("dialog cancelled") << "cancel"
                                      << "";
}

// Only a whole picture replaces the points, the carried bytes, the caption and the proposed
// name; every open, also one that reads nothing, takes the undo snapshot first.
void TestOpenCommand::failedOpenChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    setMode(m_dir->path(), 0755);
    Editor ed;
    for (size_t i = 0; i < ed.FileImage.size(); ++i)
        ed.FileImage[i] = static_cast<uint8_t>(i * 7 + i / 251);
    ed.PointX.fill(40);
    ed.PointY.fill(50);
    ed.TitleFile = " [s.ovp]";
    ed.SaveDialogFileName = path("s.ovp").toStdString();
    ed.SpeedButtonUndoEnabled = false;
    const EditorState before = ed;

    const QString target = path("bad.ovp");
    if (kind == "short")
        write("bad.ovp", QByteArray(1000, '\x05'));
    else if (kind == "empty")
        write("bad.ovp", QByteArray());
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(m_dir->path()).mkdir("bad.ovp"));
    else if (kind == "unreadable") {
        write("bad.ovp", QByteArray(2048, '\x05'));
        setMode(target, 0000);
    }
    ScriptedFileUi ui;
    {
        std::optional<Unprivileged> user;
        if (kind == "unreadable" && !user.emplace().ok())
            QSKIP("running as root without the right to take another user's identity");
        if (kind != "cancel")
            ui.openPicAnswers.push_back(target.toStdString());
        orved::SpeedButtonOpenPicClick(ed, ui);
    }
    QCOMPARE(ui.errors, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(ed.PointX, before.PointX);
    QCOMPARE(ed.PointY, before.PointY);
    QCOMPARE(ed.FileImage, before.FileImage);
    QCOMPARE(ed.TitleFile, before.TitleFile);
    QCOMPARE(ed.SaveDialogFileName, before.SaveDialogFileName);
    QVERIFY(ed.SpeedButtonUndoEnabled);
}

QTEST_APPLESS_MAIN(TestOpenCommand)
#include "test_open_command.moc"
