// What the interchange commands ask of the user: the ILDA file and its frame, the export
// file with its kind, and the message boxes. The window answers with its real dialogs,
// tests with scripted answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/message_ui.h"

namespace orved {

class IldaFile;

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
};

}  // namespace orved
