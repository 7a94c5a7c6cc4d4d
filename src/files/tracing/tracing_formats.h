// The formats a tracing picture may have, in one table: its extension, which decoder reads
// it and the entry of the picture dialog's file-type list. The extension check, the dialog
// and the decoding process all take them from here.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "files/tracing/tracing_picture.h"

namespace orved {

// Which decoder reads the file (the decoding process holds one for each).
enum class TracingFormat { Jpeg, Bmp, Ico, Emf, Wmf, Png, Gif, Svg };

// The format that the extension (any case) names, or nullopt for one not in the table.
std::optional<TracingFormat> tracingFormatOf(const QString& extension);

// The failure for a file whose extension names no known format.
TracingPicture unknownTracingExtension(const QString& extension);

// The picture dialog's file-type list in the table's order: first "All" with every pattern,
// then one entry per extension.
QStringList tracingPictureFilters();

}  // namespace orved
