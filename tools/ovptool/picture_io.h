// Pictures in and out of files for ovptool, the format chosen by the file's extension:
// .ovp, .ild and .svg (a drawing) are read; .ovp, .ild, .svg and .png are written. The
// reading and writing are the core's; what is here is the options and the wording of failures.
#pragma once

#include <string>

#include "args.h"
#include "files/picture_import.h"
#include "model/picture.h"

namespace ovptool {

using orved::Picture;

// The options that readPicture and writePicture understand: with values, and flags.
inline const std::set<std::string> kInputOptions = {"--frame", "--margin"};
inline const std::set<std::string> kInputFlags = {"--keep-order"};
inline const std::set<std::string> kOutputOptions = {"--format", "--color", "--scale"};

// Refuses options that do not fit the files' kinds, before any work is done.
void checkInputOptions(const std::string& path, const Args& args);
void checkOutputOptions(const std::string& path, const Args& args);

// An ILDA file open with its frames found; damage that left usable frames is reported on
// stderr as a warning, a file without frames is a Failure.
orved::IldaFile openIldaInput(const std::string& path);

// The frame --frame asks for (from 1), else the first frame with lit points.
int chosenFrame(const std::string& path, const orved::IldaFile& in, const Args& args);

// The frame made into 256 points (--keep-order: strokes in the file's order). What that
// changed in the drawing is said on stderr.
orved::IldaProblem loadFrame(const std::string& path, const orved::IldaFile& in, int frame, const Args& args,
                             Picture& p);

// An .ovp picture, the chosen frame of an ILDA file made into 256 points, or an SVG
// drawing's visible shapes fitted with --margin free units (what that changed is said on
// stderr).
Picture readPicture(const std::string& path, const Args& args);

void writePicture(const std::string& path, const Picture& picture, const Args& args);

}  // namespace ovptool
