// Waiting for a tracing picture or a drawing that decodes in its child process: a busy cursor at once,
// and after a moment a small window whose button cancels the decode. The main window keeps
// repainting and the timers keep running meanwhile, but takes no input.
#pragma once

#include <QString>
#include <optional>

#include "files/tracing/tracing_picture.h"
#include "vector/drawing_reply.h"

class QWidget;

namespace orved {

// The picture stretched to the drawing surface, or the message why there is none; nullopt
// when the user cancelled.
std::optional<TracingPicture> waitForTracingPicture(QWidget* parent, const QString& path);

// An SVG drawing's bytes made into strokes; nullopt when the user cancelled.
std::optional<DrawingStrokes> waitForDrawing(QWidget* parent, const QByteArray& svg);

}  // namespace orved
