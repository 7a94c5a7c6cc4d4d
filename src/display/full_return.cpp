// Drawing of the surface and the preview.
#include "display/full_return.h"

#include <QPainter>
#include <cstring>
#include <vector>

#include "display/canvas.h"

namespace orved {

namespace {

// Colours without alpha: Canvas adds the opaque alpha when it fills or draws, and the row copies
// below add it themselves.
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kLime = 0x00FF00;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kCream = 0xFFFBF0;
constexpr QRgb kBlack = 0x000000;

// Centre lines at (w - 2) / 2 plus one line every 16 pixels; a width-1 pen leaves out the end
// pixel, so each line covers 0..w-3 (for w = 512 the centre is 255).
void drawGrid(Canvas& c, int w, int h)
{
    c.setPen(kGrey);
    const int cy = (h - 2) / 2;
    const int cx = (w - 2) / 2;
    c.moveTo(0, cy);
    c.lineTo(w - 2, cy);
    c.moveTo(cx, 0);
    c.lineTo(cx, h - 2);
    for (int y = 16; y < h; y += 16) {
        c.moveTo(0, y);
        c.lineTo(w - 2, y);
    }
    for (int x = 16; x < w; x += 16) {
        c.moveTo(x, 0);
        c.lineTo(x, h - 2);
    }
}

// The same pixels as filling with the window colour and then drawing the grid, written in
// one pass: each row is copied from one of two prepared rows (the redraw runs on every mouse
// move of a drag, and a copy is much faster than pixel-by-pixel filling).
void fillWithGrid(Canvas& c, int w, int h, QRgb window)
{
    const QRgb bg = window | 0xFF000000u;
    const QRgb grey = kGrey | 0xFF000000u;
    const int cy = (h - 2) / 2;
    const int cx = (w - 2) / 2;
    std::vector<QRgb> lineRow(w, bg);
    std::fill(lineRow.begin(), lineRow.begin() + (w - 2), grey);  // a horizontal line covers 0..w-3
    std::vector<QRgb> crossRow(w, bg);
    crossRow[cx] = grey;
    for (int x = 16; x < w; x += 16)
        crossRow[x] = grey;
    std::vector<QRgb> plainRow(w, bg);
    const size_t bytes = sizeof(QRgb) * w;
    for (int y = 0; y < h; ++y) {
        // Matches drawGrid: the centre row, then rows 16, 32, and so on.
        const bool line = y == cy || (y % 16 == 0 && y > 0);
        // Rows h-2 and h-1 lie below the end of the vertical lines, so they get the plain row.
        const QRgb* from = line ? lineRow.data() : y <= h - 3 ? crossRow.data() : plainRow.data();
        std::memcpy(c.row(y), from, bytes);  // vertical lines cover rows 0..h-3
    }
}

// Two squares offset by one pixel drawn with the width-2 pen, which covers each pixel and the one
// above-left; together they make a two-pixel white border along every edge of a w x w surface.
void drawFrame(Canvas& c, int w)
{
    c.setPen(kWhite, 2);
    c.moveTo(0, 0);
    c.lineTo(0, w - 2);
    c.lineTo(w - 2, w - 2);
    c.lineTo(w - 2, 0);
    c.lineTo(0, 0);
    c.moveTo(1, 1);
    c.lineTo(1, w - 1);
    c.lineTo(w - 1, w - 1);
    c.lineTo(w - 1, 1);
    c.lineTo(1, 1);
}

void drawPath(Canvas& c, const EditorState& s)
{
    // With the 128 button down only the first 128 points are drawn, and the path is not closed
    // back to the start.
    const int n = s.SpeedButton128Down ? 128 : 256;
    c.setPen(s.AreaMode ? kYellow : kBlue);
    // Point coordinates 0..255 are doubled onto the 512-pixel surface.
    const int x0 = 2 * s.PointX[0];
    const int y0 = 2 * s.PointY[0];
    c.moveTo(x0, y0);
    c.setBrush(kLime);
    // fillRect leaves out right and bottom, so the start marker is 8 x 8 (x0-4..x0+3) and each
    // point marker 4 x 4.
    c.fillRect(x0 - 4, y0 - 4, x0 + 4, y0 + 4);
    c.setBrush(s.AreaMode ? kWhite : kRed);
    for (int i = 1; i < n; ++i) {
        const int x = 2 * s.PointX[i];
        const int y = 2 * s.PointY[i];
        c.lineTo(x, y);
        c.fillRect(x - 2, y - 2, x + 2, y + 2);
    }
    const int xe = 2 * s.PointX[n - 1];
    const int ye = 2 * s.PointY[n - 1];
    // The yellow end marker is drawn over the small marker of the last point.
    c.setBrush(kYellow);
    c.fillRect(xe - 4, ye - 4, xe + 4, ye + 4);
    // lineTo runs from the last point, the current position.
    if (!s.SpeedButton128Down)
        c.lineTo(x0, y0);
}

void drawAreaRect(Canvas& c, const EditorState& s)
{
    // The dotted pen alternates cream and the brush colour, so the rectangle shows cream and black
    // dots.
    c.setPen(kCream, 1, Canvas::PenStyle::Dotted);
    c.setBrush(kBlack);
    c.moveTo(2 * s.AreaLeft, 2 * s.AreaTop);
    c.lineTo(2 * s.AreaRight, 2 * s.AreaTop);
    c.lineTo(2 * s.AreaRight, 2 * s.AreaBottom);
    c.lineTo(2 * s.AreaLeft, 2 * s.AreaBottom);
    c.lineTo(2 * s.AreaLeft, 2 * s.AreaTop);
}

void drawPreviewBackground(Surfaces& out, const SceneColors& colors)
{
    // Image column 0 is preview column -1: the background covers preview columns -1..254,
    // outlined in white; preview column 255 shows the window colour.
    const QRgb white = kWhite | 0xFF000000u;
    const int w = out.view.width();
    std::vector<QRgb> edgeRow(w, white);
    // The last image column is preview column 255 and keeps the window colour.
    edgeRow[w - 1] = colors.window | 0xFF000000u;
    std::vector<QRgb> innerRow(w, colors.shapeFill | 0xFF000000u);
    innerRow[0] = white;
    innerRow[w - 2] = white;
    innerRow[w - 1] = colors.window | 0xFF000000u;
    Canvas v(out.view);
    const size_t bytes = sizeof(QRgb) * w;
    for (int y = 0; y < kPreviewSize; ++y)
        std::memcpy(v.row(y), (y == 0 || y == kPreviewSize - 1) ? edgeRow.data() : innerRow.data(), bytes);
}

void drawPreviewPath(Surfaces& out, const EditorState& s)
{
    // With origin (1, 0), preview column x lands in image column x + 1, as previewPixel reads it;
    // the clip keeps the wide pen, which reaches up and left, off the outline column.
    Canvas v(out.view, QPoint(1, 0));
    v.setClip(QRect(0, 0, kPreviewSize, kPreviewSize));
    v.setPen(kLime, 2);
    v.moveTo(s.PointX[0], s.PointY[0]);
    for (int i = 1; i < kPointCount; ++i)
        v.lineTo(s.PointX[i], s.PointY[i]);
    // The preview always closes the loop over all points, unlike drawPath with the 128 button
    // down.
    v.lineTo(s.PointX[0], s.PointY[0]);
}

}  // namespace

// Restore rebuilds the background (grid or plain fill, then the tracing scaled onto it); Over
// keeps what is already in both images and, with the grid button down, draws only the grid lines
// anew before the frame, path and rectangle.
void FullReturn(Redraw mode, const EditorState& s, const SceneColors& colors, const QImage* tracing, Surfaces& out)
{
    const int w = out.draw.width();
    const int h = out.draw.height();
    Canvas c(out.draw);
    if (mode == Redraw::Restore) {
        if (s.SpeedButtonWebDown)
            fillWithGrid(c, w, h, colors.window);
        else
            c.fillAll(colors.window);
        if (tracing && !tracing->isNull()) {
            QPainter p(&out.draw);
            p.drawImage(QRect(0, 0, w, h), *tracing);
        }
    } else if (s.SpeedButtonWebDown) {
        drawGrid(c, w, h);
    }
    drawFrame(c, w);
    drawPath(c, s);
    if (s.AreaMode)
        drawAreaRect(c, s);
    if (mode == Redraw::Restore)
        drawPreviewBackground(out, colors);
    drawPreviewPath(out, s);
}

}  // namespace orved
