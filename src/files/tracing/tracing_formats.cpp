// The format table and what is derived from it.
#include "files/tracing/tracing_formats.h"

#include <array>

namespace orved {

namespace {

struct TracingFormatEntry {
    const char* extension;
    TracingFormat format;
    const char* description;  // the dialog entry's text before its pattern
};

// The order of this table is the order of the dialog's entries; jpg and jpeg both lead to the same
// decoder.
constexpr std::array<TracingFormatEntry, 9> kTracingFormats = {{
    {"jpg", TracingFormat::Jpeg, "JPEG Image File"},
    {"jpeg", TracingFormat::Jpeg, "JPEG Image File"},
    {"bmp", TracingFormat::Bmp, "Bitmaps"},
    {"ico", TracingFormat::Ico, "Icons"},
    {"emf", TracingFormat::Emf, "Enhanced Metafiles"},
    {"wmf", TracingFormat::Wmf, "Metafiles"},
    {"png", TracingFormat::Png, "PNG Image File"},
    {"gif", TracingFormat::Gif, "GIF Image File"},
    {"svg", TracingFormat::Svg, "SVG Drawings"},
}};

QString patternOf(const TracingFormatEntry& entry)
{
    return QStringLiteral("*.") + QLatin1String(entry.extension);
}

}  // namespace

// The extension is lowercased and compared with each entry, so "JPG" finds jpg. An empty or
// unlisted extension gives nullopt.
std::optional<TracingFormat> tracingFormatOf(const QString& extension)
{
    const QString lower = extension.toLower();
    for (const TracingFormatEntry& entry : kTracingFormats) {
        if (lower == QLatin1String(entry.extension))
            return entry.format;
    }
    return std::nullopt;
}

TracingPicture unknownTracingExtension(const QString& extension)
{
    return TracingPicture::failure(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
}

// The result looks like "All (*.jpg;*.jpeg;...)" followed by entries such as "JPEG Image File
// (*.jpg)".
QStringList tracingPictureFilters()
{
    QStringList all;
    QStringList filters;
    for (const TracingFormatEntry& entry : kTracingFormats) {
        all << patternOf(entry);
        filters << QStringLiteral("%1 (%2)").arg(QLatin1String(entry.description), patternOf(entry));
    }
    // "All" is added in front only after the loop, once every pattern has been gathered.
    filters.prepend(QStringLiteral("All (%1)").arg(all.join(u';')));
    return filters;
}

}  // namespace orved
