// The drawing calls that libwmf's player makes, painting with QPainter onto an image.
#pragma once

#include <QPainter>
#include <QTransform>
#include <memory>
#include <vector>

// libwmf's handle; its headers define short type macros (U16, U32...) that must come after
// every Qt header, so only the .cpp files include them, last.
struct _wmfAPI;
typedef struct _wmfAPI wmfAPI;

namespace orved {

// What the drawing calls paint on; api->device_data points to it while the player runs.
struct WmfCanvas {
    QPainter* painter = nullptr;                   // null while scanning
    QTransform toImage;                            // the player's device coordinates to image pixels
    std::vector<std::unique_ptr<QImage>> bitmaps;  // bitmaps read for the player, freed with the canvas
};

// Device-layer set-up passed to wmf_lite_create: installs the drawing calls and the font
// functions the player needs.
void InstallWmfPainter(wmfAPI* api);

}  // namespace orved
