// The projector view from the main window's toolbar: it opens right of the controls (or
// detached) without blocking the editor, shows the picture's beam (pixels), follows edits
// and the scan rate on its own timer, warns of flicker and lag, shows an imported ILDA frame
// as it was, writes its numbers in one format, and is remembered between runs.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "common/main_window.h"
#include "common/test_files.h"
#include "ilda/ilda_builder.h"
#include "shell/base_form.h"
#include "shell/beam_view.h"
#include "shell/projector_window.h"
#include "shell/widgets/paint_box.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::testing;

class TestProjectorWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensBesideTheControls();
    void detaches();
    void showsThePictureAndFollowsEdits();
    void scanRateChangesTheImage();
    void warnings_data();
    void warnings();
    void ildaFrameAsItWas();
    void oneNumberFormat_data();
    void oneNumberFormat();
    void rememberedBetweenRuns();
    void badSettingsIgnored();

private:
    ProjectorWindow* open();
    std::unique_ptr<MainWindow<>> m_window;
    TBaseForm* m_form = nullptr;
};

namespace {

// Pixels where the beam shows (green brighter than red: the lag rings are red).
int beamPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qGreen(p) > 40 && qGreen(p) > qRed(p);
        }
    return n;
}

}  // namespace

void TestProjectorWindow::initTestCase()
{
    // The read-out's numbers below are written as a Russian user sees them.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestProjectorWindow::init()
{
    m_window = std::make_unique<MainWindow<>>();
    m_form = &m_window->form;
    // Room for the view beside the controls (the offscreen screen is smaller).
    m_form->resize(1280, 990);
    QVERIFY(m_window->show());
}

void TestProjectorWindow::cleanup()
{
    m_window.reset();
    m_form = nullptr;
}

ProjectorWindow* TestProjectorWindow::open()
{
    QTest::mouseClick(m_form->SpeedButtonProjector, Qt::LeftButton);
    ProjectorWindow* w = m_form->projectorWindow();
    // Null unless it opened and caught up with the picture.
    if (!w || !QTest::qWaitForWindowExposed(w) || !QTest::qWaitFor([w] { return w->isSettled(); }, 10000))
        return nullptr;
    return w;
}

void TestProjectorWindow::opensBesideTheControls()
{
    QCOMPARE(m_form->SpeedButtonProjector->geometry(), QRect(832, 0, 23, 22));
    // No control of the toolbar lies under the new button.
    for (QWidget* w : m_form->findChildren<QWidget*>())
        if (w != m_form->SpeedButtonProjector && w->parentWidget() == m_form && w->isVisible())
            QVERIFY2(!w->geometry().intersects(m_form->SpeedButtonProjector->geometry()), qPrintable(w->objectName()));
    ProjectorWindow* w = open();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isWindow());
    QCOMPARE(w->parentWidget(), m_form);
    // As maximised on a 1280 × 1024 screen: right of the controls, under the toolbar,
    // inside the window, covering none of the
    // surface, the preview and the groups.
    QCOMPARE(w->y(), m_form->PaintBoxDraw->y());
    QVERIFY(w->x() > m_form->GroupBoxMade->geometry().right());
    QVERIFY2(m_form->rect().contains(w->geometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(m_form->width()).arg(m_form->height())));
    for (QWidget* c : {static_cast<QWidget*>(m_form->PaintBoxDraw), static_cast<QWidget*>(m_form->PaintBoxView),
                       static_cast<QWidget*>(m_form->GroupBoxMade), static_cast<QWidget*>(m_form->GroupBox1)})
        QVERIFY2(!c->geometry().intersects(w->geometry()), qPrintable(c->objectName()));
    QVERIFY(w->view->width() >= 256 && w->view->width() == w->view->height());
    // The view follows the window's size.
    m_form->resize(m_form->width() + 40, m_form->height());
    QTRY_COMPARE(w->geometry().right(), m_form->width() - 9);
    // The button hides it; the next click shows the same view again.
    QTest::mouseClick(m_form->SpeedButtonProjector, Qt::LeftButton);
    QVERIFY(w->isHidden());
    QCOMPARE(open(), w);
    QVERIFY(w->isVisible());
    // So does its own hide button.
    QTest::mouseClick(w->hideButton, Qt::LeftButton);
    QVERIFY(w->isHidden());
}

void TestProjectorWindow::detaches()
{
    ProjectorWindow* w = open();
    QVERIFY(w);
    QTest::mouseClick(w->detachButton, Qt::LeftButton);
    QVERIFY(w->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowModality(), Qt::NonModal);
    QCOMPARE(w->windowTitle(), QStringLiteral("Проектор"));
    // In a window of its own the beam shows at its true size, and the rate takes the keys.
    QCOMPARE(w->view->size(), w->beamImage().size());
    QTRY_VERIFY(w->rateBox->hasFocus());
    // Closing the window hides it; the button shows it again, still detached.
    w->close();
    QVERIFY(w->isHidden());
    QCOMPARE(open(), w);
    QVERIFY(w->isWindow());
    QTest::mouseClick(w->detachButton, Qt::LeftButton);
    QVERIFY(!w->isWindow());
    QVERIFY(w->isVisible());
    QCOMPARE(w->parentWidget(), m_form);
    QCOMPARE(w->y(), m_form->PaintBoxDraw->y());
}

void TestProjectorWindow::showsThePictureAndFollowsEdits()
{
    ProjectorWindow* w = open();
    QVERIFY(w);
    // At start every point is at the centre: one bright spot there and nothing else.
    const QImage& img = w->beamImage();
    const int centre = int(BeamImage::pixelOf(127, 2));
    QVERIFY(qGreen(img.pixel(centre, centre)) > 200);
    QVERIFY(beamPixels(img) < 50);
    // The view shows it, scaled to the room it has.
    const double scale = double(w->view->width()) / img.width();
    const QImage shown = w->view->grab().toImage();
    int brightest = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            brightest = std::max(brightest, qGreen(shown.pixel(int(centre * scale) + dx, int(centre * scale) + dy)));
    QVERIFY2(brightest > 40, qPrintable(QString::number(brightest)));
    QCOMPARE(shown.pixel(4, 4) & 0xFFFFFF, 0u);

    // A circle from the figure buttons: the window follows by itself.
    m_form->SpeedButtonCucleClick();
    QTRY_VERIFY_WITH_TIMEOUT(w->isSettled() && beamPixels(w->beamImage()) > 1000, 10000);
    QCOMPARE(w->beamImage().pixel(centre, centre) & 0xFFFFFF, 0u);
    QCOMPARE(w->readout().points, 256);

    // A drag in the editor pulls point 1 out to the bottom right corner. For one point
    // time the mirrors cannot get there: the window follows by itself, marks the point
    // with a red ring and names it in the read-out.
    const QImage circle = w->beamImage().copy();
    const Editor& ed = m_form->editor();
    m_form->PaintBoxDrawMouseDown(MouseButton::Left, 2 * ed.PointX[0], 2 * ed.PointY[0]);
    m_form->PaintBoxDrawMouseMove(2 * 250, 2 * 250);
    m_form->PaintBoxDrawMouseUp(MouseButton::Left, 2 * 250, 2 * 250);
    QCOMPARE(int(ed.PointX[0]), 250);
    QTRY_VERIFY_WITH_TIMEOUT(w->isSettled() && w->beamImage() != circle, 10000);
    QCOMPARE(w->readout().worstLagPoint, 0);
    QVERIFY(!w->readout().lagging.empty());
    const QRgb ring = w->beamImage().pixel(int(BeamImage::pixelOf(250 - 3, 2)), int(BeamImage::pixelOf(250, 2)));
    QVERIFY2(qRed(ring) > 150 && qGreen(ring) < 120, qPrintable(QString::number(ring, 16)));
    QVERIFY(w->warningLabel->text().contains(QStringLiteral("дальше всех точка 1,")));
}

void TestProjectorWindow::scanRateChangesTheImage()
{
    m_form->SpeedButtonCucleClick();
    ProjectorWindow* w = open();
    QVERIFY(w);
    const QImage before = w->beamImage().copy();
    QCOMPARE(qRound(w->readout().frameRate * 10), 1172);
    w->rateBox->setValue(100000);
    QTRY_VERIFY_WITH_TIMEOUT(w->isSettled() && w->readout().frameRate > 390, 10000);
    const QImage after = w->beamImage().copy();
    QVERIFY(after != before);
    // Too fast for the scanners: the circle drawn smaller, its beam dimmer per pixel.
    QVERIFY(beamPixels(after) != beamPixels(before));
    QVERIFY(w->figuresLabel->text().contains(QStringLiteral("390,6")));
}

void TestProjectorWindow::warnings_data()
{
    QTest::addColumn<bool>("polygon");  // else a circle
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("rating");
    QTest::addColumn<QString>("warning");  // empty: none shown
    QTest::newRow("steady circle") << false << 30000 << 30000 << QString();
    QTest::newRow("flicker") << false << 5000 << 30000 << QStringLiteral("мерцать");
    QTest::newRow("polygon too fast") << true << 100000 << 12000 << QStringLiteral("Зеркала не успевают");
}

void TestProjectorWindow::warnings()
{
    QFETCH(bool, polygon);
    QFETCH(int, rate);
    QFETCH(int, rating);
    QFETCH(QString, warning);
    if (polygon)
        m_form->SpeedButtonTreugClick();  // corners the mirrors may cut
    else
        m_form->SpeedButtonCucleClick();
    ProjectorWindow* w = open();
    QVERIFY(w);
    w->rateBox->setValue(rate);
    w->ratingBox->setValue(rating);
    QTRY_VERIFY_WITH_TIMEOUT(w->isSettled(), 10000);
    if (warning.isEmpty()) {
        QVERIFY2(w->warningLabel->isHidden(), qPrintable(w->warningLabel->text()));
        return;
    }
    QVERIFY(w->warningLabel->isVisible());
    QVERIFY2(w->warningLabel->text().contains(warning), qPrintable(w->warningLabel->text()));
    if (warning.startsWith(QStringLiteral("Зеркала"))) {
        // The missed points are ringed in red on the picture.
        QVERIFY(!w->readout().lagging.empty());
        const ScanPoint p{double(m_form->editor().PointX[size_t(w->readout().worstLagPoint)]),
                          double(m_form->editor().PointY[size_t(w->readout().worstLagPoint)])};
        bool red = false;
        const int cx = int(BeamImage::pixelOf(p.x, 2)), cy = int(BeamImage::pixelOf(p.y, 2));
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                const QRgb c = w->beamImage().pixel(std::clamp(cx + dx, 0, 511), std::clamp(cy + dy, 0, 511));
                red = red || (qRed(c) > 150 && qGreen(c) < 120);
            }
        QVERIFY(red);
    }
}

void TestProjectorWindow::ildaFrameAsItWas()
{
    // A lit line of 40 points, then the beam goes back dark by way of a point above it.
    std::vector<TestPoint> points;
    for (int i = 0; i < 40; ++i)
        points.push_back({gridX(40 + 4 * i), gridY(128)});
    points.push_back({gridX(118), gridY(40), 0, true});
    points.push_back({gridX(40), gridY(128), 0, true});
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("line.ild"));
    QVERIFY(writeFileBytes(name, IldaBuilder().frame(kIlda2dTrue, points).end().toByteArray()));
    ProjectorWindow* w = open();
    QVERIFY(w);
    QVERIFY(!w->originalBox->isEnabled());
    static_cast<ScriptedDialogs&>(m_form->dialogs()).ildaAnswers = {name};
    m_form->SpeedButtonIldaImportClick();
    QTRY_VERIFY_WITH_TIMEOUT(w->isSettled(), 10000);
    QCOMPARE(w->readout().points, 256);  // the imported picture
    QVERIFY(w->originalBox->isEnabled());
    w->originalBox->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(w->isSettled() && w->readout().points == 42, 10000);
    QCOMPARE(w->readout().frameRate, 30000.0 / 42);
    // The line is lit; the way back over the point above it is dark.
    auto at = [&](double x, double y) {
        return w->beamImage().pixel(int(BeamImage::pixelOf(x, 2)), int(BeamImage::pixelOf(y, 2)));
    };
    QVERIFY(qGreen(at(100, 128)) > 40);
    QCOMPARE(at(118, 40) & 0xFFFFFF, 0u);
    QCOMPARE(at(157, 84) & 0xFFFFFF, 0u);
}

void TestProjectorWindow::oneNumberFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia);
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

void TestProjectorWindow::oneNumberFormat()
{
    QFETCH(QLocale, locale);
    // The windows take the user's locale when they are made.
    QLocale::setDefault(locale);
    init();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_form->SpeedButtonCucleClick();
    ProjectorWindow* w = open();
    QVERIFY(w);
    // The rates with the locale's group separator, the frame rate with its decimal point.
    QVERIFY2(w->rateBox->text().startsWith(locale.toString(30000)), qPrintable(w->rateBox->text()));
    QVERIFY2(w->ratingBox->text().startsWith(locale.toString(30000)), qPrintable(w->ratingBox->text()));
    QVERIFY2(w->figuresLabel->text().contains(locale.toString(117.2, 'f', 1)), qPrintable(w->figuresLabel->text()));
}

void TestProjectorWindow::rememberedBetweenRuns()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("orved.conf"));
    const auto settings = [&file] { return std::make_unique<QSettings>(file, QSettings::IniFormat); };
    // A first run with no settings: nothing shown; the user opens the view, sets it up and
    // detaches it.
    m_form->useSettings(settings());
    QVERIFY(!m_form->projectorWindow());
    ProjectorWindow* w = open();
    QVERIFY(w);
    w->rateBox->setValue(20000);
    w->ratingBox->setValue(12000);
    w->zoomBox->setCurrentIndex(w->zoomBox->findData(1));
    QTest::mouseClick(w->detachButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    m_window.reset();

    // The next run shows it as it was left.
    init();
    m_form->useSettings(settings());
    w = m_form->projectorWindow();
    QVERIFY(w);
    QTRY_VERIFY(!w->isHidden());
    QVERIFY(w->isWindow());
    QCOMPARE(w->rateBox->value(), 20000);
    QCOMPARE(w->ratingBox->value(), 12000);
    QCOMPARE(w->zoomBox->currentData().toInt(), 1);
    QCOMPARE(w->beamImage().width(), 256);
    // Put back beside the controls and hidden there: the run after shows nothing, and the
    // view comes back docked.
    QTest::mouseClick(w->detachButton, Qt::LeftButton);
    QTest::mouseClick(m_form->SpeedButtonProjector, Qt::LeftButton);
    QVERIFY(w->isHidden());
    m_window.reset();
    init();
    m_form->useSettings(settings());
    QVERIFY(!m_form->projectorWindow() || m_form->projectorWindow()->isHidden());
    w = open();
    QVERIFY(w);
    QVERIFY(!w->isWindow());
    QCOMPARE(w->rateBox->value(), 20000);
}

void TestProjectorWindow::badSettingsIgnored()
{
    // A settings file edited by hand: numbers out of range or not numbers count as unset.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("orved.conf"));
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("projector/shown"), true);
        s.setValue(QStringLiteral("projector/rate"), 5);
        s.setValue(QStringLiteral("projector/rating"), QStringLiteral("fast"));
        s.setValue(QStringLiteral("projector/zoom"), 99);
        s.setValue(QStringLiteral("projector/windowGeometry"), QByteArray("garbage"));
    }
    m_form->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
    ProjectorWindow* w = m_form->projectorWindow();
    QVERIFY(w);
    QTRY_VERIFY(!w->isHidden());
    QCOMPARE(w->rateBox->value(), kDefaultScanRate);
    QCOMPARE(w->ratingBox->value(), kDefaultScannerRating);
    QCOMPARE(w->zoomBox->currentData().toInt(), 2);
    QVERIFY(!w->isWindow());
}

QTEST_MAIN(TestProjectorWindow)
#include "test_projector_window.moc"
