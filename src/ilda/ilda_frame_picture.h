// An ILDA frame made into a picture: its lit strokes, in picture units, go the way every
// picture's strokes go (path/stroke_loop.h); the frame's colours are the report's concern.
#pragma once

#include <span>
#include <vector>

#include "ilda/ilda_reader.h"
#include "ilda/ilda_strokes.h"
#include "model/editor_state.h"
#include "path/change_report.h"
#include "path/stroke_loop.h"

namespace orved {

struct IldaImportOptions {
    // Visit the strokes as the file orders them, where that order is intended.
    bool keepOrder = false;
};

// The frame's lit strokes in picture units.
LitStrokes ildaLitStrokes(const IldaStrokes& strokes);

// False when no point is lit; then x, y and the report are left as they were.
bool ildaFrameToPicture(std::span<const IldaPoint> frame, Points& x, Points& y, const IldaImportOptions& options = {},
                        ChangeReport* report = nullptr);

}  // namespace orved
