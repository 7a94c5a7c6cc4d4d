// Text taken from a file, made safe to print: a file must not be able to send escape
// sequences or other control codes to the user's terminal.
#pragma once

#include <string>

namespace ovptool {

// Printable ASCII stays as it is, except the backslash and the double quote, which are
// escaped (\\, \"); every other byte becomes \xNN, so the output is plain ASCII.
std::string printable(const std::string& text);

}  // namespace ovptool
