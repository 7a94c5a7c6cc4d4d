// What the user is told about an ILDA file that cannot be used, and about what an import
// changed: in Russian in the editor's boxes, in English on the command line.
#pragma once

#include <string>

#include "ilda/ilda_reader.h"
#include "path/change_report.h"

namespace orved {

std::string ildaProblemTextRu(IldaProblem problem, uint64_t offset);
std::string ildaProblemTextEn(IldaProblem problem, uint64_t offset);

// A problem that ended the walk after frames were found: those frames are usable, so
// stray bytes after them are not "not an ILDA file".
std::string ildaScanWarningEn(IldaProblem problem, uint64_t offset);

// What the import changed, one line per change; empty when the picture is the frame.
std::string ildaImportReportRu(const ChangeReport& report);
std::string ildaImportReportEn(const ChangeReport& report);

}  // namespace orved
