// The one routine that draws what the editor shows of the picture: grid, frame, path,
// markers and area rectangle on the 512 x 512 drawing surface, and the path at true size
// on the preview over its coloured background.
#pragma once

#include <QImage>

#include "model/editor_state.h"
#include "model/surface.h"

namespace orved {

inline constexpr int kPreviewSize = 256;
// The preview image starts one column left of the preview, where the background's
// left outline lies.
inline constexpr int kPreviewImageWidth = kPreviewSize + 1;

struct Surfaces {
    QImage draw{kSurfaceSize, kSurfaceSize, QImage::Format_RGB32};
    QImage view{kPreviewImageWidth, kPreviewSize, QImage::Format_RGB32};
};

struct SceneColors {
    QRgb window = 0xF0F0F0;     // the window's background colour
    QRgb shapeFill = 0x000000;  // fill of the preview background
};

// Redraw::Restore puts the backgrounds back first; Redraw::Over draws over the images.
// tracing is the tracing picture, already 512 x 512, or null when it is not shown.
void FullReturn(Redraw mode, const EditorState& s, const SceneColors& colors, const QImage* tracing, Surfaces& out);

// Colour of preview pixel (x, y), x in 0..255.
inline QRgb previewPixel(const Surfaces& s, int x, int y)
{
    return s.view.pixel(x + 1, y) & 0xFFFFFF;
}

}  // namespace orved
