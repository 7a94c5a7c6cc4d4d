// Layout: magic "ORVDEC1\n", u32 kind; an image: u32 width, height, picture width, picture
// height, then width * height ARGB32 premultiplied pixels, row after row; a message: u32
// length, then that many bytes of UTF-8. Numbers are little-endian.
#include "files/tracing/decode_reply.h"

#include <QtEndian>
#include <cstring>

namespace orved {

namespace {

constexpr char kMagic[8] = {'O', 'R', 'V', 'D', 'E', 'C', '1', '\n'};
constexpr quint32 kKindImage = 1;
constexpr quint32 kKindMessage = 2;
// The image header is 28 bytes (8 of magic, then kind, width, height, picture width and picture
// height at 4 each), and the message header is 16 bytes (magic, kind and length).
constexpr qsizetype kImageHeader = sizeof(kMagic) + 5 * 4;
constexpr qsizetype kMessageHeader = sizeof(kMagic) + 2 * 4;
// A picture's own size is reported, not used; anything past this is nonsense.
constexpr quint32 kMaxReportedSide = 1u << 24;

void put32(QByteArray& out, quint32 v)
{
    // The value is stored little-endian whatever the host's byte order, so the child and the
    // editor agree on the layout.
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

quint32 get32(const QByteArray& in, qsizetype at)
{
    return qFromLittleEndian<quint32>(in.constData() + at);
}

TracingPicture badReply()
{
    return TracingPicture::failure(
        QStringLiteral("Не удалось прочитать картинку: программа разбора дала неверный ответ"));
}

}  // namespace

QByteArray encodeDecodeReply(const TracingPicture& picture)
{
    QByteArray out(kMagic, sizeof(kMagic));
    if (!picture.ok()) {
        // The message is cut to kDecodeReplyMaxMessage bytes because parseDecodeReply rejects any
        // longer length.
        const QByteArray text = picture.error.toUtf8().left(kDecodeReplyMaxMessage);
        put32(out, kKindMessage);
        put32(out, static_cast<quint32>(text.size()));
        return out + text;
    }
    const QImage& image = picture.image;
    put32(out, kKindImage);
    put32(out, static_cast<quint32>(image.width()));
    put32(out, static_cast<quint32>(image.height()));
    // A negative reported size is sent as 0, since casting it straight to quint32 would wrap to a
    // huge number that the parser rejects as nonsense.
    put32(out, static_cast<quint32>(qMax(0, picture.pixelSize.width())));
    put32(out, static_cast<quint32>(qMax(0, picture.pixelSize.height())));
    // Only width * 4 bytes of each scan line go out, so the body is exactly width * height * 4
    // bytes, as the parser demands.
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    out.reserve(out.size() + rowBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
    return out;
}

// This is the larger of a full image reply and the longest message reply. For a 100 × 50 box it is
// 28 + 20000 = 20028 bytes, against 16 + 4096 = 4112 for a message.
qsizetype decodeReplyLimit(QSize box)
{
    return qMax(kImageHeader + qsizetype(box.width()) * box.height() * 4, kMessageHeader + kDecodeReplyMaxMessage);
}

TracingPicture parseDecodeReply(const QByteArray& reply, QSize box)
{
    // The message header is the shorter of the two, so this check makes the kind and the word
    // after it readable before the kind is known.
    if (reply.size() < kMessageHeader || std::memcmp(reply.constData(), kMagic, sizeof(kMagic)) != 0)
        return badReply();
    const quint32 kind = get32(reply, sizeof(kMagic));
    if (kind == kKindMessage) {
        const quint32 length = get32(reply, sizeof(kMagic) + 4);
        // The length must match the remaining bytes exactly, and an empty message is refused.
        if (length > kDecodeReplyMaxMessage || reply.size() != kMessageHeader + qsizetype(length) || length == 0)
            return badReply();
        return TracingPicture::failure(QString::fromUtf8(reply.constData() + kMessageHeader, length));
    }
    if (kind != kKindImage || reply.size() < kImageHeader)
        return badReply();
    const quint32 width = get32(reply, sizeof(kMagic) + 4);
    const quint32 height = get32(reply, sizeof(kMagic) + 8);
    const quint32 pictureWidth = get32(reply, sizeof(kMagic) + 12);
    const quint32 pictureHeight = get32(reply, sizeof(kMagic) + 16);
    // The sides must be at least 1 and fit the box the caller asked for, so the pixel data can
    // never exceed what decodeReplyLimit allowed.
    if (width == 0 || height == 0 || width > quint32(box.width()) || height > quint32(box.height()) ||
        pictureWidth > kMaxReportedSide || pictureHeight > kMaxReportedSide)
        return badReply();
    const qsizetype rowBytes = qsizetype(width) * 4;
    // The total length must be exact. For a 3 × 2 image, that is 28 + 12 * 2 = 52 bytes.
    if (reply.size() != kImageHeader + rowBytes * qsizetype(height))
        return badReply();
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // QImage gives a null image when its buffer cannot be allocated.
    if (image.isNull())
        return TracingPicture::failure(QStringLiteral("Для картинки не хватило памяти"));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), reply.constData() + kImageHeader + rowBytes * y, size_t(rowBytes));
    // The reported picture size is passed through unchanged; the image itself holds the decoded
    // pixels.
    return {image, QSize(int(pictureWidth), int(pictureHeight)), QString()};
}

}  // namespace orved
