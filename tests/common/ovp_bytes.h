// The points of a picture as a .ovp file holds them: the 256 X bytes, then the 256 Y bytes,
// so that a file and the editor's state can be compared byte for byte.
#pragma once

#include <QByteArray>

#include "model/editor_state.h"

namespace orved::testing {

inline QByteArray pointBytes(const QByteArray& file)
{
    return file.mid(0, 256) + file.mid(1024, 256);
}

inline QByteArray pointBytes(const EditorState& ed)
{
    return QByteArray(reinterpret_cast<const char*>(ed.PointX.data()), 256) +
           QByteArray(reinterpret_cast<const char*>(ed.PointY.data()), 256);
}

}  // namespace orved::testing
