// Structural checks of metafiles before they reach the metafile libraries: the header and
// every record must lie within the file and the record chain must end in an end-of-file
// record, so that the libraries only ever see well-formed streams.
#pragma once

#include <QByteArray>

namespace orved {

bool isSoundEmf(const QByteArray& data);
bool isSoundWmf(const QByteArray& data);

}  // namespace orved
