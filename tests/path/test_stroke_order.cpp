// The order of strokes in a picture's loop: the shortest loop found where one is clear,
// every stroke once, the same order for the same strokes, within the work budget.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>

#include "path/stroke_order.h"

using namespace orved;

class TestStrokeOrder : public QObject {
    Q_OBJECT
private slots:
    void dotsOnACircleVisitedRound();
    void orderIsAPermutationAndRepeatable();
    void crowdedStrokesOrderedWithinBudget();
};

// Dots on a circle in shuffled order: a loop with no crossing joins goes round the circle,
// and the improvement must find that one.
void TestStrokeOrder::dotsOnACircleVisitedRound()
{
    constexpr int n = 60;
    std::vector<int> angle(n);
    std::iota(angle.begin(), angle.end(), 0);
    std::shuffle(angle.begin() + 1, angle.end(), std::mt19937(5));
    std::vector<StrokeEnds> dots;
    for (int a : angle) {
        const double t = 2 * M_PI * a / n;
        const double x = 127.5 + 100 * std::cos(t), y = 127.5 + 100 * std::sin(t);
        dots.push_back({x, y, x, y});
    }
    const std::vector<StrokeVisit> order = orderStrokes(dots);
    QCOMPARE(order.size(), size_t(n));
    const int direction = (angle[order[1].stroke] - angle[order[0].stroke] + n) % n;
    QVERIFY(direction == 1 || direction == n - 1);
    for (int k = 0; k < n; ++k)
        QCOMPARE((angle[order[(k + 1) % n].stroke] - angle[order[k].stroke] + n) % n, direction);
}

// Every stroke once, stroke 0 first and forwards, never longer than the file's loop, and
// the same answer for the same strokes, also when the budget runs out.
void TestStrokeOrder::orderIsAPermutationAndRepeatable()
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> at(0, 255);
    for (int count : {1, 2, 3, 7, 300}) {
        std::vector<StrokeEnds> strokes(static_cast<size_t>(count));
        for (StrokeEnds& s : strokes)
            s = {at(rng), at(rng), at(rng), at(rng)};
        for (long budget : {kStrokeOrderBudget, 1000L}) {
            const std::vector<StrokeVisit> order = orderStrokes(strokes, budget);
            QCOMPARE(orderStrokes(strokes, budget), order);
            QCOMPARE(order.size(), strokes.size());
            QCOMPARE(order[0], (StrokeVisit{0, false}));
            std::vector<uint32_t> seen;
            for (const StrokeVisit& v : order)
                seen.push_back(v.stroke);
            std::sort(seen.begin(), seen.end());
            for (int k = 0; k < count; ++k)
                QCOMPARE(seen[static_cast<size_t>(k)], uint32_t(k));
            QVERIFY(joinLength(strokes, order) <= joinLength(strokes, givenOrder(strokes.size())) + 1e-9);
        }
    }
}

// Eighty thousand strokes in one grid cell, where the nearest-neighbour walk once took
// a minute: the walk stops at its budget and every stroke is still visited once.
void TestStrokeOrder::crowdedStrokesOrderedWithinBudget()
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> at(0, 4);
    std::vector<StrokeEnds> strokes(80000);
    for (StrokeEnds& s : strokes) {
        const double x = at(rng), y = at(rng);
        s = {x, y, x + 0.01, y + 0.01};
    }
    const std::vector<StrokeVisit> order = orderStrokes(strokes);
    QCOMPARE(order.size(), strokes.size());
    QCOMPARE(order[0], (StrokeVisit{0, false}));
    std::vector<char> seen(strokes.size(), 0);
    for (const StrokeVisit& v : order)
        QVERIFY(!std::exchange(seen[v.stroke], 1));
    QVERIFY(joinLength(strokes, order) <= joinLength(strokes, givenOrder(strokes.size())) + 1e-9);
}

QTEST_APPLESS_MAIN(TestStrokeOrder)
#include "test_stroke_order.moc"
