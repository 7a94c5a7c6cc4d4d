// The drawing calls that libwmf's player makes, painting with QPainter onto an image.
#pragma once

#include <QPainter>
#include <QTransform>
#include <libwmf/api.h>
#include <memory>
#include <vector>

namespace orved {

// What the drawing calls paint on; api->device_data points to it while the player runs.
struct WmfCanvas {
    QPainter* painter = nullptr; // null while scanning
    QTransform toImage; // the player's device coordinates to image pixels
    std::vector<std::unique_ptr<QImage>> bitmaps; // bitmaps read for the player, freed with the canvas
};

// Device-layer set-up passed to wmf_lite_create: installs the drawing calls and the font
// functions the player needs.
void InstallWmfPainter(wmfAPI* api);

} // namespace orved
