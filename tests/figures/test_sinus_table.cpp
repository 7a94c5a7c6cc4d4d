// The polar point mapping over everything the figures reach, against the bytes the x87
// extended evaluation gives on amd64, and the two facts that make it exact on any processor.
#include <QCryptographicHash>
#include <QFile>
#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

#include "figures/sinus.h"
#include "figures/sinus_residues.h"

using namespace orved;

namespace {

// The table: for each angle 0..kLargestFigureAngle, for each size 0..255, X then Y.
constexpr int kSizes = 256;
constexpr qsizetype kTableBytes = qsizetype{kLargestFigureAngle + 1} * kSizes * 2;

// SHA-256 of the table made on amd64 with the 80-bit long double sinl and cosl, recorded
// before the mapping stopped depending on the long double.
constexpr char kAmd64TableSha256[] = "2e86647b4839ce943b03dbb2399d73c921e71762401ea3574e273957bdf10a8b";

QByteArray mappingTable()
{
    QByteArray table(kTableBytes, '\0');
    qsizetype i = 0;
    for (int32_t angle = 0; angle <= kLargestFigureAngle; ++angle) {
        for (int size = 0; size < kSizes; ++size) {
            Sinus(angle, static_cast<uint8_t>(size), static_cast<uint8_t>(size), reinterpret_cast<uint8_t&>(table[i]),
                  reinterpret_cast<uint8_t&>(table[i + 1]));
            i += 2;
        }
    }
    return table;
}

QString describe(qsizetype at, const QByteArray& got, const QByteArray& amd64)
{
    const qsizetype cell = at / 2;
    return QStringLiteral("angle %1 size %2 %3: %4, on amd64 %5")
        .arg(cell / kSizes)
        .arg(cell % kSizes)
        .arg(at % 2 == 0 ? "X" : "Y")
        .arg(uint8_t(got[at]))
        .arg(uint8_t(amd64[at]));
}

}  // namespace

class TestSinusTable : public QObject {
    Q_OBJECT
private slots:
    void wholeTableAsOnAmd64();
    void residuesAsTheExtendedEvaluation();
    void otherAnglesFarFromWholeNumbers();
};

// Every angle and size of the figures, both axes, byte for byte; the first differences are
// named so that a new processor's deviations can be read off.
void TestSinusTable::wholeTableAsOnAmd64()
{
    QFile file(QStringLiteral(ORVED_SINUS_TABLE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray amd64 = file.readAll();
    QCOMPARE(amd64.size(), kTableBytes);
    QCOMPARE(QCryptographicHash::hash(amd64, QCryptographicHash::Sha256).toHex(), QByteArray(kAmd64TableSha256));

    const QByteArray table = mappingTable();
    QStringList differences;
    qsizetype count = 0;
    for (qsizetype at = 0; at < kTableBytes; ++at) {
        if (table[at] != amd64[at] && count++ < 10)
            differences << describe(at, table, amd64);
    }
    QVERIFY2(count == 0,
             qPrintable(QStringLiteral("%1 bytes differ, first: %2").arg(count).arg(differences.join("; "))));
}

// Where the 80-bit format is the long double (amd64), each recorded residue is read back from
// sinl and cosl of the angle in radians rounded to a 64-bit significand, the evaluation the
// recorded table was made with; and the +-1 there are exact.
void TestSinusTable::residuesAsTheExtendedEvaluation()
{
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        QSKIP("the long double here is not the 80-bit extended format");
    } else {
        constexpr long double kDegree = 0.017453292519943295769236907684886127134428718885417L;
        for (int32_t angle = 0; angle <= kLargestFigureAngle; angle += 30) {
            const long double radians = static_cast<long double>(angle) * kDegree;
            const long double sine = std::sin(radians);
            const long double cosine = std::cos(radians);
            const int twiceSine = twiceExactSine(angle).value_or(3);
            const int twiceCosine = twiceExactCosine(angle).value_or(3);
            // Exactly one of the two is 0 or +-1/2; the other is +-1 or +-sqrt(3)/2.
            const bool sineDecides = twiceSine == 0 || twiceSine == 1 || twiceSine == -1;
            QVERIFY2(sineDecides != (twiceCosine == 0 || twiceCosine == 1 || twiceCosine == -1),
                     qPrintable(QString::number(angle)));
            const long double value = sineDecides ? sine : cosine;
            const long double exact = (sineDecides ? twiceSine : twiceCosine) / 2.0L;
            long double expected = (value - exact) * 0x1p65L;
            if (exact == 0)
                expected = angle == 0 ? 0 : (value > 0 ? 1 : -1);
            QVERIFY2(expected == std::trunc(expected), qPrintable(QString::number(angle)));
            QVERIFY2(extendedResidue(angle) == static_cast<int>(expected),
                     qPrintable(QStringLiteral("angle %1: recorded %2, evaluated %3")
                                    .arg(angle)
                                    .arg(extendedResidue(angle))
                                    .arg(static_cast<int>(expected))));
            if (twiceSine == 2 || twiceSine == -2)
                QVERIFY2(sine == twiceSine / 2.0L, qPrintable(QString::number(angle)));
            if (twiceCosine == 2 || twiceCosine == -2)
                QVERIFY2(cosine == twiceCosine / 2.0L, qPrintable(QString::number(angle)));
        }
    }
}

// Everywhere else the sine is irrational (the only rational sines of whole degrees are 0,
// +-1/2 and +-1), so no half-extent is a whole number; the nearest comes within 6.6e-5 of
// one (346 degrees, size 101; size 0 gives exactly 0 in any precision), while the double evaluation errs by less than
// 1e-12 and the 80-bit one by less still: both give the exact ceiling. Angles repeat every turn.
void TestSinusTable::otherAnglesFarFromWholeNumbers()
{
    double nearest = 1;
    for (int32_t angle = 0; angle < 360; ++angle) {
        const double radians = angle * 0.017453292519943295769236907684886127134428718885417;
        const std::pair<bool, double> axes[] = {{!twiceExactSine(angle), std::sin(radians)},
                                                {!twiceExactCosine(angle), std::cos(radians)}};
        for (const auto& [irrational, value] : axes) {
            for (int size = 1; irrational && size < kSizes; ++size) {
                const double half = value * size / 2;
                nearest = std::min(nearest, std::abs(half - std::round(half)));
            }
        }
    }
    QVERIFY2(nearest > 6e-5, qPrintable(QString::number(nearest)));
}

QTEST_APPLESS_MAIN(TestSinusTable)
#include "test_sinus_table.moc"
