// What the user is told about an ILDA file that cannot be used: in Russian in the editor's
// error box, in English on the command line.
#pragma once

#include <string>

#include "ilda/ilda_reader.h"

namespace orved {

std::string IldaProblemTextRu(IldaProblem problem, uint64_t offset);
std::string IldaProblemTextEn(IldaProblem problem, uint64_t offset);

}  // namespace orved
