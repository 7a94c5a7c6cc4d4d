// Bitmap, icon, PNG and GIF decoding with Qt's readers.
#include "decode/raster_decoder.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

namespace orved {

namespace {

// Qt's readers refuse images needing more memory than this (in megabytes).
constexpr int kReaderAllocationLimitMb = 256;

void limitReaders()
{
    QImageReader::setAllocationLimit(kReaderAllocationLimitMb);
}

// A little-endian 32-bit value from four bytes; the top byte is widened first so that shifting it
// by 24 does not go through a signed int.
uint32_t le32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The size a bitmap's header claims, read before Qt's reader sees it: that reader refuses
// very large sizes without saying why.
QSize claimedBmpSize(const QByteArray& data)
{
    // Twenty-six bytes reach the end of the height field, which sits at offset 22 just after the
    // 14-byte file header and the width.
    if (data.size() < 26 || !data.startsWith("BM"))
        return {};
    const auto* d = reinterpret_cast<const unsigned char*>(data.constData());
    const uint32_t infoSize = le32(d + 14);
    // A 12-byte core header holds 16-bit width and height at offsets 18 and 20; larger headers
    // hold signed 32-bit ones at 18 and 22.
    if (infoSize == 12)
        return QSize(d[18] | (d[19] << 8), d[20] | (d[21] << 8));
    // Top-down bitmaps store a negative height, so both sides are taken as absolute values;
    // widening to 64 bits lets the absolute value of the smallest int32 exist, and the clamp
    // brings it back into int.
    const int64_t w = static_cast<int32_t>(le32(d + 18));
    const int64_t h = static_cast<int32_t>(le32(d + 22));
    return QSize(static_cast<int>(std::min<int64_t>(std::abs(w), INT32_MAX)),
                 static_cast<int>(std::min<int64_t>(std::abs(h), INT32_MAX)));
}

TracingPicture tooLarge(QSize s)
{
    return TracingPicture::failure(
        QStringLiteral("Картинка слишком велика (%1 × %2 точек)").arg(s.width()).arg(s.height()));
}

TracingPicture notValid(const QByteArray& format, const QString& reason = QString())
{
    QString message = QStringLiteral("Файл не является картинкой %1").arg(QString::fromLatin1(format.toUpper()));
    if (!reason.isEmpty())
        message += QStringLiteral(" (%1)").arg(reason);
    return TracingPicture::failure(message);
}

qint64 area(QSize s)
{
    // Invalid sizes count as area 0, so they never trip a size limit by themselves.
    return s.isValid() ? static_cast<qint64>(s.width()) * s.height() : 0;
}

}  // namespace

TracingPicture decodeRaster(const QByteArray& data, const QByteArray& format)
{
    // The allocation limit is process-wide, so it is set again before every read.
    limitReaders();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Only the named format's handler reads the data; content of another format fails canRead
    // instead of reaching a different reader.
    reader.setAutoDetectImageFormat(false);
    if (format == "bmp") {
        const QSize claimed = claimedBmpSize(data);
        // A bitmap is measured from its own header first, so that a huge one gets the size message
        // rather than the reader's silent refusal.
        if (area(claimed) > kMaxTracingPixels)
            return tooLarge(claimed);
    }
    if (!reader.canRead())
        return notValid(format);

    // The size comes from the header: refuse huge pictures before their pixels are allocated.
    // Icons hold several sizes; the frames of an animated GIF share one, and the first is taken.
    const bool pickLargest = format == "ico";
    int best = 0;
    QSize bestSize = reader.size();
    // The scan runs only for icons and stops once a jump fails; with 16×16, 32×32 and 48×48
    // entries, best ends as 2 and bestSize as 48×48, area 2304.
    for (int i = 1; pickLargest && i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QSize s = reader.size();
        if (area(s) > area(bestSize)) {
            best = i;
            bestSize = s;
        }
    }
    // Each side is also held to 65535 even when the area fits, so 100000 × 1 is refused.
    if (area(bestSize) > kMaxTracingPixels || bestSize.width() > 65535 || bestSize.height() > 65535)
        return tooLarge(bestSize);
    // The scan leaves the reader on the last image it reached, so it jumps back to the chosen one
    // before reading.
    if (pickLargest && reader.imageCount() > 1)
        reader.jumpToImage(best);

    QImage image = reader.read();
    if (image.isNull())
        return notValid(format, reader.errorString());
    return {image, image.size(), QString()};
}

QImage decodeDib(const unsigned char* dib, long length)
{
    // Sixteen bytes are the least that hold the bit count, which lies at offset 14 in an info
    // header.
    if (!dib || length < 16)
        return {};
    const uint32_t headerSize = le32(dib);
    if (headerSize < 12 || headerSize > static_cast<uint32_t>(length))
        return {};
    const bool core = headerSize == 12;
    // Header sizes from 13 to 39 are refused; 40 and above are read with the info-header layout.
    if (!core && headerSize < 40)
        return {};
    const int64_t width = core ? (dib[4] | (dib[5] << 8)) : static_cast<int32_t>(le32(dib + 4));
    const int64_t height = core ? (dib[6] | (dib[7] << 8)) : static_cast<int32_t>(le32(dib + 8));
    const unsigned bits = core ? (dib[10] | (dib[11] << 8)) : (dib[14] | (dib[15] << 8));
    // A negative height is a top-down bitmap and passes; a negative or zero width does not, and
    // the area is computed in 64 bits.
    if (width <= 0 || height == 0 || width > 65535 || std::abs(height) > 65535 ||
        width * std::abs(height) > kMaxTracingPixels)
        return {};
    uint32_t colours = 0;
    uint32_t masks = 0;
    if (!core) {
        colours = le32(dib + 32);
        // Compression 3 with a plain 40-byte header puts three 4-byte colour masks after the
        // header, which the pixel offset must skip.
        if (le32(dib + 16) == 3 && headerSize == 40)
            masks = 12;
    }
    // A palette bitmap that gives no colour count has a full table of 2^bits entries, e.g. 256 for
    // 8 bits.
    if (colours == 0 && bits <= 8)
        colours = 1u << bits;
    if (colours > 256)
        return {};
    // Where the pixels begin in the built file: a 40-byte header with 8 bits and no count gives 14
    // + 40 + 0 + 256 × 4 = 1078, and a 24-bit core bitmap gives 14 + 12 = 26; core palette entries
    // take 3 bytes, the others 4.
    const uint32_t offset = 14 + headerSize + masks + colours * (core ? 3 : 4);
    QByteArray file;
    file.reserve(14 + length);
    const uint32_t fileSize = static_cast<uint32_t>(14 + length);
    // The file header: "BM", the little-endian file size, four reserved zero bytes, then the
    // little-endian pixel offset.
    const unsigned char head[14] = {'B',
                                    'M',
                                    static_cast<unsigned char>(fileSize),
                                    static_cast<unsigned char>(fileSize >> 8),
                                    static_cast<unsigned char>(fileSize >> 16),
                                    static_cast<unsigned char>(fileSize >> 24),
                                    0,
                                    0,
                                    0,
                                    0,
                                    static_cast<unsigned char>(offset),
                                    static_cast<unsigned char>(offset >> 8),
                                    static_cast<unsigned char>(offset >> 16),
                                    static_cast<unsigned char>(offset >> 24)};
    file.append(reinterpret_cast<const char*>(head), 14);
    file.append(reinterpret_cast<const char*>(dib), length);
    limitReaders();
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace orved
