// Lines of text made into pictures: Latin and Cyrillic, every point on a glyph's outline
// as Qt draws it, every letter drawn.
#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include "vector/drawing_picture.h"

using namespace orved;

namespace {

QFont testFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(64);  // pixels, so that the picture does not depend on the screen's dpi
    return f;
}

QTransform placed(const StrokeFit& fit)
{
    return QTransform(fit.scale, 0, 0, fit.scale, fit.dx + 0.5, fit.dy + 0.5);
}

// Qt's own drawing of the text's outlines, a one-unit line, in the picture's square.
QImage outlineDrawing(const QString& text, const QFont& font, const StrokeFit& fit)
{
    QImage image(kPointCount, kPointCount, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(placed(fit));
    QPen pen(Qt::black, 1.0);
    pen.setCosmetic(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    p.strokePath(path, pen);
    return image;
}

bool inkNear(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && qAlpha(image.pixel(x + dx, y + dy)) > 0)
                return true;
    return false;
}

}  // namespace

class TestTextDrawing : public QObject {
    Q_OBJECT
private slots:
    void onTheOutlines_data();
    void onTheOutlines();
    void cyrillicHasItsOwnGlyphs();
    void nothingToDraw_data();
    void nothingToDraw();
};

void TestTextDrawing::onTheOutlines_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin") << "HELLO";
    QTest::newRow("Latin, lower case and digits") << "Laser 2024";
    QTest::newRow("Cyrillic") << "Привет";
    QTest::newRow("Cyrillic with ё and й") << "Ещё чай";
    QTest::newRow("one letter") << "Ж";
}

// Every point lies within one unit of Qt's drawing of the glyph outlines, and every letter
// has points of its own.
void TestTextDrawing::onTheOutlines()
{
    QFETCH(QString, text);
    const QFont font = testFont();
    Points x{}, y{};
    StrokeFit fit;
    QCOMPARE(textToPicture(text, font, kDefaultMargin, x, y, &fit), DrawingProblem::None);
    const QImage outlines = outlineDrawing(text, font, fit);
    for (int i = 0; i < kPointCount; ++i)
        QVERIFY2(inkNear(outlines, x[i], y[i]),
                 qPrintable(QStringLiteral("point %1 at %2, %3 is off the outlines").arg(i + 1).arg(x[i]).arg(y[i])));
    const QFontMetricsF metrics(font);
    for (int k = 0; k < text.size(); ++k) {
        if (text.at(k).isSpace())
            continue;
        QPainterPath letter;
        letter.addText(metrics.horizontalAdvance(text.left(k)), 0, font, text.mid(k, 1));
        const QRectF box = placed(fit).mapRect(letter.boundingRect()).adjusted(-1, -1, 1, 1);
        int inside = 0;
        for (int i = 0; i < kPointCount; ++i)
            inside += box.contains(x[i] + 0.5, y[i] + 0.5) ? 1 : 0;
        QVERIFY2(inside >= 4, qPrintable(QStringLiteral("letter %1 has %2 points").arg(text.at(k)).arg(inside)));
    }
}

// The installed font draws Cyrillic letters themselves, not one replacement box for all.
void TestTextDrawing::cyrillicHasItsOwnGlyphs()
{
    const QFont font = testFont();
    Points zx{}, zy{}, sx{}, sy{};
    QCOMPARE(textToPicture(QStringLiteral("Ж"), font, 0, zx, zy), DrawingProblem::None);
    QCOMPARE(textToPicture(QStringLiteral("Щ"), font, 0, sx, sy), DrawingProblem::None);
    QVERIFY(zx != sx || zy != sy);
    QVERIFY(QFontMetricsF(font).inFontUcs4(U'Ж'));
}

void TestTextDrawing::nothingToDraw_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces") << "   ";
}

void TestTextDrawing::nothingToDraw()
{
    QFETCH(QString, text);
    Points x{}, y{};
    x.fill(9);
    QCOMPARE(textToPicture(text, testFont(), kDefaultMargin, x, y), DrawingProblem::NoText);
    QCOMPARE(int(x[100]), 9);
}

QTEST_MAIN(TestTextDrawing)
#include "test_text_drawing.moc"
