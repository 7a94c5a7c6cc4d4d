// Dialog answers for widget tests: each dialog or message box takes the next scripted
// answer and records what it was shown.
#pragma once

#include <QStringList>
#include <deque>
#include <optional>

#include "shell/dialogs.h"

namespace orved::testing {

class ScriptedDialogs : public Dialogs {
public:
    // Answers, consumed in order; an empty queue means Cancel or No.
    std::deque<std::optional<QString>> openPicAnswers;
    std::deque<std::optional<QString>> savePicAnswers;
    std::deque<std::optional<QString>> tracingAnswers;
    std::deque<bool> yesNoAnswers;

    // What was shown.
    QStringList questions;     // texts of the Yes/No boxes
    QStringList errors;        // texts of the error boxes
    QStringList informations;  // titles and texts of the information boxes, "title: text"
    QStringList saveInitialNames;
    int openPicShown = 0;
    int savePicShown = 0;
    int tracingShown = 0;

    std::optional<QString> openPicFile(QWidget*) override
    {
        ++openPicShown;
        return take(openPicAnswers);
    }
    std::optional<QString> savePicFile(QWidget*, const QString& initialName) override
    {
        ++savePicShown;
        saveInitialNames << initialName;
        return take(savePicAnswers);
    }
    std::optional<QString> openTracingPicture(QWidget*) override
    {
        ++tracingShown;
        return take(tracingAnswers);
    }
    bool askYesNo(QWidget*, const QString& text) override
    {
        questions << text;
        if (yesNoAnswers.empty())
            return false;
        const bool a = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return a;
    }
    void showError(QWidget*, const QString& text) override { errors << text; }
    void showInformation(QWidget*, const QString& title, const QString& text) override
    {
        informations << title + QStringLiteral(": ") + text;
    }

private:
    static std::optional<QString> take(std::deque<std::optional<QString>>& q)
    {
        if (q.empty())
            return std::nullopt;
        const bool answered = q.front().has_value();
        const QString name = answered ? *q.front() : QString();
        q.pop_front();
        if (!answered)
            return std::nullopt;
        return name;
    }
};

}  // namespace orved::testing
