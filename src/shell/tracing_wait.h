// Waiting for a tracing picture that decodes in its child process: a busy cursor at once,
// and after a moment a small window whose button cancels the decode. The main window keeps
// repainting and the timers keep running meanwhile, but takes no input.
#pragma once

#include <QString>
#include <optional>

#include "files/tracing/tracing_picture.h"

class QWidget;

namespace orved {

// The picture stretched to the drawing surface, or the message why there is none; nullopt
// when the user cancelled.
std::optional<TracingPicture> waitForTracingPicture(QWidget* parent, const QString& path);

}  // namespace orved
