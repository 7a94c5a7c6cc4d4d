// The core commands' questions answered by the main window's dialogs: one adapter for the
// file commands and the interchange commands, made afresh for each command.
#pragma once

#include "files/file_ui.h"
#include "files/interchange_ui.h"

namespace orved {

class TBaseForm;

class FormUi : public FileUi, public InterchangeUi {
public:
    explicit FormUi(TBaseForm& form) : m_form(form) {}

    std::optional<std::string> openPicFile() override;
    std::optional<std::string> savePicFile(const std::string& initialName) override;
    std::optional<std::string> openIldaFile() override;
    std::optional<IldaFrameAnswer> chooseIldaFrame(const IldaFile& file, int proposed) override;
    std::optional<ExportTarget> exportPicFile(const std::vector<std::string>& filters) override;
    bool askYesNo(const std::string& text) override;
    void showError(const std::string& text) override;
    void showInformation(const std::string& title, const std::string& text) override;

private:
    TBaseForm& m_form;
};

}  // namespace orved
