// Why a drawing (an SVG file, a line of text) gives no picture, and what the user is told:
// in Russian in the editor's error box, in English on the command line.
#pragma once

#include <cstdint>
#include <string>

#include "path/change_report.h"

namespace orved {

enum class DrawingProblem {
    None,
    NotFound,           // no such file
    ReadFailed,         // the file could not be read (detail: the system's error number)
    NotRegular,         // a folder, a device or a pipe
    TooLarge,           // the file is larger than kMaxSvgFileBytes
    Empty,              // the file holds no bytes
    Compressed,         // gzip-compressed (.svgz)
    Damaged,            // not well-formed XML, or not an SVG document
    ExternalReference,  // it names another file or an address (never fetched)
    TooComplex,         // too many elements, nested too deep or too many path pieces
    NoVisibleShape,     // nothing in it would be seen
    NoText,             // the line of text is empty or only spaces
    PathCut,            // a path longer than Qt Svg reads (detail: its line)
};

// Files larger than this are refused before they are read.
inline constexpr uint64_t kMaxSvgFileBytes = 8ULL * 1024 * 1024;
// Elements of the document, each <use> counted with everything it repeats.
inline constexpr uint64_t kMaxSvgElements = 100000;
inline constexpr int kMaxSvgDepth = 256;
// Path pieces (lines and curves) painted, and line pieces after the curves are flattened.
inline constexpr size_t kMaxOutlineElements = 500000;
inline constexpr size_t kMaxStrokeVertices = 2000000;

// detail: the system's error number for ReadFailed; the line for Damaged and PathCut
// (0: unknown).
std::string drawingProblemTextRu(DrawingProblem problem, int64_t detail = 0);
std::string drawingProblemTextEn(DrawingProblem problem, int64_t detail = 0);

// What making the picture changed in the drawing (the joins between its lines now drawn,
// corners that did not fit); empty when nothing worth saying.
std::string drawingReportTextRu(const ChangeReport& report);
std::string drawingReportTextEn(const ChangeReport& report);

}  // namespace orved
