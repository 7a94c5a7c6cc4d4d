// Dialog answers for widget tests: each dialog or message box takes the next scripted
// answer and records what it was shown.
#pragma once

#include <QStringList>
#include <deque>
#include <optional>

#include "common/answer_queue.h"
#include "shell/dialogs.h"
#include "vector/drawing_picture.h"

namespace orved::testing {

class ScriptedDialogs : public Dialogs {
public:
    // Answers, consumed in order; an empty queue means Cancel or No.
    std::deque<std::optional<QString>> openPicAnswers;
    std::deque<std::optional<QString>> savePicAnswers;
    std::deque<std::optional<QString>> tracingAnswers;
    std::deque<bool> yesNoAnswers;
    // Answers of the Yes/No/Cancel box (nullopt: Cancel); while empty, that box takes the
    // Yes/No answers as a Yes/No box would.
    std::deque<std::optional<bool>> yesNoCancelAnswers;
    std::deque<std::optional<QString>> ildaAnswers;
    std::deque<std::optional<IldaFrameAnswer>> frameAnswers;
    std::deque<std::optional<ExportAnswer>> exportAnswers;
    // The drawing dialogs: the SVG file, the margin (the picture is made with it as the
    // dialog makes it), the text.
    std::deque<std::optional<QString>> svgAnswers;
    std::deque<std::optional<int>> marginAnswers;
    std::deque<std::optional<TextChoice>> textAnswers;

    // What was shown.
    QStringList questions;     // texts of the Yes/No boxes
    QStringList errors;        // texts of the error boxes
    QStringList informations;  // titles and texts of the information boxes, "title: text"
    QStringList saveInitialNames;
    int openPicShown = 0;
    int savePicShown = 0;
    int tracingShown = 0;
    QList<int> frameCountsAsked;       // the frame counts the frame question offered
    QList<int> proposedFrames;         // the frames it proposed
    QList<QImage> previews;            // of every frame, drawn with the answer's stroke order
    QList<QStringList> exportFilters;  // the kind lists the export dialog offered
    int svgShown = 0;
    QList<int> marginsProposed;       // the margin each margin dialog started from
    QList<TextChoice> textsProposed;  // what each text dialog started from (font only when kept)

    std::optional<QString> openPicFile(QWidget*) override
    {
        ++openPicShown;
        return takeAnswer(openPicAnswers);
    }
    std::optional<QString> savePicFile(QWidget*, const QString& initialName) override
    {
        ++savePicShown;
        saveInitialNames << initialName;
        return takeAnswer(savePicAnswers);
    }
    std::optional<QString> openTracingPicture(QWidget*) override
    {
        ++tracingShown;
        return takeAnswer(tracingAnswers);
    }
    std::optional<QString> openIldaFile(QWidget*) override { return takeAnswer(ildaAnswers); }
    std::optional<IldaFrameAnswer> chooseIldaFrame(QWidget*, const IldaFrameQuestion& q) override
    {
        frameCountsAsked << q.frameCount;
        proposedFrames << q.proposed;
        const std::optional<IldaFrameAnswer> answer = takeAnswer(frameAnswers);
        for (int frame = 1; frame <= q.frameCount; ++frame)
            previews << q.preview(frame, answer && answer->keepOrder);
        return answer;
    }
    std::optional<ExportAnswer> exportPicFile(QWidget*, const QStringList& filters) override
    {
        exportFilters << filters;
        return takeAnswer(exportAnswers);
    }
    std::optional<QString> openSvgFile(QWidget*) override
    {
        ++svgShown;
        return takeAnswer(svgAnswers);
    }
    std::optional<MarginAnswer> chooseSvgMargin(QWidget*, const Strokes& drawing, int margin) override
    {
        marginsProposed << margin;
        const std::optional<int> answer = takeAnswer(marginAnswers);
        MarginAnswer made;
        if (!answer || strokesToDrawingPicture(drawing, *answer, made.picture) != DrawingProblem::None)
            return std::nullopt;
        made.margin = *answer;
        return made;
    }
    std::optional<TextChoice> askText(QWidget*, const TextChoice& last, bool hasFont) override
    {
        TextChoice proposed = last;
        if (!hasFont)
            proposed.font = QFont();
        textsProposed << proposed;
        return takeAnswer(textAnswers);
    }
    bool askYesNo(QWidget*, const QString& text) override
    {
        questions << text;
        return takeAnswer(yesNoAnswers).value_or(false);
    }
    std::optional<bool> askYesNoCancel(QWidget* parent, const QString& text) override
    {
        if (yesNoCancelAnswers.empty())
            return askYesNo(parent, text);
        questions << text;
        return takeAnswer(yesNoCancelAnswers);
    }
    void showError(QWidget*, const QString& text) override { errors << text; }
    void showInformation(QWidget*, const QString& title, const QString& text) override
    {
        informations << title + QStringLiteral(": ") + text;
    }
};

}  // namespace orved::testing
