// An ILDA frame made into a picture: its lit strokes visited in a short order (or the
// file's), joined into one loop, taken point for point when they are exactly 256 points on
// the byte grid and resampled to 256 with their corners otherwise.
#pragma once

#include <span>
#include <vector>

#include "ilda/ilda_import_report.h"
#include "ilda/ilda_reader.h"
#include "ilda/ilda_resample.h"
#include "ilda/ilda_strokes.h"
#include "ilda/stroke_order.h"
#include "model/editor_state.h"

namespace orved {

struct IldaImportOptions {
    // Visit the strokes as the file orders them, where that order is intended.
    bool keepOrder = false;
};

// A join shorter than this (in picture units) draws nothing one could see.
inline constexpr double kVisibleJoin = 0.5;

// The lit loop in that order from the frame's first lit point, dwell collapsed; the dark
// moves of the file (the joins) are jumps.
std::vector<PathVertex> ildaLoopPath(const IldaStrokes& strokes, const std::vector<StrokeVisit>& order);

// False when no point is lit; then x, y and the report are left as they were.
bool ildaFrameToPicture(std::span<const IldaPoint> frame, Points& x, Points& y, const IldaImportOptions& options = {},
                        IldaImportReport* report = nullptr);

}  // namespace orved
