// The core commands' questions answered by the main window's dialogs: one adapter for the
// file commands, the interchange commands and the drawing commands, made afresh for each
// command.
#pragma once

#include <QString>

#include "files/file_ui.h"
#include "files/interchange_ui.h"
#include "vector/drawing_commands.h"

namespace orved {

class TBaseForm;

// The drawing dialogs' last answers, kept by the window for the next question of the run so
// that a second text starts from the first one's font; those of an earlier run come from
// the settings, once, before the first question.
struct DrawingChoices {
    TextChoice text;
    bool hasFont = false;  // a font chosen this run or kept from an earlier one
    bool recalled = false;
};

class FormUi : public FileUi {
public:
    explicit FormUi(TBaseForm& form) : m_form(form) {}

    std::optional<std::string> openPicFile() override;
    std::optional<std::string> savePicFile(const std::string& initialName) override;
    std::optional<std::string> openIldaFile() override;
    std::optional<IldaFrameAnswer> chooseIldaFrame(const IldaFile& file, int proposed) override;
    std::optional<ExportTarget> exportPicFile(const std::vector<std::string>& filters) override;
    bool askYesNo(const std::string& text) override;
    std::optional<bool> askYesNoCancel(const std::string& text) override;
    void showError(const std::string& text) override;
    void showInformation(const std::string& title, const std::string& text) override;
    std::optional<std::string> openSvgFile() override;
    std::optional<DrawingStrokes> decodeSvg(const std::string& svg) override;
    std::optional<DrawingPicture> chooseSvgMargin(const DrawingStrokes& drawing) override;
    std::optional<TextChoice> askText() override;

private:
    // The window's kept choices, with those of an earlier run recalled first.
    DrawingChoices& choices();

    TBaseForm& m_form;
};

}  // namespace orved
