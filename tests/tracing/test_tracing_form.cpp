// The main window's tracing-picture commands: loading through the picture dialog (real
// files), the buttons and caption they change, errors that leave the previous picture, and
// the visibility button with the built-in picture.
#include <sys/stat.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/main_window.h"
#include "common/test_files.h"
#include "files/tracing/tracing_picture.h"
#include "shell/base_form.h"
#include "shell/glyphs.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"
#include "tracing/picture_files.h"

using namespace orved;
using namespace orved::testing;

namespace {

// Surface pixel colour without alpha.
QRgb surfacePixel(const TBaseForm& form, QPoint p)
{
    // The alpha byte is masked off so colours compare with plain RGB constants.
    return form.surfaces().draw.pixel(p) & 0xFFFFFF;
}

// The colour of the grid lines, seen on the surface where no picture covers them.
constexpr QRgb kGridGrey = 0x808080;
// A pixel on a grid line (row 16), away from the frame and the path.
const QPoint kOnGridLine{100, 16};

}  // namespace

class TestTracingForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadShowsPictureStretched_data();
    void loadShowsPictureStretched();
    void cancelledDialogChangesNothing();
    void unknownExtensionAfterButtonsWentUp();
    void badFileKeepsPreviousPicture_data();
    void badFileKeepsPreviousPicture();
    void decoderFailureKeepsPreviousPicture_data();
    void decoderFailureKeepsPreviousPicture();
    void slowDecodeCanBeCancelled();
    void visibilityButtonShowsBuiltInPicture();
    void gridStaysHiddenUnderOpaquePicture();
    void figureBarsNoLongerChangeThePicture();

private:
    void useFakeDecoder(const QByteArray& script);
    void loadGoodPicture();
    void verifyPreviousPictureKept(const QImage& picture, const std::string& caption);
    // A circle with the second half mirrored, the grid shown: the state loading changes.
    void selectCircleWithMirroredHalf();
    void loadThroughDialog(const QString& path);
    QString write(const QString& name, const QByteArray& data);

    QTemporaryDir m_dir;
    // init builds a fresh window for every test function and cleanup drops it, so no button or
    // picture state passes from one test to the next.
    std::unique_ptr<MainWindow<>> m_window;
    TBaseForm* m_form = nullptr;
    ScriptedDialogs* m_dialogs = nullptr;
    // The real helper's setting is read once when the test object is built; cleanup puts it back
    // after each test, so a fake decoder set by useFakeDecoder stays within its own test.
    const QByteArray m_realDecoder = qgetenv("ORVED_DECODE_HELPER");
};

void TestTracingForm::init()
{
    m_window = std::make_unique<MainWindow<>>();
    m_form = &m_window->form;
    m_dialogs = m_window->dialogs;
    QVERIFY(m_window->show());
}

void TestTracingForm::cleanup()
{
    m_window.reset();
    m_form = nullptr;
    qputenv("ORVED_DECODE_HELPER", m_realDecoder);
}

void TestTracingForm::useFakeDecoder(const QByteArray& script)
{
    // The script stands in for the decoding helper, and the variable set below makes the form run
    // it instead.
    const QString path = write(QStringLiteral("fake-decoder"), "#!/bin/sh\n" + script + "\n");
    // Only the owner may read, write and execute, which is enough for the test to run it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("ORVED_DECODE_HELPER", QFile::encodeName(path));
}

// A good picture loaded and the 128 button put down again, before a load that fails.
void TestTracingForm::loadGoodPicture()
{
    loadThroughDialog(write("good.bmp", qtImageBytes(threeColourImage(QSize(40, 40)), "bmp")));
    QVERIFY(m_dialogs->errors.isEmpty());
    // The field is set directly and then synced, so the button is down without its click handler
    // having run.
    m_form->editor().SpeedButton128Down = true;
    m_form->syncControls();
}

void TestTracingForm::verifyPreviousPictureKept(const QImage& picture, const std::string& caption)
{
    const Editor& ed = m_form->editor();
    QVERIFY(!ed.SpeedButton128Down);
    QCOMPARE(m_form->ImageDraw, picture);
    QCOMPARE(ed.TitlePicture, caption);
    // After a picture is loaded it is visible, its visibility button down and the grid button up;
    // a failed load must not undo any of that.
    QVERIFY(ed.ImageDrawVisible && ed.SpeedButtonPicVisibleDown && !ed.SpeedButtonWebDown);
    // The top point shows the top colour of the 40 x 40 picture loaded by loadGoodPicture.
    QVERIFY(near(surfacePixel(*m_form, kTopPoint), kTopColour, 0));
}

QString TestTracingForm::write(const QString& name, const QByteArray& data)
{
    return writeTestFile(m_dir, name, data);
}

void TestTracingForm::selectCircleWithMirroredHalf()
{
    Editor& ed = m_form->editor();
    // Both the figure button and the figure type are set, since the checks after a load look at
    // both.
    ed.FigureButtonDown = FigureButton::Cucle;
    ed.FigureType = FigureKind::Circle;
    ed.SpeedButton128Down = true;
    ed.SpeedButtonMirrGorDown = true;
    ed.SpeedButtonmirrVertDown = true;
    m_form->syncControls();
}

void TestTracingForm::loadThroughDialog(const QString& path)
{
    // ScriptedDialogs answers the next picture dialog with the queued path; when the queue is
    // empty the dialog counts as cancelled.
    m_dialogs->tracingAnswers.push_back(path);
    // A real click on the button runs the whole load, dialog included, before returning.
    QTest::mouseClick(m_form->SpeedButtonLoadPicture, Qt::LeftButton);
}

void TestTracingForm::loadShowsPictureStretched_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("grey");
    QTest::addColumn<int>("tolerance");
    const QSize tall(100, 400);
    QTest::newRow("jpeg colour") << "colour.jpg" << jpegBytes(threeColourImage(tall)) << false << 40;
    QTest::newRow("jpeg grey") << "grey.jpeg" << jpegBytes(threeGreyImage(tall)) << true << 12;
    QTest::newRow("JPG in capitals") << "CAPITALS.JPG" << jpegBytes(threeColourImage(tall)) << false << 40;
    QTest::newRow("bmp") << "tall.bmp" << qtImageBytes(threeColourImage(tall), "bmp") << false << 0;
    QTest::newRow("ico") << "icon.ico" << qtImageBytes(threeColourImage(QSize(48, 48)), "ico") << false << 0;
    QTest::newRow("emf") << "drawing.emf" << emfBytes() << false << 0;
    QTest::newRow("wmf") << "drawing.wmf" << wmfBytes(false) << false << 0;
    QTest::newRow("png") << "tall.png" << qtImageBytes(threeColourImage(tall), "png") << false << 0;
    QTest::newRow("gif") << "tall.gif" << gifBytes(threeColourImage(tall)) << false << 0;
    QTest::newRow("svg") << "tall.svg" << svgBytes(tall) << false << 0;
}

void TestTracingForm::loadShowsPictureStretched()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(bool, grey);
    QFETCH(int, tolerance);
    const QString path = write(name, data);
    selectCircleWithMirroredHalf();
    Editor& ed = m_form->editor();
    // Point 3 is changed without a snapshot, so a snapshot taken by loading would show up as a
    // changed UndoX.
    ed.PointX[3] = 40;  // an edit that no snapshot has taken
    const Points undoX = ed.UndoX;
    const Points pointX = ed.PointX;

    loadThroughDialog(path);

    QCOMPARE(m_dialogs->tracingShown, 1);
    QVERIFY2(m_dialogs->errors.isEmpty(), qPrintable(m_dialogs->errors.join('\n')));
    // The buttons went up or down without running their click handlers.
    QVERIFY(!ed.SpeedButton128Down && !m_form->SpeedButton128->isButtonDown());
    QVERIFY(!ed.SpeedButtonMirrGorDown && !m_form->SpeedButtonMirrGor->isButtonDown());
    QVERIFY(!ed.SpeedButtonmirrVertDown && !m_form->SpeedButtonmirrVert->isButtonDown());
    QCOMPARE(ed.FigureType, FigureKind::None);
    QCOMPARE(ed.FigureButtonDown, FigureButton::OffMade);
    QVERIFY(m_form->SpeedButtonOffMade->isButtonDown() && !m_form->SpeedButtonCucle->isButtonDown());
    QVERIFY(ed.SpeedButtonPicVisibleDown && m_form->SpeedButtonPicVisible->isButtonDown());
    QVERIFY(!ed.SpeedButtonWebDown && !m_form->SpeedButtonWeb->isButtonDown());
    QVERIFY(ed.ImageDrawVisible);
    // No snapshot and no change to the points.
    QCOMPARE(ed.UndoX, undoX);
    QCOMPARE(ed.PointX, pointX);

    // The caption is the path between brackets, with a space on each side, and it closes the
    // window title.
    const QString caption = QStringLiteral(" [") + path + QStringLiteral("] ");
    QCOMPARE(QString::fromStdString(ed.TitlePicture), caption);
    QVERIFY(m_form->windowTitle().endsWith(caption));
    QCOMPARE(m_form->ImageDraw.size(), QSize(512, 512));

    // The surface shows the picture stretched over its whole size, the grid gone.
    const QRgb top = grey ? qRgb(kTopGrey, kTopGrey, kTopGrey) : kTopColour;
    const QRgb left = grey ? qRgb(kLeftGrey, kLeftGrey, kLeftGrey) : kLeftColour;
    const QRgb right = grey ? qRgb(kRightGrey, kRightGrey, kRightGrey) : kRightColour;
    QVERIFY(near(surfacePixel(*m_form, kTopPoint), top, tolerance));
    QVERIFY(near(surfacePixel(*m_form, kLeftPoint), left, tolerance));
    QVERIFY(near(surfacePixel(*m_form, kRightPoint), right, tolerance));
    // A point on a grid line shows the picture's top colour: the grid is off after a load and the
    // picture covers that point.
    QVERIFY(near(surfacePixel(*m_form, kOnGridLine), top, tolerance));
}

void TestTracingForm::cancelledDialogChangesNothing()
{
    selectCircleWithMirroredHalf();
    m_form->FullReturn(Redraw::Restore);
    const EditorState before = m_form->editor();
    const QImage surface = m_form->surfaces().draw;
    const QImage picture = m_form->ImageDraw;
    const QString title = m_form->windowTitle();

    // No answer is queued, so the scripted dialog returns nothing, as a cancelled dialog does.
    QTest::mouseClick(m_form->SpeedButtonLoadPicture, Qt::LeftButton);  // no answer: cancelled

    const Editor& ed = m_form->editor();
    QCOMPARE(m_dialogs->tracingShown, 1);
    QVERIFY(m_dialogs->errors.isEmpty());
    QCOMPARE(ed.SpeedButton128Down, before.SpeedButton128Down);
    QCOMPARE(ed.SpeedButtonMirrGorDown, before.SpeedButtonMirrGorDown);
    QCOMPARE(ed.FigureType, before.FigureType);
    QCOMPARE(ed.FigureButtonDown, before.FigureButtonDown);
    QCOMPARE(ed.SpeedButtonWebDown, before.SpeedButtonWebDown);
    QCOMPARE(ed.ImageDrawVisible, before.ImageDrawVisible);
    QCOMPARE(ed.TitlePicture, before.TitlePicture);
    QCOMPARE(ed.PointX, before.PointX);
    // The circle button is still down, so a cancelled dialog did not even put the figure buttons
    // up.
    QVERIFY(m_form->SpeedButtonCucle->isButtonDown());
    QCOMPARE(m_form->windowTitle(), title);
    QCOMPARE(m_form->ImageDraw, picture);
    QCOMPARE(m_form->surfaces().draw, surface);
}

// The extension is checked when the file is loaded, after the second-half and mirror
// buttons went up and generation was switched off.
void TestTracingForm::unknownExtensionAfterButtonsWentUp()
{
    selectCircleWithMirroredHalf();
    const QImage picture = m_form->ImageDraw;
    // The TIFF extension is refused only after the buttons were changed, unlike a cancel.
    loadThroughDialog(write("scan.TIFF", QByteArray("II*\0")));

    QCOMPARE(m_dialogs->errors, QStringList{"Unknown picture file extension (.TIFF)"});
    const Editor& ed = m_form->editor();
    QVERIFY(!ed.SpeedButton128Down && !m_form->SpeedButton128->isButtonDown());
    QVERIFY(!ed.SpeedButtonMirrGorDown && !ed.SpeedButtonmirrVertDown);
    QVERIFY(!m_form->SpeedButtonMirrGor->isButtonDown() && !m_form->SpeedButtonmirrVert->isButtonDown());
    QCOMPARE(ed.FigureType, FigureKind::None);
    QVERIFY(m_form->SpeedButtonOffMade->isButtonDown());
    // The picture, its visibility, the grid and the caption are as before.
    QCOMPARE(m_form->ImageDraw, picture);
    // No picture had been loaded, so the picture stays hidden and the grid button stays down.
    QVERIFY(!ed.ImageDrawVisible && !m_form->SpeedButtonPicVisible->isButtonDown());
    QVERIFY(ed.SpeedButtonWebDown && m_form->SpeedButtonWeb->isButtonDown());
    // The caption stays the one a new window starts with.
    QCOMPARE(ed.TitlePicture, std::string(" [no Picture] "));
}

void TestTracingForm::badFileKeepsPreviousPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("text as jpeg") << "text.jpg" << QByteArray("plain text, not a picture");
    QTest::newRow("empty file") << "empty.jpg" << QByteArray();
    QTest::newRow("corrupt bmp") << "corrupt.bmp" << QByteArray("BM\x20\x00\x00\x00broken", 12);
    QTest::newRow("corrupt emf") << "corrupt.emf" << emfBytes().left(120);
    QTest::newRow("corrupt wmf") << "corrupt.wmf" << wmfBytes(true).left(70);
    QTest::newRow("huge jpeg") << "huge.jpg" << jpegClaiming(65000, 65000);
    QTest::newRow("huge bmp") << "huge.bmp" << bmpClaiming(100000, 100000);
    const QByteArray png = qtImageBytes(threeColourImage(QSize(100, 400)), "png");
    QTest::newRow("png cut short") << "cut.png" << png.left(png.size() * 2 / 3);
    QTest::newRow("png without its end") << "noend.png" << png.left(png.size() - 12);
    QTest::newRow("huge gif") << "huge.gif" << gifClaiming(65535, 65535);
    QTest::newRow("broken svg") << "broken.svg" << svgBytes(QSize(10, 10)).left(60);
}

void TestTracingForm::badFileKeepsPreviousPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    // A good picture is loaded first, so the test can tell the previous picture was kept and not
    // cleared.
    const QString good = write("good.bmp", qtImageBytes(threeColourImage(QSize(40, 40)), "bmp"));
    loadThroughDialog(good);
    QVERIFY(m_dialogs->errors.isEmpty());
    const QImage picture = m_form->ImageDraw;
    const std::string caption = m_form->editor().TitlePicture;
    // The 128 button is put down again to check that the failed load still puts it up.
    m_form->editor().SpeedButton128Down = true;
    m_form->syncControls();

    loadThroughDialog(write(name, data));

    // Exactly one message is shown for each failed load.
    QCOMPARE(m_dialogs->errors.size(), 1);
    QVERIFY(!m_dialogs->errors.first().isEmpty());
    const Editor& ed = m_form->editor();
    QVERIFY(!ed.SpeedButton128Down);
    QCOMPARE(m_form->ImageDraw, picture);
    QCOMPARE(ed.TitlePicture, caption);
    QVERIFY(ed.ImageDrawVisible && ed.SpeedButtonPicVisibleDown && !ed.SpeedButtonWebDown);
    QVERIFY(near(surfacePixel(*m_form, kTopPoint), kTopColour, 0));
}

void TestTracingForm::decoderFailureKeepsPreviousPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("decoder");  // a script standing in for the decoder; empty: the real one
    QTest::addColumn<QString>("message");
    // An empty decoder column keeps the real helper, and the path is turned into a FIFO below
    // instead of a file.
    QTest::newRow("fifo named .jpg") << "pipe.jpg" << QByteArray() << "не обычный файл";
    // Each script reads all of its input before ending by a signal or an exit code, so the message
    // is chosen by how it ended.
    QTest::newRow("decoder crashes") << "p.wmf" << QByteArray("cat >/dev/null; kill -SEGV $$") << "к чужой памяти";
    QTest::newRow("decoder out of memory") << "p.emf" << QByteArray("cat >/dev/null; exit 3") << "не хватило памяти";
    // SIGXCPU is the signal for exceeding a CPU time limit, and it must be reported as taking too
    // long.
    QTest::newRow("decoder over its time")
        << "p.emf" << QByteArray("cat >/dev/null; kill -XCPU $$") << "слишком много времени";
}

// Whatever becomes of the decoder, the editor goes on with a clear message and the previous
// picture; a pipe is refused before anything waits on it.
void TestTracingForm::decoderFailureKeepsPreviousPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, decoder);
    QFETCH(QString, message);
    loadGoodPicture();
    const QImage picture = m_form->ImageDraw;
    const std::string caption = m_form->editor().TitlePicture;
    QString path = m_dir.filePath(name);
    if (decoder.isEmpty()) {
        // Opening a FIFO for reading blocks until a writer appears, so the load has to refuse it
        // from its file type before opening it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        // The fake-decoder rows write a valid EMF, so only what becomes of the decoder can make
        // the load fail.
        path = write(name, emfBytes());
        useFakeDecoder(decoder);
    }

    loadThroughDialog(path);

    QCOMPARE(m_dialogs->errors.size(), 1);
    // Every decoder failure starts with the same prefix, followed by the specific reason.
    QVERIFY2(m_dialogs->errors.first().startsWith(QStringLiteral("Не удалось прочитать картинку: ")),
             qPrintable(m_dialogs->errors.first()));
    QVERIFY2(m_dialogs->errors.first().contains(message), qPrintable(m_dialogs->errors.first()));
    verifyPreviousPictureKept(picture, caption);
}

// A decode that takes long shows a window whose button ends it: no message, the previous
// picture stays.
void TestTracingForm::slowDecodeCanBeCancelled()
{
    loadGoodPicture();
    const QImage picture = m_form->ImageDraw;
    const std::string caption = m_form->editor().TitlePicture;
    // exec replaces the shell by sleep, so the process that was started is the one that is
    // waiting, and ending it ends the wait.
    useFakeDecoder("cat >/dev/null; exec sleep 60");
    bool cancelled = false;
    QTimer poll;
    // The poll runs while loadThroughDialog is still blocked, which relies on the form processing
    // events while it waits for the decoder.
    connect(&poll, &QTimer::timeout, [&] {
        auto* progress = m_form->findChild<QProgressDialog*>(QStringLiteral("tracingPictureProgress"));
        // The flag makes the click happen only once, even if the window stays visible for a few
        // more polls.
        if (progress && progress->isVisible() && !cancelled) {
            cancelled = true;
            // The progress window's only push button is its cancel button.
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        }
    });
    poll.start(50);
    loadThroughDialog(write("slow.jpg", jpegBytes(threeColourImage(QSize(16, 16)))));
    poll.stop();

    QVERIFY(cancelled);
    QVERIFY2(m_dialogs->errors.isEmpty(), qPrintable(m_dialogs->errors.join('\n')));
    verifyPreviousPictureKept(picture, caption);
    // The busy cursor set for the decode must be restored when the decode is cancelled.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Right after start the visibility button shows the built-in picture over the whole
// surface; a second click hides it and the grid shows again.
void TestTracingForm::visibilityButtonShowsBuiltInPicture()
{
    const QImage builtIn = builtInTracingPicture();
    // The built-in picture is 122 x 78 and in colour, so stretching it to 512 x 512 distorts it
    // just as a loaded file is.
    QCOMPARE(builtIn.size(), QSize(122, 78));
    QVERIFY(!builtIn.isGrayscale());
    QVERIFY(near(surfacePixel(*m_form, kOnGridLine), kGridGrey, 0));

    QTest::mouseClick(m_form->SpeedButtonPicVisible, Qt::LeftButton);
    const Editor& ed = m_form->editor();
    QVERIFY(ed.SpeedButtonPicVisibleDown && ed.ImageDrawVisible);
    // The expected surface is the built-in picture smooth-scaled to 512 x 512 without keeping the
    // aspect ratio; a tolerance of 2 allows small differences in that scaling.
    const QImage stretched = builtIn.scaled(512, 512, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (QPoint p : {kOnGridLine, kTopPoint, kLeftPoint, kRightPoint, QPoint(20, 500), QPoint(500, 20)})
        QVERIFY2(near(surfacePixel(*m_form, p), stretched.pixel(p), 2), qPrintable(QString::number(p.x())));
    // Showing the built-in picture leaves the caption as it was, since no file was loaded.
    QCOMPARE(ed.TitlePicture, std::string(" [no Picture] "));

    QTest::mouseClick(m_form->SpeedButtonPicVisible, Qt::LeftButton);
    QVERIFY(!ed.SpeedButtonPicVisibleDown && !ed.ImageDrawVisible);
    QVERIFY(near(surfacePixel(*m_form, kOnGridLine), kGridGrey, 0));
}

void TestTracingForm::gridStaysHiddenUnderOpaquePicture()
{
    loadThroughDialog(write("opaque.bmp", qtImageBytes(threeColourImage(QSize(64, 64)), "bmp")));
    // Loading put the grid button up.
    QVERIFY(!m_form->editor().SpeedButtonWebDown);

    // Putting the grid button down again must not draw the grid over an opaque picture.
    QTest::mouseClick(m_form->SpeedButtonWeb, Qt::LeftButton);

    QVERIFY(m_form->editor().SpeedButtonWebDown);
    QVERIFY(near(surfacePixel(*m_form, kOnGridLine), kTopColour, 0));
    // Hiding the picture uncovers the grid.
    QTest::mouseClick(m_form->SpeedButtonPicVisible, Qt::LeftButton);
    QVERIFY(near(surfacePixel(*m_form, kOnGridLine), kGridGrey, 0));
}

// Loading while a circle is selected with the 128 button down: afterwards a figure scroll
// bar still takes an undo snapshot but no longer changes the picture.
void TestTracingForm::figureBarsNoLongerChangeThePicture()
{
    QTest::mouseClick(m_form->SpeedButtonCucle, Qt::LeftButton);
    // Real clicks are used here, so both buttons go down through their click handlers, unlike the
    // direct settings elsewhere.
    QTest::mouseClick(m_form->SpeedButton128, Qt::LeftButton);
    Editor& ed = m_form->editor();
    QCOMPARE(ed.FigureType, FigureKind::Circle);
    QVERIFY(ed.SpeedButton128Down);
    const Points circleX = ed.PointX;
    const Points circleY = ed.PointY;

    loadThroughDialog(write("photo.jpg", jpegBytes(threeColourImage(QSize(64, 64)))));
    QVERIFY(m_dialogs->errors.isEmpty());
    QVERIFY(!ed.SpeedButton128Down);
    // Putting the 128 button up regenerated nothing: the completed circle is still there.
    QCOMPARE(ed.PointX, circleX);
    QCOMPARE(ed.PointY, circleY);

    // UndoX is zeroed, so the comparison below can only pass if the scroll bar takes a fresh
    // snapshot.
    ed.UndoX.fill(0);
    m_form->ScrollBarGorzFigura->setFocus();
    // PageUp moves the horizontal figure bar, which is expected to reach position 180.
    QTest::keyClick(m_form->ScrollBarGorzFigura, Qt::Key_PageUp);
    QCOMPARE(ed.ScrollBarGorzFigura.Position, 180);
    QCOMPARE(ed.UndoX, circleX);  // the snapshot was taken
    // The points keep the circle after the scroll, so the bar no longer regenerates the figure
    // once generation was switched off by the load.
    QCOMPARE(ed.PointX, circleX);
    QCOMPARE(ed.PointY, circleY);
}

QTEST_MAIN(TestTracingForm)
#include "test_tracing_form.moc"
