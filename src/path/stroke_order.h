// The order and direction in which a picture visits its strokes, chosen so that the lit
// joins between them are short: nearest neighbour, then 2-opt and Or-opt moves
// until none shortens the loop or the work budget is spent. The same strokes always give
// the same order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orved {

// Where the beam enters and leaves a stroke in its own direction, in picture units.
struct StrokeEnds {
    double inX = 0;
    double inY = 0;
    double outX = 0;
    double outY = 0;
};

struct StrokeVisit {
    uint32_t stroke = 0;
    bool reversed = false;
    bool operator==(const StrokeVisit&) const = default;
};

// Join lengths examined at most while improving the order: a few tenths of a second at
// most, whatever the strokes.
inline constexpr long kStrokeOrderBudget = 20'000'000;
// Stroke ends examined at most by the nearest-neighbour walk that gives the first order;
// many strokes crowded into one small place would otherwise take minutes. Strokes it has
// not reached then follow in their source's order.
inline constexpr long kNearestNeighbourBudget = 50'000'000;

// Every stroke once; stroke 0 first and forwards, so the picture starts where its source does.
std::vector<StrokeVisit> orderStrokes(std::span<const StrokeEnds> strokes, long budget = kStrokeOrderBudget);

// The strokes as their source orders them.
std::vector<StrokeVisit> givenOrder(size_t strokeCount);

// Length of the join from the k-th visit to the next, round the loop.
double joinAfter(std::span<const StrokeEnds> strokes, std::span<const StrokeVisit> order, size_t k);

// Total length of the joins round the loop, the one back to the first stroke included.
double joinLength(std::span<const StrokeEnds> strokes, std::span<const StrokeVisit> order);

}  // namespace orved
