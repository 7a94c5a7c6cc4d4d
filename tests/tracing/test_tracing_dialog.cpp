// The tracing-picture dialog: its file-type list, the first entry selected, the preview of
// the selected picture with its size, and cancelling.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "common/test_files.h"
#include "shell/dialogs.h"
#include "tracing/picture_files.h"

using namespace orved;
using namespace orved::testing;

namespace {

// Makes the file current in the dialog's list, as a click on it does.
void pick(QFileDialog* d, const QString& path)
{
    auto* view = d->findChild<QListView*>(QStringLiteral("listView"));
    auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
    QVERIFY(model);
    // QFileSystemModel fills in directories in the background, so the index of a new file becomes
    // valid only after a while; QTRY_VERIFY waits for it.
    QTRY_VERIFY(model->index(path).isValid());
    view->setCurrentIndex(model->index(path));
}

// The files the dialog's list shows in dir, sorted.
QStringList listedFiles(QFileDialog* d, const QString& dir)
{
    // The listView child exists only in the dialog's own widgets, not in a native dialog; without
    // it the list comes back empty and a waiting caller keeps retrying.
    auto* view = d->findChild<QListView*>(QStringLiteral("listView"));
    auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
    if (!model)
        return {};
    QStringList names;
    const QModelIndex parent = model->index(dir);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex i = model->index(row, 0, parent);
        // Directories are skipped, so only files counted by the filters are returned.
        if (!model->isDir(i))
            names << model->fileName(i);
    }
    // The sort is case-sensitive, so upper-case names come before lower-case ones: "B.JPEG"
    // precedes "a.jpg".
    names.sort();
    return names;
}

// Runs check on the picture dialog once it is open; the dialog is closed afterwards even
// when a check failed, so that a failure cannot leave the test waiting.
void whenDialogOpen(std::function<void(QFileDialog*)> check)
{
    // openTracingPicture blocks in the dialog's own event loop; a zero-delay timer fires inside
    // that loop, once the dialog has been created.
    QTimer::singleShot(0, [check] {
        // The checks run in an inner lambda because a failing QVERIFY returns from the function it
        // is in; the reject below still runs, and the blocked call returns.
        [&] {
            QFileDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr);
            check(dialog);
        }();
        // If the check already closed the dialog, no modal widget is active and nothing more
        // happens.
        if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            open->reject();
    });
}

}  // namespace

class TestTracingDialog : public QObject {
    Q_OBJECT

private slots:
    void listsThePictureFormats();
    void previewShowsPictureAndSize();
    void cancelGivesNothing();

private:
    QTemporaryDir m_dir;
};

void TestTracingDialog::listsThePictureFormats()
{
    // Of the eleven files, the nine with picture extensions should be listed; notes.txt and j.tiff
    // match no entry.
    QTemporaryDir dir;
    for (const char* name :
         {"a.jpg", "B.JPEG", "c.bmp", "d.ico", "e.emf", "f.WMF", "notes.txt", "g.gif", "h.png", "i.SVG", "j.tiff"})
        QVERIFY(writeFileBytes(dir.filePath(name), QByteArray("x")));
    QStringList filters;
    QString selected;
    bool ownDialog = false;
    QStringList listedForAll;
    QStringList listedForBitmaps;
    whenDialogOpen([&](QFileDialog* d) {
        filters = d->nameFilters();
        selected = d->selectedNameFilter();
        // DontUseNativeDialog must be set; the list view and the file-type combo box found by
        // object name exist only then.
        ownDialog = d->testOption(QFileDialog::DontUseNativeDialog);
        d->setDirectory(dir.path());
        QTRY_COMPARE(listedFiles(d, dir.path()).size(), 9);
        listedForAll = listedFiles(d, dir.path());
        // The user picks "Bitmaps" in the file-type list.
        auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        types->setFocus();
        // Three steps down from "All" pass the two JPEG entries and stop on Bitmaps, the fourth
        // entry.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(types->currentText(), QStringLiteral("Bitmaps (*.bmp)"));
        QTRY_COMPARE(listedFiles(d, dir.path()).size(), 1);
        listedForBitmaps = listedFiles(d, dir.path());
        d->reject();
    });
    // The call returns only after the timer's lambda has rejected the dialog, so the captured
    // values are all filled in below.
    QtDialogs().openTracingPicture(nullptr);
    const QStringList expected = {"All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.gif;*.svg)",
                                  "JPEG Image File (*.jpg)",
                                  "JPEG Image File (*.jpeg)",
                                  "Bitmaps (*.bmp)",
                                  "Icons (*.ico)",
                                  "Enhanced Metafiles (*.emf)",
                                  "Metafiles (*.wmf)",
                                  "PNG Image File (*.png)",
                                  "GIF Image File (*.gif)",
                                  "SVG Drawings (*.svg)"};
    QCOMPARE(filters, expected);
    QCOMPARE(selected, expected.first());
    QVERIFY(ownDialog);
    // The patterns are those of the entries, whatever the case of the names.
    QCOMPARE(listedForAll,
             (QStringList{"B.JPEG", "a.jpg", "c.bmp", "d.ico", "e.emf", "f.WMF", "g.gif", "h.png", "i.SVG"}));
    QCOMPARE(listedForBitmaps, QStringList{"c.bmp"});
}

void TestTracingDialog::previewShowsPictureAndSize()
{
    const QString jpeg = m_dir.filePath("photo.jpg");
    const QString wmf = m_dir.filePath("drawing.wmf");
    QVERIFY(writeFileBytes(jpeg, jpegBytes(threeColourImage(QSize(100, 400)))));
    QVERIFY(writeFileBytes(wmf, wmfBytes(true)));
    QString jpegSize;
    QString wmfSize;
    bool jpegShown = false;
    whenDialogOpen([&](QFileDialog* d) {
        // The two labels are found by name, which the dialog gives its preview widgets.
        auto* size = d->findChild<QLabel*>(QStringLiteral("tracingPictureSize"));
        auto* image = d->findChild<QLabel*>(QStringLiteral("tracingPictureImage"));
        QVERIFY(size && image);
        d->setDirectory(m_dir.path());
        pick(d, jpeg);
        // The label starts empty and gets its text only when the decoded picture arrives.
        QTRY_VERIFY(!size->text().isEmpty());
        jpegSize = size->text();
        jpegShown = !image->pixmap().isNull();
        pick(d, wmf);
        // The preview decodes in the background: the size shows once the picture is there.
        QTRY_VERIFY(!size->text().isEmpty() && size->text() != jpegSize);
        wmfSize = size->text();
        pick(d, jpeg);
        // Going back to the JPEG must bring back the same size, so an older decode cannot leave
        // its result on the label.
        QTRY_COMPARE(size->text(), jpegSize);
        d->selectFile(jpeg);
        // accept is invoked as a slot by name so the dialog closes as if the file was confirmed,
        // and openTracingPicture returns it.
        QMetaObject::invokeMethod(d, "accept");
    });
    const std::optional<QString> chosen = QtDialogs().openTracingPicture(nullptr);
    QCOMPARE(jpegSize, QStringLiteral("(100 x 400)"));
    QVERIFY(jpegShown);
    QCOMPARE(wmfSize, QStringLiteral("(100 x 100)"));
    QVERIFY(chosen.has_value());
    // Canonical paths are compared so that a symbolic link in the temporary directory's path does
    // not make the same file look different.
    QCOMPARE(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(jpeg).canonicalFilePath());
}

void TestTracingDialog::cancelGivesNothing()
{
    whenDialogOpen([](QFileDialog* d) { d->reject(); });
    // Rejecting gives an empty optional, not an empty path.
    QVERIFY(!QtDialogs().openTracingPicture(nullptr).has_value());
}

QTEST_MAIN(TestTracingDialog)
#include "test_tracing_dialog.moc"
