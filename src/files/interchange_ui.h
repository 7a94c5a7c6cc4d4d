// What the interchange commands ask of the user: the ILDA file and its frame, the export
// file with its kind, the drawing commands' SVG file, margin and text, and the message
// boxes. The window answers with its real dialogs, tests with scripted answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/message_ui.h"

namespace orved {

class IldaFile;
// The drawing commands' answers (vector/drawing_commands.h), which carry Qt types; only
// their commands and the window's answers see them whole.
struct DrawingPicture;
struct DrawingStrokes;
struct TextChoice;

// The frame question's answer: the frame (from 1) and whether its strokes keep the file's
// order.
struct IldaFrameAnswer {
    int frame = 1;
    bool keepOrder = false;
};

// The export dialog's answer: the name as typed and the entry of the kind list chosen.
struct ExportTarget {
    std::string name;
    std::string filter;
};

class InterchangeUi : public MessageUi {
public:
    // The ILDA open dialog: the chosen full file name, or nullopt when cancelled.
    virtual std::optional<std::string> openIldaFile() = 0;
    // Which frame of the file to take and how, proposed first; the file can show each
    // frame as the import would make it. nullopt when cancelled.
    virtual std::optional<IldaFrameAnswer> chooseIldaFrame(const IldaFile& file, int proposed) = 0;
    // The export dialog offering these kinds, first one proposed; nullopt when cancelled.
    virtual std::optional<ExportTarget> exportPicFile(const std::vector<std::string>& filters) = 0;
    // The SVG import's open dialog: the chosen file, or nullopt when cancelled.
    virtual std::optional<std::string> openSvgFile() = 0;
    // The drawing's bytes made into strokes away from the editor (the decoding process, its
    // limits and a way to cancel): the strokes or why there are none; nullopt when the user
    // cancelled.
    virtual std::optional<DrawingStrokes> decodeSvg(const std::string& svg) = 0;
    // The drawing shown as the picture it makes, with the margin to choose: the picture made
    // with the chosen margin, or nullopt when cancelled.
    virtual std::optional<DrawingPicture> chooseSvgMargin(const DrawingStrokes& drawing) = 0;
    // The text dialog: the text, its font and the margin, or nullopt when cancelled.
    virtual std::optional<TextChoice> askText() = 0;
};

}  // namespace orved
