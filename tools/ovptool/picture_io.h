// Pictures in and out of files for ovptool, the format chosen by the file's extension:
// .ovp and .ild are read; .ovp, .ild, .svg and .png are written. The reading and writing
// are the core's; what is here is the options and the wording of failures.
#pragma once

#include <string>

#include "args.h"
#include "model/picture.h"

namespace ovptool {

// The value options that readPicture and writePicture understand.
inline const std::set<std::string> kInputOptions = {"--frame"};
inline const std::set<std::string> kOutputOptions = {"--format", "--color", "--scale"};

// Refuses options that do not fit the files' kinds, before any work is done.
void checkInputOptions(const std::string& path, const Args& args);
void checkOutputOptions(const std::string& path, const Args& args);

// An .ovp picture, or the frame --frame (from 1) of an ILDA file made into 256 points.
// Damage that left usable frames is reported on stderr as a warning.
orved::Picture readPicture(const std::string& path, const Args& args);

void writePicture(const std::string& path, const orved::Picture& picture, const Args& args);

}  // namespace ovptool
