// The modal dialogs and message boxes of the main window behind one interface, so that
// widget tests can answer them; the program uses the real ones (QtDialogs).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "shell/ilda_frame_question.h"
#include "vector/drawing_commands.h"

class QWidget;

namespace orved {

// What the export dialog was closed with: the name and the kind list's chosen entry.
struct ExportAnswer {
    QString name;
    QString filter;
};

// What the margin dialog was closed with: the picture the drawing makes and its margin.
struct MarginAnswer {
    DrawingPicture picture;
    int margin = kDefaultMargin;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The picture-file open dialog; nullopt when cancelled.
    virtual std::optional<QString> openPicFile(QWidget* parent) = 0;
    // The picture-file save dialog, proposing initialName; nullopt when cancelled.
    virtual std::optional<QString> savePicFile(QWidget* parent, const QString& initialName) = 0;
    // The tracing-picture open dialog with preview; nullopt when cancelled.
    virtual std::optional<QString> openTracingPicture(QWidget* parent) = 0;
    // The ILDA open dialog; nullopt when cancelled.
    virtual std::optional<QString> openIldaFile(QWidget* parent) = 0;
    // The frame of an ILDA file to take and the order of its strokes; nullopt when cancelled.
    virtual std::optional<IldaFrameAnswer> chooseIldaFrame(QWidget* parent, const IldaFrameQuestion& question) = 0;
    // The export dialog with these kinds: the name and the kind chosen; nullopt when cancelled.
    virtual std::optional<ExportAnswer> exportPicFile(QWidget* parent, const QStringList& filters) = 0;
    // The SVG import's open dialog; nullopt when cancelled.
    virtual std::optional<QString> openSvgFile(QWidget* parent) = 0;
    // The drawing shown as the picture it makes, the margin proposed first; nullopt when
    // cancelled.
    virtual std::optional<MarginAnswer> chooseSvgMargin(QWidget* parent, const Strokes& drawing, int margin) = 0;
    // The text dialog, starting from the last choice (its font only when one was chosen);
    // nullopt when cancelled.
    virtual std::optional<TextChoice> askText(QWidget* parent, const TextChoice& last, bool hasFont) = 0;
    // Warning box with Yes and No; true only for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
    // Warning box with «Да», «Нет» and «Отмена»; true for Yes, false for No, nullopt for
    // Cancel, Escape or the box's close button.
    virtual std::optional<bool> askYesNoCancel(QWidget* parent, const QString& text) = 0;
    // Error box with OK.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // Information box with OK, under the given title.
    virtual void showInformation(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The file dialogs' entry for ILDA files.
QString ildaFileFilter();

// A file dialog's entries, made by the format table, as the dialog takes them.
QStringList filterList(const std::vector<std::string>& filters);

// The real dialogs.
class QtDialogs : public Dialogs {
public:
    std::optional<QString> openPicFile(QWidget* parent) override;
    std::optional<QString> savePicFile(QWidget* parent, const QString& initialName) override;
    std::optional<QString> openTracingPicture(QWidget* parent) override;
    std::optional<QString> openIldaFile(QWidget* parent) override;
    std::optional<IldaFrameAnswer> chooseIldaFrame(QWidget* parent, const IldaFrameQuestion& question) override;
    std::optional<ExportAnswer> exportPicFile(QWidget* parent, const QStringList& filters) override;
    std::optional<QString> openSvgFile(QWidget* parent) override;
    std::optional<MarginAnswer> chooseSvgMargin(QWidget* parent, const Strokes& drawing, int margin) override;
    std::optional<TextChoice> askText(QWidget* parent, const TextChoice& last, bool hasFont) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    std::optional<bool> askYesNoCancel(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    void showInformation(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace orved
