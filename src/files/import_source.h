// Where a picture brought in from another file or made from a text would be saved: the save
// dialog proposes the source's own name with .ovp, so that the work is not filed as Pic001.
#pragma once

#include <string>

#include "model/editor_state.h"

namespace orved {

// After an import from the file source (an ILDA show, an SVG drawing): the save dialog
// proposes source's name with .ovp in source's folder (never the source itself), and the
// caption names the source.
void nameAfterImportSource(EditorState& ed, const std::string& source);

// After a picture made from text: the save dialog proposes the text as a file name, with
// .ovp, in the folder it proposed before.
void nameAfterText(EditorState& ed, const std::string& text);

// The text (UTF-8) made safe as a file name: no folder separators, control characters or
// characters other systems refuse, no leading dot or dash, blanks squeezed, at most
// kMaxTextFileNameChars characters; "Текст" when nothing is left.
std::string fileNameFromText(const std::string& text);

inline constexpr int kMaxTextFileNameChars = 64;

}  // namespace orved
