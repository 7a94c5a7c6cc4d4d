// Save names proposed after imports.
#include "files/import_source.h"

#include <cstring>

#include "files/picture_encoders.h"

namespace orved {

namespace {

std::string folderPart(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool isUnsafeByte(unsigned char c)
{
    // Separators on any system, and the characters Windows refuses, for files carried there.
    return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
}

}  // namespace

void nameAfterImportSource(EditorState& ed, const std::string& source)
{
    ed.SaveDialogFileName = withExtension(source, formatExtension(PictureFormat::Ovp));
    // A show named .ovp: a save must not offer to write the picture over the show.
    if (ed.SaveDialogFileName == source)
        ed.SaveDialogFileName = source.substr(0, source.size() - 4) + "-картинка.ovp";
    ed.TitleFile = " [" + source + "]";
}

void nameAfterText(EditorState& ed, const std::string& text)
{
    ed.SaveDialogFileName = folderPart(ed.SaveDialogFileName) + fileNameFromText(text) + ".ovp";
}

std::string fileNameFromText(const std::string& text)
{
    std::string name;
    int chars = 0;
    bool blank = false;
    for (size_t i = 0; i < text.size() && chars < kMaxTextFileNameChars;) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Whole UTF-8 sequences only, so that the cut never splits a letter.
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (c >= 0x80 && (length == 1 || i + length > text.size())) {
            ++i;  // a stray byte of broken UTF-8 is dropped
            continue;
        }
        if (length == 1 && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            blank = !name.empty();
            ++i;
            continue;
        }
        if (name.empty() && (c == '.' || c == '-')) {
            ++i;  // a hidden file, or one that reads as an option
            continue;
        }
        if (blank) {
            if (chars + 2 > kMaxTextFileNameChars)
                break;  // no blank at the end
            name += ' ';
            ++chars;
            blank = false;
        }
        if (length == 1 && isUnsafeByte(c))
            name += '_';
        else
            name.append(text, i, length);
        ++chars;
        i += length;
    }
    return name.empty() ? "Текст" : name;
}

}  // namespace orved
