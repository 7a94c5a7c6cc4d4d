// The request's arguments, written by the editor and read by the decoding process.
#include "files/tracing/decode_protocol.h"

namespace orved {

namespace {

// Both the argument writers and the parser use these words, so the two sides spell them alike.
const QString kDrawing = QStringLiteral("drawing");
const QString kStretch = QStringLiteral("stretch");
const QString kFit = QStringLiteral("fit");

// A side of 1..maxSide written in decimal digits only, or 0.
int sideOf(const QString& text, int maxSide)
{
    bool ok = false;
    const int side = text.toInt(&ok);
    // A text toInt cannot read, or a value outside 1..maxSide, gives 0. For example, with maxSide
    // 4096, "5000" gives 0, and the parser then rejects the request.
    return ok && side >= 1 && side <= maxSide ? side : 0;
}

}  // namespace

QStringList pictureRequestArguments(const PictureRequest& request)
{
    // Four arguments: the extension, the width, the height, then "stretch" or "fit". KeepAspect is
    // written as "fit".
    return {request.extension, QString::number(request.size.width()), QString::number(request.size.height()),
            request.fit == TracingFit::Stretch ? kStretch : kFit};
}

QStringList drawingRequestArguments()
{
    return {kDrawing};
}

std::optional<DecodeRequest> parseDecodeRequest(const QStringList& arguments, int maxSide)
{
    // Exactly the one argument "drawing" is a drawing request. Any other list must have four
    // arguments with a known fit word.
    if (arguments == drawingRequestArguments())
        return DecodeRequest{true, {}};
    if (arguments.size() != 4 || (arguments[3] != kStretch && arguments[3] != kFit))
        return std::nullopt;
    // Either side coming back as 0 rejects the whole request.
    const QSize size(sideOf(arguments[1], maxSide), sideOf(arguments[2], maxSide));
    if (size.width() == 0 || size.height() == 0)
        return std::nullopt;
    // The fit word was checked above, so anything but "stretch" here is "fit", which means
    // KeepAspect.
    return DecodeRequest{false,
                         {arguments[0], size, arguments[3] == kStretch ? TracingFit::Stretch : TracingFit::KeepAspect}};
}

}  // namespace orved
