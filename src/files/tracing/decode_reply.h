// The answer of the decoding process on its standard output: a decoded picture or a
// message, in a small binary form that the editor checks in every length before use.
#pragma once

#include <QByteArray>
#include <QSize>

#include "files/tracing/tracing_picture.h"

namespace orved {

// Longest message the answer may carry, in bytes of UTF-8.
inline constexpr qsizetype kDecodeReplyMaxMessage = 4096;

// The answer for a picture (its image must be ARGB32 premultiplied) or for a failure.
QByteArray encodeDecodeReply(const TracingPicture& picture);

// Largest answer possible for an image of at most box pixels.
qsizetype decodeReplyLimit(QSize box);

// The picture in a whole answer whose image fits into box; a failure when the answer is
// incomplete, too long, or names sizes that do not agree with its length.
TracingPicture parseDecodeReply(const QByteArray& reply, QSize box);

}  // namespace orved
