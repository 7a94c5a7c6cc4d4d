// Scripted answers to the core commands' questions, for tests without a window: each
// dialog or box takes the next answer and records what it was shown.
#pragma once

#include <QList>
#include <QStringList>
#include <deque>
#include <optional>

#include "common/answer_queue.h"
#include "files/file_ui.h"
#include "files/picture_import.h"
#include "vector/drawing_commands.h"

namespace orved::testing {

// Answers consumed in order; an empty queue means Cancel or No.
class ScriptedFileUi : public FileUi {
public:
    std::deque<std::optional<std::string>> openPicAnswers;
    std::deque<std::optional<std::string>> fileAnswers;  // the ILDA import's file question
    std::deque<std::optional<IldaFrameAnswer>> frameAnswers;
    std::deque<std::optional<ExportTarget>> exportAnswers;
    std::deque<bool> yesNoAnswers;
    QList<int> frameCountsAsked;
    QList<int> proposedFrames;
    QStringList informations;  // "title: text"
    QStringList questions;
    QStringList errors;

    std::optional<std::string> openPicFile() override { return takeAnswer(openPicAnswers); }
    std::optional<std::string> savePicFile(const std::string&) override { return std::nullopt; }
    std::optional<bool> askYesNoCancel(const std::string& text) override
    {
        questions << QString::fromStdString(text);
        return std::nullopt;
    }
    std::optional<std::string> openIldaFile() override { return takeAnswer(fileAnswers); }
    std::optional<IldaFrameAnswer> chooseIldaFrame(const IldaFile& file, int proposed) override
    {
        frameCountsAsked << file.frameCount();
        proposedFrames << proposed;
        return takeAnswer(frameAnswers);
    }
    std::optional<ExportTarget> exportPicFile(const std::vector<std::string>&) override
    {
        return takeAnswer(exportAnswers);
    }
    // The drawing commands are tested on the window (tests/vector); never asked here.
    std::optional<std::string> openSvgFile() override { return std::nullopt; }
    std::optional<DrawingStrokes> decodeSvg(const std::string&) override { return std::nullopt; }
    std::optional<DrawingPicture> chooseSvgMargin(const DrawingStrokes&) override { return std::nullopt; }
    std::optional<TextChoice> askText() override { return std::nullopt; }
    bool askYesNo(const std::string& text) override
    {
        questions << QString::fromStdString(text);
        return takeAnswer(yesNoAnswers).value_or(false);
    }
    void showError(const std::string& text) override { errors << QString::fromStdString(text); }
    void showInformation(const std::string& title, const std::string& text) override
    {
        informations << QString::fromStdString(title + ": " + text);
    }
};

// Counts the redraws the commands ask for.
struct CountingHost : EditorHost {
    int restores = 0;
    void FullReturn(Redraw mode) override { restores += mode == Redraw::Restore; }
};

}  // namespace orved::testing
