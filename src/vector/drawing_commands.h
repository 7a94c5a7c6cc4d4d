// The two commands that make the picture from a drawing: an SVG file, or a line of text.
// Each asks the user through InterchangeUi, reads into its own buffers and changes the
// picture only when it has a whole new one, as an ordinary edit.
#pragma once

#include <QFont>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "files/interchange_ui.h"
#include "model/editor_state.h"
#include "path/stroke_picture.h"
#include "vector/drawing_picture.h"
#include "vector/drawing_reply.h"

namespace orved {

// What the text dialog gives back.
struct TextChoice {
    QString text;
    QFont font;
    int margin = kDefaultMargin;
};

enum class DrawingResult { Cancelled, Failed, Imported };

// Click of the SVG import button: the file, its strokes, its margin, the picture, and what
// making it changed in the drawing, as the ILDA import tells it. The picture is made once
// for each margin shown, never again after the choice.
DrawingResult importSvgPicture(Editor& ed, InterchangeUi& ui);

// The same after the file question: for a file chosen otherwise (dropped on the window).
DrawingResult importSvgFile(Editor& ed, InterchangeUi& ui, const std::string& name);

// Click of the text button: the text dialog, the picture.
DrawingResult importTextPicture(Editor& ed, InterchangeUi& ui);

}  // namespace orved
