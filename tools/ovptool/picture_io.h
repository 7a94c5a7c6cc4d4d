// Pictures in and out of files for ovptool, the format chosen by the file's extension:
// .ovp, .ild and .svg (a drawing) are read; .ovp, .ild, .svg and .png are written.
#pragma once

#include <string>

#include "args.h"
#include "ilda/ilda_reader.h"
#include "model/editor_state.h"

namespace ovptool {

struct Picture {
    orved::Points x{};
    orved::Points y{};
};

// The value options that readPicture and writePicture understand.
inline const std::set<std::string> kInputOptions = {"--frame", "--margin"};
inline const std::set<std::string> kOutputOptions = {"--format", "--color", "--scale"};

// Refuses options that do not fit the files' kinds, before any work is done.
void checkInputOptions(const std::string& path, const Args& args);
void checkOutputOptions(const std::string& path, const Args& args);

// An .ovp picture, the frame --frame (from 1) of an ILDA file made into 256 points, or
// an SVG drawing's visible shapes fitted with --margin free units.
// Damage that left usable frames is reported on stderr as a warning.
Picture readPicture(const std::string& path, const Args& args);

void writePicture(const std::string& path, const Picture& picture, const Args& args);

// The ILDA file's frames, or a Failure naming why there are none.
orved::IldaScan scanIldaFile(const std::string& path, const orved::ByteSource& src);

}  // namespace ovptool
