// What the user is told about an ILDA file that cannot be used, and about what an import
// changed: in Russian in the editor's boxes, in English on the command line.
#pragma once

#include <string>

#include "ilda/ilda_import_report.h"
#include "ilda/ilda_reader.h"

namespace orved {

std::string ildaProblemTextRu(IldaProblem problem, uint64_t offset);
std::string ildaProblemTextEn(IldaProblem problem, uint64_t offset);

// A problem that ended the walk after frames were found: those frames are usable, so
// stray bytes after them are not "not an ILDA file".
std::string ildaScanWarningEn(IldaProblem problem, uint64_t offset);

// Of the three Russian forms for 1, 2..4 and 5..20 things, the one that fits n.
const char* russianForm(int n, const char* one, const char* few, const char* many);
// A share (0..1) as a percentage with one decimal, with the given decimal mark.
std::string percentText(double share, char mark);

// The words that name what a picture was made from in the report of what it changed: the
// report's heading, the joins (Russian forms for 1, 2..4, 5..20; English for 1 and more),
// and whether the source's colours are worth a line.
struct ChangeReportWords {
    const char* headingRu;
    const char* joinRu[3];
    const char* joinEn[2];
    bool coloursCount;
};

// What was changed, one line per change; empty when nothing was.
std::string changeReportRu(const IldaImportReport& report, const ChangeReportWords& words);
std::string changeReportEn(const IldaImportReport& report, const ChangeReportWords& words);

// What the import changed, one line per change; empty when the picture is the frame.
std::string ildaImportReportRu(const IldaImportReport& report);
std::string ildaImportReportEn(const IldaImportReport& report);

}  // namespace orved
