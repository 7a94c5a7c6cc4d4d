// The two commands that make the picture from a drawing: an SVG file, or a line of text.
// Each asks the user through DrawingUi, reads into its own buffers and changes the picture
// only when it has a whole new one, as an ordinary edit.
#pragma once

#include <QFont>
#include <QString>
#include <optional>
#include <string>
#include <vector>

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

class DrawingUi {
public:
    virtual ~DrawingUi() = default;
    // The SVG open dialog: the chosen file, or nullopt when cancelled.
    virtual std::optional<std::string> askSvgFile() = 0;
    // The file's bytes made into strokes away from the editor (the decoding process, its
    // limits and a way to cancel): the strokes or why there are none, or nullopt when the
    // user cancelled.
    virtual std::optional<DrawingStrokes> decodeSvg(const QByteArray& svg) = 0;
    // The drawing shown as the picture it makes, with the margin to choose: the picture
    // made with the chosen margin, or nullopt when cancelled.
    virtual std::optional<DrawingPicture> askSvgMargin(const Strokes& drawing) = 0;
    // The text dialog: the text, its font and the margin, or nullopt when cancelled.
    virtual std::optional<TextChoice> askText() = 0;
    // Error box with OK.
    virtual void showError(const std::string& text) = 0;
    // Information box with OK.
    virtual void showInformation(const std::string& title, const std::string& text) = 0;
};

enum class DrawingResult { Cancelled, Failed, Imported };

// Click of the SVG import button: the file, its strokes, its margin, the picture, and what
// making it changed in the drawing, as the ILDA import tells it. The picture is made once
// for each margin shown, never again after the choice.
DrawingResult importSvgPicture(Editor& ed, DrawingUi& ui);

// Click of the text button: the text dialog, the picture.
DrawingResult importTextPicture(Editor& ed, DrawingUi& ui);

}  // namespace orved
