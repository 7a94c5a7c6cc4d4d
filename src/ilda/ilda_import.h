// Bringing a frame of an ILDA file into the editor: reading it as a 256-point picture, and
// the edit that puts that picture in place.
#pragma once

#include "ilda/ilda_frame_picture.h"
#include "ilda/ilda_reader.h"
#include "model/editor_state.h"

namespace orved {

// The frame as a picture: None, ReadFailed or NoVisiblePoints. The report, when asked for,
// says what the picture changed.
IldaProblem loadIldaFrame(const ByteSource& src, const IldaFrameInfo& frame, Points& x, Points& y,
                          const IldaImportOptions& options = {}, ChangeReport* report = nullptr);

// An ordinary edit: the undo snapshot first, then the picture. Figure generation goes off,
// and so does the second-half completion, which would otherwise overwrite points 128..255
// of the imported picture at the next pointer move. Redraws.
void importIldaPicture(Editor& ed, const Points& x, const Points& y);

}  // namespace orved
