// The question before an ILDA import: which frame (the first one with lit points offered,
// a small preview of the one chosen) and whether its strokes keep the file's order.
#pragma once

#include <QImage>
#include <functional>
#include <optional>

class QWidget;

namespace orved {

struct IldaFrameQuestion {
    int frameCount = 1;
    int proposed = 1;  // 1..frameCount
    // Frame 1..frameCount as the import would make it; a null image when nothing is lit.
    std::function<QImage(int frame, bool keepOrder)> preview;
};

struct IldaFrameAnswer {
    int frame = 1;
    bool keepOrder = false;
};

// The real dialog; nullopt when cancelled.
std::optional<IldaFrameAnswer> askIldaFrameDialog(QWidget* parent, const IldaFrameQuestion& question);

}  // namespace orved
