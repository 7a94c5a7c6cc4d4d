// How the editor and its decoding process (orved-decode) talk, defined once for both sides:
// the arguments of a request and the exit statuses. The file's bytes go down standard input
// and the answer comes back on standard output (decode_reply.h, drawing_reply.h).
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace orved {

// How a decoded picture is brought to the size asked for.
enum class TracingFit {
    Stretch,     // fills it exactly, the aspect ratio not kept (the drawing surface)
    KeepAspect,  // fits inside it with the aspect ratio kept (the dialog's preview)
};

// The process's exit statuses besides 0 (the answer was written).
inline constexpr int kDecodeExitNoAnswer = 1;  // the answer could not be written
inline constexpr int kDecodeExitUsage = 2;     // the arguments are not a request
inline constexpr int kDecodeExitNoMemory = 3;  // an allocation failed

// A tracing picture to decode: its extension, and the largest image the answer may hold.
struct PictureRequest {
    QString extension;
    QSize size;
    TracingFit fit = TracingFit::Stretch;
};

// The arguments of a picture request: EXTENSION WIDTH HEIGHT stretch|fit.
QStringList pictureRequestArguments(const PictureRequest& request);
// The arguments of a drawing request: drawing.
QStringList drawingRequestArguments();

// What the process was asked (the arguments after the program's name).
struct DecodeRequest {
    bool drawing = false;
    PictureRequest picture;  // when !drawing
};

// The request these arguments make; nullopt when they make none, or ask for an image
// larger than maxSide on a side.
std::optional<DecodeRequest> parseDecodeRequest(const QStringList& arguments, int maxSide);

}  // namespace orved
