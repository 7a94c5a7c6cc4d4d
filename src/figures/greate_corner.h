// The polygon figure: 1 to 12 corners on the ellipse of the two sizes, the edges filled
// over points 0..63 and the path expanded to 256 points forwards, back, forwards and back.
#pragma once

#include <cstdint>

#include "model/editor_state.h"

namespace orved {

// Places the corners, fills points 0..63 with the edges and sets Expand64.
void GreateCorner(EditorState& s);

// Sets Expand64 and fills points 0 .. n * (64 div n) with the edges between the corners.
void ArrayLines(EditorState& s, uint8_t n);

// Points start..finish from (x0, y0) toward (x1, y1) with a constant whole-number step per
// coordinate. With start not below finish only point start is written and the status label
// says so.
void BrezenLine(EditorState& s, uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t start, uint8_t finish);

// Clears Expand64 and expands points 0..63 to the whole path.
void Made64(EditorState& s);

}  // namespace orved
