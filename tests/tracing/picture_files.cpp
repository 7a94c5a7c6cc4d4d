// Writers of the test pictures.
#include "tracing/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace orved::testing {

namespace {

// Splits the image into a top half and two bottom quarters. The bottom and right parts take the
// remainders h - h / 2 and w - w / 2, so odd sizes leave no gap: for 5 x 5 the top gets rows 0-1,
// the left part columns 0-1 of rows 2-4, and the right part columns 2-4.
void paintThree(QImage& image, QColor top, QColor left, QColor right)
{
    const int w = image.width();
    const int h = image.height();
    QPainter p(&image);
    p.fillRect(0, 0, w, h / 2, top);
    p.fillRect(0, h / 2, w / 2, h - h / 2, left);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, right);
}

// Appends the low 16 bits of v, low byte first. Higher bits are dropped, so a negative v goes out
// in two's complement: -1 becomes FF FF.
void put16(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Writes the low word first, so 0x10000 becomes the bytes 00 00 01 00.
void put32(QByteArray& out, quint32 v)
{
    put16(out, static_cast<int>(v & 0xFFFF));
    put16(out, static_cast<int>(v >> 16));
}

// The size field counts the type and size words as well as the parameters: 8 plus 4 per parameter,
// so a RECTANGLE with four parameters is 24 bytes.
QByteArray emfRecord(quint32 type, const QList<qint32>& params)
{
    QByteArray r;
    put32(r, type);
    put32(r, static_cast<quint32>(8 + 4 * params.size()));
    for (qint32 p : params)
        put32(r, static_cast<quint32>(p));
    return r;
}

// The leading 32-bit size counts 16-bit words: two for the size itself, one for the function, then
// one per parameter. SETWINDOWORG with two words is 5 words, or 10 bytes.
QByteArray wmfRecord(int function, const QList<int>& words)
{
    QByteArray r;
    put32(r, static_cast<quint32>(3 + words.size()));
    put16(r, function);
    for (int w : words)
        put16(r, w);
    return r;
}

// COLORREF 0x00BBGGRR as two little-endian words.
QList<int> colorRefWords(QRgb c)
{
    // qRed reads bits 16-23 of a QRgb, but a COLORREF keeps red in the low byte, so the channels
    // swap places. kTopColour 0xFF0000 becomes words {0x00FF, 0}, and kRightColour 0x0000FF
    // becomes {0, 0x00FF}.
    const quint32 ref = static_cast<quint32>(qRed(c)) | (qGreen(c) << 8) | (qBlue(c) << 16);
    return {static_cast<int>(ref & 0xFFFF), static_cast<int>(ref >> 16)};
}

}  // namespace

QImage threeColourImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // QImage starts with uninitialised pixels; paintThree covers every one of them.
    paintThree(image, QColor(kTopColour), QColor(kLeftColour), QColor(kRightColour));
    return image;
}

QImage threeGreyImage(QSize size)
{
    QImage image(size, QImage::Format_Grayscale8);
    paintThree(image, QColor(kTopGrey, kTopGrey, kTopGrey), QColor(kLeftGrey, kLeftGrey, kLeftGrey),
               QColor(kRightGrey, kRightGrey, kRightGrey));
    return image;
}

QByteArray jpegBytes(const QImage& source, int quality)
{
    // Only Format_Grayscale8 goes out as a one-component JPEG. Every other format is converted to
    // RGB888, so each scanline holds packed R, G, B bytes, as JCS_RGB expects.
    const bool grey = source.format() == QImage::Format_Grayscale8;
    const QImage image = grey ? source : source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer itself and sets buffer and size once compression
    // finishes; out copies the bytes before std::free releases the buffer.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(image.width());
    cinfo.image_height = static_cast<JDIMENSION>(image.height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // jpeg_set_defaults reads in_color_space and input_components, so both must be set before it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg wants non-const row pointers but only reads rows while compressing;
        // next_scanline advances inside jpeg_write_scanlines, which ends the loop.
        auto* row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return out;
}

QByteArray qtImageBytes(const QImage& image, const char* format)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // The result of write is ignored, so a format with no writer gives back an empty array.
    writer.write(image);
    return out;
}

QByteArray emfBytes()
{
    constexpr qint32 nullPen = static_cast<qint32>(0x80000008);
    QByteArray body;
    body += emfRecord(37, {nullPen});              // SELECTOBJECT NULL_PEN
    // The parameters are handle slot, brush style, COLORREF and hatch. Red sits in the low byte,
    // so 0x000000FF is red and 0x00FF0000 is blue.
    body += emfRecord(39, {1, 0, 0x000000FF, 0});  // CREATEBRUSHINDIRECT red
    body += emfRecord(37, {1});                    // SELECTOBJECT
    body += emfRecord(43, {0, 0, 100, 50});        // RECTANGLE
    body += emfRecord(39, {2, 0, 0x0000FF00, 0});  // green
    body += emfRecord(37, {2});
    body += emfRecord(42, {0, 50, 50, 100});       // ELLIPSE
    body += emfRecord(39, {3, 0, 0x00FF0000, 0});  // blue
    body += emfRecord(37, {3});
    body += emfRecord(43, {50, 50, 100, 100});
    // No palette entries, a palette offset of 16 from the record start, and the record's own size:
    // 20 = 8 + 3 x 4.
    body += emfRecord(14, {0, 16, 20});  // EOF
    // The eleven records in body plus the header record itself.
    const int records = 12;
    QByteArray header;
    // The fixed fields up to the reserved word take 60 bytes, and the twelve 32-bit words at the
    // end take 48: 60 + 48 = 108.
    const quint32 headerSize = 108;
    put32(header, 1);
    put32(header, headerSize);
    for (qint32 v : {0, 0, 99, 99, 0, 0, 2646, 2646})  // bounds (pixels), frame (0.01 mm)
        put32(header, static_cast<quint32>(v));
    put32(header, 0x464D4520);  // " EMF"
    put32(header, 0x10000);
    put32(header, static_cast<quint32>(headerSize + body.size()));
    put32(header, records);
    // Brushes use slots 1 to 3, and slot 0 is counted as well, which gives 4.
    put16(header, 4);  // handles
    put16(header, 0);
    for (quint32 v : {0u, 0u, 0u, 1024u, 768u, 270u, 203u, 0u, 0u, 0u, 270000u, 203000u})
        put32(header, v);
    return header + body;
}

QByteArray emfWithLines(int lines)
{
    QByteArray body = emfRecord(27, {0, 0});  // MOVETOEX
    body.reserve(16 * (lines + 2));
    for (int i = 0; i < lines; ++i)
        body += emfRecord(54, {i % 1000, i * 7 % 1000});  // LINETO
    body += emfRecord(14, {0, 16, 20});
    QByteArray header;
    const quint32 headerSize = 108;
    put32(header, 1);
    put32(header, headerSize);
    for (qint32 v : {0, 0, 999, 999, 0, 0, 26460, 26460})
        put32(header, static_cast<quint32>(v));
    put32(header, 0x464D4520);
    put32(header, 0x10000);
    put32(header, static_cast<quint32>(headerSize + body.size()));
    // The line records plus MOVETOEX, EOF and the header record, so 200000 lines give 200003.
    put32(header, static_cast<quint32>(lines + 3));
    put16(header, 1);
    put16(header, 0);
    for (quint32 v : {0u, 0u, 0u, 1024u, 768u, 270u, 203u, 0u, 0u, 0u, 270000u, 203000u})
        put32(header, v);
    return header + body;
}

QByteArray wmfBytes(bool placeable)
{
    QByteArray records;
    records += wmfRecord(0x020B, {0, 0});           // SETWINDOWORG
    records += wmfRecord(0x020C, {100, 100});       // SETWINDOWEXT
    records += wmfRecord(0x02FA, {5, 0, 0, 0, 0});  // CREATEPENINDIRECT PS_NULL -> 0
    records += wmfRecord(0x012D, {0});              // SELECTOBJECT
    records += wmfRecord(0x02FC, QList<int>{0} + colorRefWords(kTopColour) + QList<int>{0});  // brush -> 1
    records += wmfRecord(0x012D, {1});
    records += wmfRecord(0x041B, {50, 100, 0, 0});  // RECTANGLE bottom, right, top, left
    // Freeing slot 1 lets the next brush take it again. The right brush therefore lands in slot 2,
    // and the table needs only three slots.
    records += wmfRecord(0x01F0, {1});              // DELETEOBJECT
    records += wmfRecord(0x02FC, QList<int>{0} + colorRefWords(kLeftColour) + QList<int>{0});  // -> 1
    records += wmfRecord(0x012D, {1});
    // Same word order as RECTANGLE: bottom 100, right 50, top 50, left 0 bound the bottom-left
    // quarter.
    records += wmfRecord(0x0418, {100, 50, 50, 0});                                             // ELLIPSE
    records += wmfRecord(0x02FC, QList<int>{0} + colorRefWords(kRightColour) + QList<int>{0});  // -> 2
    records += wmfRecord(0x012D, {2});
    records += wmfRecord(0x041B, {100, 100, 50, 50});
    records += wmfRecord(0, {});  // EOF
    QByteArray out;
    if (placeable) {
        QByteArray p;
        put32(p, 0x9AC6CDD7);
        for (int w : {0, 0, 0, 100, 100, 1440})
            put16(p, w);
        put32(p, 0);
        int checksum = 0;
        // XORs the ten 16-bit words written so far (all 20 bytes of p), read little-endian as
        // put16 wrote them, and stores the result as the eleventh word.
        for (int i = 0; i < 20; i += 2)
            checksum ^= static_cast<quint8>(p[i]) | (static_cast<quint8>(p[i + 1]) << 8);
        put16(p, checksum);
        out += p;
    }
    QByteArray header;
    put16(header, 1);
    // The header size in words. These 9 words are the 18 bytes added to records.size() below, and
    // the total leaves out the placeable prefix.
    put16(header, 9);
    put16(header, 0x0300);
    put32(header, static_cast<quint32>((18 + records.size()) / 2));
    // The object table size: slots 0 to 2 are the most held at once.
    put16(header, 3);
    // CREATEPENINDIRECT carries five parameter words, so 3 + 5 = 8; every other record here is
    // smaller.
    put32(header, 8);  // largest record, in words
    put16(header, 0);
    return out + header + records;
}

QByteArray wmfStaleObjectBytes(StaleObject kind)
{
    QByteArray records;
    records += wmfRecord(0x020B, {0, 0});      // SETWINDOWORG
    records += wmfRecord(0x020C, {100, 100});  // SETWINDOWEXT
    if (kind == StaleObject::Brush)
        records += wmfRecord(0x02FC, QList<int>{0} + colorRefWords(kTopColour) + QList<int>{0});  // brush -> 0
    else  // font -> 0: height 20, weight 400, face "Arial"
        records += wmfRecord(0x02FB, {20, 0, 0, 0, 400, 0, 0, 0, 0x7241, 0x6169, 0x006C});
    records += wmfRecord(0x012D, {0});  // SELECTOBJECT
    records += wmfRecord(0x01F0, {0});  // DELETEOBJECT: the selection keeps pointing at the slot
    // A dash-dot pen (style 3, as BS_PATTERN) fills the freed slot.
    records += wmfRecord(0x02FA, QList<int>{3, 7, 7} + colorRefWords(kLeftColour));
    // The drawing record now uses slot 0, which holds the pen rather than the brush or font that
    // was selected.
    if (kind == StaleObject::Brush)
        records += wmfRecord(0x041B, {100, 100, 0, 0});  // RECTANGLE with the stale brush
    else
        records += wmfRecord(0x0521, {4, 0x6261, 0x6463, 50, 10});  // TEXTOUT "abcd" with the stale font
    records += wmfRecord(0, {});                                    // EOF
    QByteArray header;
    put16(header, 1);
    put16(header, 9);
    put16(header, 0x0300);
    put32(header, static_cast<quint32>((18 + records.size()) / 2));
    // Only slot 0 is ever used.
    put16(header, 1);
    // The font record has eleven parameter words, so 3 + 11 = 14.
    put32(header, 14);  // largest record, in words
    put16(header, 0);
    return header + records;
}

QByteArray jpegClaiming(int width, int height)
{
    // A real 16 x 16 encoding, so the tables and scan data stay intact and only the claimed size
    // differs.
    QByteArray data = jpegBytes(threeColourImage(QSize(16, 16)));
    // The baseline frame header: FF C0, length, precision, height, width.
    const qsizetype sof = data.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    // Past the marker come the length (bytes 2-3) and the precision (byte 4), then height and
    // width as big-endian 16-bit values, unlike put16. Values above 65535 keep only their low 16
    // bits.
    data[sof + 5] = static_cast<char>((height >> 8) & 0xFF);
    data[sof + 6] = static_cast<char>(height & 0xFF);
    data[sof + 7] = static_cast<char>((width >> 8) & 0xFF);
    data[sof + 8] = static_cast<char>(width & 0xFF);
    return data;
}

namespace {

// GIF's LZW stream without compression: a clear code before every two pixels keeps the
// code table, and so the code width, from ever growing.
QByteArray gifPixels(const QList<int>& indexes)
{
    // A minimum code size of 2 gives clear 4, end 5 and a code width of 3 bits. After a clear, the
    // first pixel adds no table entry and the second adds entry 6, so the width step at entry 8 is
    // never reached. Indexes must be 0-3.
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    const auto putCode = [&](int code) {
        // Codes are packed least significant bit first, and each full byte leaves as soon as eight
        // bits gather.
        bits |= static_cast<quint32>(code) << count;
        count += 3;
        while (count >= 8) {
            packed.append(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (i % 2 == 0)
            putCode(kClear);
        putCode(indexes[i]);
    }
    putCode(kEnd);
    if (count > 0)
        packed.append(static_cast<char>(bits & 0xFF));
    QByteArray out(1, '\x02');  // minimum code size
    // Sub-blocks of at most 255 bytes, each preceded by its length; the zero-length block appended
    // below ends them.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        out.append(static_cast<char>(block.size()));
        out.append(block);
    }
    out.append('\0');
    return out;
}

QByteArray gifFrame(QSize size, const QList<int>& indexes)
{
    // Image descriptor: left and top 0, the size, then flags 0, meaning no local colour table and
    // no interlace.
    QByteArray out("\x2C", 1);
    put16(out, 0);
    put16(out, 0);
    put16(out, size.width());
    put16(out, size.height());
    out.append('\0');
    return out + gifPixels(indexes);
}

QByteArray gifHeader(int width, int height)
{
    QByteArray out("GIF89a");
    put16(out, width);
    put16(out, height);
    // The global table flag with size field 1 gives 2^(1 + 1) = 4 entries, or 12 bytes. The two
    // zeros are the background index and the aspect ratio.
    out.append('\xF1');  // global table of 4 colours
    out.append('\0');
    out.append('\0');
    // The table order fixes the indexes: 0 top, 1 left, 2 right, 3 black.
    for (QRgb c : {kTopColour, kLeftColour, kRightColour, QRgb(0)})
        for (int channel : {qRed(c), qGreen(c), qBlue(c)})
            out.append(static_cast<char>(channel));
    return out;
}

}  // namespace

QByteArray gifBytes(const QImage& image, int frames)
{
    QByteArray out = gifHeader(image.width(), image.height());
    QList<int> indexes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off before matching. Any colour that is not exactly one of the three
            // becomes index 3, black.
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            indexes << (c == kTopColour ? 0 : c == kLeftColour ? 1 : c == kRightColour ? 2 : 3);
        }
    out += gifFrame(image.size(), indexes);
    for (int f = 1; f < frames; ++f)
        out += gifFrame(image.size(), QList<int>(image.width() * image.height(), 3));
    out.append('\x3B');
    return out;
}

QByteArray gifClaiming(int width, int height)
{
    // The frame declares width x height but carries data for only three pixels.
    return gifHeader(width, height) + gifFrame(QSize(width, height), {0, 1, 2}) + QByteArray("\x3B", 1);
}

QByteArray svgBytes(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    // Six lowercase hex digits, zero-padded, so kRightColour gives #0000ff.
    const auto hex = [](QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')); };
    // %1 and %2 are the full size, %3 is half the height, %4 half the width, and %5 to %7 the
    // colours, which the three-argument arg fills as the lowest markers left.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">"
               "<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%3\" fill=\"%5\"/>"
               "<rect x=\"0\" y=\"%3\" width=\"%4\" height=\"%3\" fill=\"%6\"/>"
               "<rect x=\"%4\" y=\"%3\" width=\"%4\" height=\"%3\" fill=\"%7\"/></svg>")
        .arg(w)
        .arg(h)
        .arg(h / 2)
        .arg(w / 2)
        .arg(hex(kTopColour), hex(kLeftColour), hex(kRightColour))
        .toUtf8();
}

QByteArray bmpClaiming(int width, int height)
{
    QByteArray out("BM");
    // The file size: a 14-byte file header, a 40-byte info header and 16 data bytes; the pixel
    // data starts at offset 54.
    put32(out, 54 + 16);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<quint32>(width));
    put32(out, static_cast<quint32>(height));
    put16(out, 1);
    put16(out, 24);
    // Compression, image size, both resolutions and both colour counts, all zero.
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    out.append(16, '\x7F');
    return out;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    // Alpha is not compared. near(0xFF0000, 0xE01010, 40) holds because the channels differ by 31,
    // 16 and 16.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace orved::testing
