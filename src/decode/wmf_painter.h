// The drawing calls that libwmf's player makes, painting with QPainter onto an image.
#pragma once

#include <QPainter>
#include <QString>
#include <QTransform>
#include <memory>
#include <unordered_map>

// libwmf's handle; its headers define short type macros (U16, U32...) that must come after
// every Qt header, so only the .cpp files include them, last.
struct _wmfAPI;
typedef struct _wmfAPI wmfAPI;

namespace orved {

// What the drawing calls paint on; api->device_data points to it while the player runs.
// The player's object table is not to be trusted: a metafile can delete a selected object and
// fill its slot with another kind, so a pointer read from a slot may be anything. Bitmaps and
// face names are therefore only taken from the canvas's own records, matched by value.
struct WmfFontRecord {
    const char* namePointer = nullptr;  // the face-name pointer when announced; compared, never read again
    QString name;                       // the face name, copied while it was the player's own
};

struct WmfCanvas {
    QPainter* painter = nullptr;  // null while scanning
    QTransform toImage;           // the player's device coordinates to image pixels
    // Bitmaps read for the player, by address, freed with the canvas.
    std::unordered_map<const void*, std::unique_ptr<QImage>> bitmaps;
    // Fonts the player announced, the latest per slot.
    std::unordered_map<const void*, WmfFontRecord> fonts;

    // The bitmap a brush's pointer names, if it is one of ours.
    const QImage* bitmapAt(const void* data) const;
    // The face name of the font in a slot, if the slot still holds the font announced there.
    QString faceNameOf(const void* font, const char* namePointer) const;
};

// Device-layer set-up passed to wmf_lite_create: installs the drawing calls and the font
// functions the player needs.
void installWmfPainter(wmfAPI* api);

}  // namespace orved
