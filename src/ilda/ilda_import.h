// A frame of an ILDA file read as a 256-point picture.
#pragma once

#include "ilda/ilda_frame_picture.h"
#include "ilda/ilda_reader.h"
#include "model/editor_state.h"

namespace orved {

// The frame as a picture: None, ReadFailed or NoVisiblePoints. The report, when asked for,
// says what the picture changed.
IldaProblem loadIldaFrame(const ByteSource& src, const IldaFrameInfo& frame, Points& x, Points& y,
                          const IldaImportOptions& options = {}, ChangeReport* report = nullptr);

}  // namespace orved
