// JPEG decoding with libjpeg: decoder errors jump back through setjmp/longjmp, so the
// routine that runs libjpeg keeps only trivially destructible locals.
#include "files/tracing/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "model/surface.h"

namespace orved {

namespace {

// Working memory libjpeg may take for whole-image buffers (progressive files); beyond it the
// decoder stops with an error instead of exhausting memory.
constexpr long kJpegWorkMemory = 512L * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Everything the decoding routine touches lives here, in the caller's frame, so that the
// error jump leaves no object half-destroyed.
struct JpegJob {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    QImage* out = nullptr;
    int sourceWidth = 0;
    int sourceHeight = 0;
    unsigned rowsDone = 0;
    bool tooLarge = false;
    bool cmykInverted = false;
    bool cmyk = false;
};

extern "C" void jumpOnError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (corrupt data, premature end of data) are not errors: decoding goes on.
extern "C" void ignoreMessage(j_common_ptr, int) {}

// Largest reduction that still gives at least the surface's size in both directions.
unsigned scaleDenominator(unsigned width, unsigned height)
{
    for (unsigned d : {8u, 4u, 2u}) {
        if ((width + d - 1) / d >= static_cast<unsigned>(kSurfaceSize) &&
            (height + d - 1) / d >= static_cast<unsigned>(kSurfaceSize))
            return d;
    }
    return 1;
}

// Returns false when libjpeg reported an error; job->err.message says which.
bool runDecoder(JpegJob* job)
{
    jpeg_decompress_struct* cinfo = &job->cinfo;
    cinfo->err = jpeg_std_error(&job->err.pub);
    job->err.pub.error_exit = jumpOnError;
    job->err.pub.emit_message = ignoreMessage;
    job->err.message[0] = '\0';
    if (setjmp(job->err.jump)) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = kJpegWorkMemory;
    jpeg_mem_src(cinfo, job->data, job->size);
    jpeg_read_header(cinfo, TRUE);
    job->sourceWidth = static_cast<int>(cinfo->image_width);
    job->sourceHeight = static_cast<int>(cinfo->image_height);

    QImage::Format format = QImage::Format_RGB888;
    if (cinfo->jpeg_color_space == JCS_GRAYSCALE) {
        cinfo->out_color_space = JCS_GRAYSCALE;
        format = QImage::Format_Grayscale8;
    } else if (cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK) {
        cinfo->out_color_space = JCS_CMYK;
        format = QImage::Format_RGB32;
        job->cmyk = true;
        job->cmykInverted = cinfo->saw_Adobe_marker;
    } else {
        cinfo->out_color_space = JCS_RGB;
    }
    cinfo->scale_num = 1;
    cinfo->scale_denom = scaleDenominator(cinfo->image_width, cinfo->image_height);
    jpeg_calc_output_dimensions(cinfo);
    const qint64 pixels = static_cast<qint64>(cinfo->output_width) * cinfo->output_height;
    if (pixels <= 0 || pixels > kMaxTracingPixels) {
        job->tooLarge = true;
        jpeg_destroy_decompress(cinfo);
        return false;
    }

    jpeg_start_decompress(cinfo);
    *job->out = QImage(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height), format);
    if (job->out->isNull()) {
        job->tooLarge = true;
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    // Rows that an early error leaves undecoded show grey, as the decoder fills missing data.
    std::memset(job->out->bits(), 128, static_cast<size_t>(job->out->sizeInBytes()));

    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = job->out->scanLine(static_cast<int>(cinfo->output_scanline));
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
            break;
        job->rowsDone = cinfo->output_scanline;
    }
    jpeg_finish_decompress(cinfo);
    jpeg_destroy_decompress(cinfo);
    return true;
}

// CMYK rows were decoded four bytes a pixel into the RGB32 image; turn them into RGB.
void cmykToRgb(QImage& image, bool inverted)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* p = image.scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(p);
        for (int x = 0; x < image.width(); ++x) {
            int c = p[4 * x], m = p[4 * x + 1], yl = p[4 * x + 2], k = p[4 * x + 3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                yl = 255 - yl;
                k = 255 - k;
            }
            out[x] = qRgb(c * k / 255, m * k / 255, yl * k / 255);
        }
    }
}

}  // namespace

TracingPicture decodeJpeg(const QByteArray& data)
{
    QImage image;
    JpegJob job{};
    job.data = reinterpret_cast<const unsigned char*>(data.constData());
    job.size = static_cast<unsigned long>(data.size());
    job.out = &image;
    const bool ok = runDecoder(&job);
    const QSize size(job.sourceWidth, job.sourceHeight);
    if (job.tooLarge)
        return TracingPicture::failure(
            QStringLiteral("Картинка слишком велика (%1 × %2 точек)").arg(job.sourceWidth).arg(job.sourceHeight));
    // An error after rows were decoded leaves the rest grey, as a cut-short file does.
    if (!ok && (job.rowsDone == 0 || image.isNull()))
        return TracingPicture::failure(QStringLiteral("Ошибка JPEG: %1").arg(QString::fromLocal8Bit(job.err.message)));
    if (job.cmyk)
        cmykToRgb(image, job.cmykInverted);
    return {image, size, QString()};
}

}  // namespace orved
