// The drawing reader that the core's picture reading is handed: an SVG file read here, made
// into strokes by the decoding process, then into the picture, its failures worded for the user.
#pragma once

#include "files/picture_encoders.h"

namespace orved {

// The language of the failures: the editor's boxes speak Russian, ovptool English.
enum class DrawingWords { Russian, English };

class ChildDrawingReader : public DrawingReader {
public:
    explicit ChildDrawingReader(DrawingWords words) : m_words(words) {}

    // Waits for the decoding process in a local event loop: a Qt application must exist.
    DrawingRead readDrawing(const std::string& path, int margin) const override;

private:
    DrawingWords m_words;
};

}  // namespace orved
