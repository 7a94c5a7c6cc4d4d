// The About box as the user meets it: centred at every showing, closed by Enter only, link
// colours following the mouse and kept between showings, links handed to the desktop, the
// title strip blinking on its timer, and the main window's About button.
#include <QDesktopServices>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "common/main_window.h"
#include "shell/about_form.h"
#include "shell/base_form.h"
#include "shell/widgets/speed_button.h"

using namespace orved;

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kGreen = 0x008000;

QRgb colourOf(const LinkLabel* label)
{
    return label->textColor().rgb() & 0xFFFFFF;
}

QPoint screenCentre(const QWidget& w)
{
    return w.screen()->geometry().center();
}

// Pixel of the title strip away from its text.
QRgb titlePixel(TAboutForm& about)
{
    return about.grab().toImage().pixel(TAboutForm::kBorder + 200, TAboutForm::kBorder + 3) & 0xFFFFFF;
}

}  // namespace

// Records the links handed to the desktop instead of starting a mail program or browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class TestAboutForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void centredAtEveryShowing();
    void onlyEnterCloses();
    void drawsItsParts();
    void linkColoursFollowTheMouse();
    void titleBlinksWhileShown();
    void aboutButtonShowsBoxModally();

private:
    UrlCatcher m_catcher;
};

void TestAboutForm::init()
{
    m_catcher.urls.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "open");
}

void TestAboutForm::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestAboutForm::centredAtEveryShowing()
{
    TAboutForm about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY((about.frameGeometry().center() - screenCentre(about)).manhattanLength() <= 2);
    QCOMPARE(about.clientArea()->size(), QSize(276, 174));

    about.move(5, 5);
    about.hide();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY((about.frameGeometry().center() - screenCentre(about)).manhattanLength() <= 2);
    // A box with its own title strip: the window system adds no title bar and no buttons.
    QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

void TestAboutForm::onlyEnterCloses()
{
    TAboutForm about;
    bool stayedOpenOnEscape = false;
    QTimer::singleShot(0, [&] {
        [&] {
            QTRY_VERIFY(about.isVisible());
            QTest::keyClick(&about, Qt::Key_Escape);
            stayedOpenOnEscape = about.isVisible();
            QVERIFY(about.BitBtn1->isDefault());
            QTest::keyClick(&about, Qt::Key_Return);
        }();
        if (about.isVisible())  // still open only when a check above failed
            about.reject();
    });
    QCOMPARE(about.exec(), int(QDialog::Accepted));
    QVERIFY(stayedOpenOnEscape);
    QVERIFY(!about.isVisible());
}

void TestAboutForm::drawsItsParts()
{
    TAboutForm about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage client = about.clientArea()->grab().toImage();
    // The gradient: white at the left edge, lime at the right, the red and blue parts
    // falling band by band while green stays full.
    const int y = 170;
    QCOMPARE(client.pixel(0, y) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(client.pixel(275, y) & 0xFFFFFF, 0x00FF00u);
    int previous = 256;
    for (int x = 0; x < 276; ++x) {
        const QRgb c = client.pixel(x, y);
        QCOMPARE(qGreen(c), 255);
        QCOMPARE(qRed(c), qBlue(c));
        QVERIFY(qRed(c) <= previous);
        previous = qRed(c);
    }
    // The raised brand name: grey text, a white highlight and a black shadow.
    const QRect brand = about.EsLabel1->geometry();
    QCOMPARE(brand, QRect(176, 96, 81, 25));
    QSet<QRgb> colours;
    for (int by = brand.top(); by <= brand.bottom(); ++by)
        for (int bx = brand.left(); bx <= brand.right(); ++bx)
            colours.insert(client.pixel(bx, by) & 0xFFFFFF);
    QVERIFY(colours.contains(0x808080) && colours.contains(0xFFFFFF) && colours.contains(0x000000));
    // The bevel's sunken line along its bottom edge.
    QCOMPARE(client.pixel(100, 112 + 6) & 0xFFFFFF, 0x808080u);
    QCOMPARE(client.pixel(100, 112 + 7) & 0xFFFFFF, 0xFFFFFFu);
}

void TestAboutForm::linkColoursFollowTheMouse()
{
    TAboutForm about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(colourOf(about.Label2), kBlack);
    QCOMPARE(colourOf(about.Label6), kBlack);

    const QPoint empty(150, 165);  // a place of the client area with no link
    QTest::mouseMove(about.clientArea(), empty);
    QTest::mouseMove(about.Label6, about.Label6->rect().center());
    QTRY_COMPARE(colourOf(about.Label6), kRed);
    QCOMPARE(colourOf(about.Label2), kBlack);
    QTest::mouseMove(about.clientArea(), empty);
    QTRY_COMPARE(colourOf(about.Label6), kNavy);

    // The colours carry over to the next showing.
    about.hide();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(colourOf(about.Label6), kNavy);
    QCOMPARE(colourOf(about.Label2), kBlack);

    QTest::mouseClick(about.Label6, Qt::LeftButton, {}, about.Label6->rect().center());
    QCOMPARE(colourOf(about.Label6), kGreen);
    QTest::mouseClick(about.Label2, Qt::LeftButton, {}, about.Label2->rect().center());
    QCOMPARE(colourOf(about.Label2), kGreen);
    // Each link opens the address its label shows.
    QCOMPARE(m_catcher.urls,
             (QList<QUrl>{QUrl("http://" + about.Label6->text()), QUrl("mailto:" + about.Label2->text())}));
}

void TestAboutForm::titleBlinksWhileShown()
{
    TAboutForm about;
    QVERIFY(about.Timer1->isActive());  // running before the box is first shown
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const bool firstActive = about.titleShownActive();
    const QRgb first = titlePixel(about);
    QTRY_VERIFY(about.titleShownActive() != firstActive);
    const QRgb second = titlePixel(about);
    QTRY_VERIFY(about.titleShownActive() == firstActive);
    const QRgb third = titlePixel(about);
    QCOMPARE(third, first);
    QCOMPARE((QSet<QRgb>{first, second}), (QSet<QRgb>{kNavy, 0x808080}));
    QCOMPARE(first, firstActive ? kNavy : QRgb(0x808080));
}

// The box is shown modally over the main window; when it closes the window's activate
// handler redraws, which also refreshes the caption.
void TestAboutForm::aboutButtonShowsBoxModally()
{
    testing::MainWindow<> window;
    TBaseForm& form = window.form;
    TAboutForm about(&form);
    form.setAboutForm(&about);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.editor().TitlePicture = " [shown after the box] ";
    bool modal = false;
    QTimer::singleShot(0, [&] {
        [&] {
            QTRY_VERIFY(about.isVisible());
            modal = QApplication::activeModalWidget() == &about;
            QVERIFY(!form.windowTitle().endsWith(" [shown after the box] "));
            QTest::keyClick(&about, Qt::Key_Return);
        }();
        if (about.isVisible())
            about.reject();
    });
    QTest::mouseClick(form.SpeedButtonAbout, Qt::LeftButton);
    QVERIFY(modal);
    QVERIFY(!about.isVisible());
    QVERIFY(form.windowTitle().endsWith(" [shown after the box] "));
}

QTEST_MAIN(TestAboutForm)
#include "test_about_form.moc"
