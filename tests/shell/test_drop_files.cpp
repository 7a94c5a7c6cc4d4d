// Files dropped on the main window: a picture or an ILDA file opens as with the open
// button, an SVG drawing comes in as with «Импорт SVG» (without its file question), and
// anything else is refused before it is dropped.
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "common/main_window.h"
#include "common/ovp_bytes.h"
#include "common/test_files.h"
#include "ilda/ilda_builder.h"
#include "shell/base_form.h"
#include "vector/drawing_commands.h"

using namespace orved;
using namespace orved::testing;

namespace {

// Sends the drag's entry and, when it was accepted, the drop; true when the window took it.
bool drop(QWidget& window, const QList<QUrl>& urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

QByteArray ovpFile()
{
    QByteArray bytes(2048, '\0');
    for (int i = 0; i < 256; ++i) {
        bytes[i] = char(i);
        bytes[1024 + i] = char(255 - i);
    }
    return bytes;
}

}  // namespace

class TestDropFiles : public QObject {
    Q_OBJECT
private slots:
    void opensAsTheButtonsDo_data();
    void opensAsTheButtonsDo();
    void refused_data();
    void refused();
};

void TestDropFiles::opensAsTheButtonsDo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");  // part of the caption afterwards
    const QByteArray ilda =
        IldaBuilder().frame(kIlda2dTrue, {{gridX(40), gridY(40)}, {gridX(200), gridY(200)}}).end().toByteArray();
    QTest::newRow("picture") << "pic.ovp" << ovpFile() << "pic.ovp";
    QTest::newRow("ILDA file") << "show.ILD" << ilda << "";
    QTest::newRow("SVG drawing") << "square.svg"
                                 << QByteArray(
                                        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                                        "<rect x='1' y='1' width='8' height='8'/></svg>")
                                 << "";
}

void TestDropFiles::opensAsTheButtonsDo()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    const QString path = writeTestFile(dir, name, bytes);
    MainWindow<> window;
    // The SVG import's margin question answered with the default; the file question must not come.
    window.dialogs->marginAnswers = {kDefaultMargin};
    const QByteArray start = pointBytes(window.ed());
    QVERIFY(drop(window.form, {QUrl::fromLocalFile(path)}));
    QCOMPARE(window.dialogs->svgShown, 0);
    QVERIFY(window.dialogs->errors.isEmpty());
    QVERIFY(pointBytes(window.ed()) != start);
    if (name.endsWith(QStringLiteral(".ovp")))
        QCOMPARE(pointBytes(window.ed()), pointBytes(bytes));
    QVERIFY2(window.form.windowTitle().contains(caption), qPrintable(window.form.windowTitle()));
    // Undone as any open or import is.
    QVERIFY(window.ed().SpeedButtonUndoEnabled);
}

void TestDropFiles::refused_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::newRow("text file") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))};
    QTest::newRow("two pictures") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.ovp")),
                                                 QUrl::fromLocalFile(QStringLiteral("/tmp/b.ovp"))};
    QTest::newRow("remote picture") << QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1/pic.ovp"))};
}

void TestDropFiles::refused()
{
    QFETCH(QList<QUrl>, urls);
    MainWindow<> window;
    const QByteArray start = pointBytes(window.ed());
    QVERIFY(!drop(window.form, urls));
    QCOMPARE(pointBytes(window.ed()), start);
    QVERIFY(window.dialogs->errors.isEmpty());
}

QTEST_MAIN(TestDropFiles)
#include "test_drop_files.moc"
