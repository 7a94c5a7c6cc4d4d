// A drawing's outlines made into the 256-point picture: curves flattened finely into
// strokes, fitted into the picture's square, then joined into one loop as every picture's strokes are.
#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "path/stroke_picture.h"
#include "vector/drawing_problem.h"
#include "vector/path_recorder.h"

namespace orved {

// Curves are flattened to within this share of the drawing's larger side: a tenth of
// a picture unit when the drawing fills the square.
inline constexpr double kFlatness = 0.1 / 255;

// The size text is laid out at unless the user chose another: large enough that hinting
// does not bend the outlines.
inline constexpr int kTextPointSize = 48;

// The longest line of text the text dialog takes; 256 points cannot draw more letters than
// that anyway.
inline constexpr int kMaxTextLength = 256;

// The outlines as strokes, in the outlines' own units. Every subpath is one stroke;
// filled outlines are closed; what lies outside their clips is cut away, and a drawing with
// more corners than a picture carries is simplified as a whole (cornersSimplified: how many
// it gave up). TooComplex when the flattened lines would pass kMaxStrokeVertices.
DrawingProblem outlinesToStrokes(const std::vector<Outline>& outlines, Strokes& strokes,
                                 int* cornersSimplified = nullptr);

// The whole way from outlines to the picture, with margin free picture units on every
// side. fit, when given, tells how the drawing was placed; report, what that changed.
DrawingProblem drawingToPicture(const std::vector<Outline>& outlines, int margin, Points& x, Points& y,
                                StrokeFit* fit = nullptr, ChangeReport* report = nullptr);

// The picture a drawing's strokes make with that margin, and what making it changed.
struct DrawingPicture {
    Points x{};
    Points y{};
    ChangeReport report;
};

// The same way as drawingToPicture, from strokes that outlinesToStrokes made.
DrawingProblem strokesToDrawingPicture(Strokes strokes, int margin, DrawingPicture& picture);

// The outline of a line of text in that font, as Qt lays the glyphs out.
std::vector<Outline> textOutlines(const QString& text, const QFont& font);

// A line of text made into the picture; NoText when it has nothing to draw.
DrawingProblem textToPicture(const QString& text, const QFont& font, int margin, Points& x, Points& y,
                             StrokeFit* fit = nullptr, ChangeReport* report = nullptr);

}  // namespace orved
