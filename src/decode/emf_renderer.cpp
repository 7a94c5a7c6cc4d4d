// EMF drawing: libemf2svg turns the records into SVG; QSvgRenderer paints it.
#include <emf2svg.h>

#include <QSvgRenderer>
#include <cstdlib>

#include "decode/metafile_check.h"
#include "decode/metafile_renderer.h"
#include "decode/svg_renderer.h"

namespace orved {

// Anything isSoundEmf rejects never reaches the converter. A sound file is converted to SVG text,
// which is then painted at the requested size by paintSvg.
TracingPicture renderEmf(const QByteArray& data, QSize size)
{
    if (!isSoundEmf(data))
        return TracingPicture::failure(QStringLiteral("Файл не является расширенным метафайлом (EMF)"));

    QByteArray input = data;  // the converter takes a writable buffer
    char emptyNamespace[] = "";
    generatorOptions options{};
    // The converter gets a writable empty string as its namespace rather than a literal.
    options.nameSpace = emptyNamespace;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    char* svg = nullptr;
    size_t svgLength = 0;
    const int converted = emf2svg(input.data(), static_cast<size_t>(input.size()), &svg, &svgLength, &options);
    // The output is copied before the converter's buffer is released with std::free; a null
    // pointer yields an empty array.
    const QByteArray svgText = svg ? QByteArray(svg, static_cast<qsizetype>(svgLength)) : QByteArray();
    std::free(svg);
    // Both a result other than 1 and empty output count as failure, with the same message as an
    // SVG that Qt Svg cannot read.
    if (converted != 1 || svgText.isEmpty())
        return TracingPicture::failure(QStringLiteral("Расширенный метафайл (EMF) не удалось нарисовать"));

    QSvgRenderer renderer(svgText);
    if (!renderer.isValid())
        return TracingPicture::failure(QStringLiteral("Расширенный метафайл (EMF) не удалось нарисовать"));
    return paintSvg(renderer, size);
}

}  // namespace orved
