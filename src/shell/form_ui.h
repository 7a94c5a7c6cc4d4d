// The core commands' questions answered by the main window's dialogs: one adapter for the
// file commands and the interchange commands, made afresh for each command.
#pragma once

#include <QString>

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
    std::optional<bool> askYesNoCancel(const std::string& text) override;
    void showError(const std::string& text) override;
    void showInformation(const std::string& title, const std::string& text) override;

    // The name last chosen in the open dialog, for a file the open hands on.
    QString openedName() const { return QString::fromStdString(m_openedName.value_or(std::string())); }

private:
    TBaseForm& m_form;
    std::optional<std::string> m_openedName;
};

}  // namespace orved
