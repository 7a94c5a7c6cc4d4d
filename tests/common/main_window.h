// The editor's main window as every window test starts it: the real form, its dialogs
// answered from a script, and the autosave timer stopped unless the test is about autosave
// (a running timer would write into the test's folder every ten seconds).
#pragma once

#include <QTest>
#include <memory>

#include "common/scripted_dialogs.h"
#include "shell/base_form.h"

namespace orved::testing {

enum class Autosave { Stopped, Running };

template <class Answers = ScriptedDialogs>
class MainWindow {
public:
    explicit MainWindow(Autosave autosave = Autosave::Stopped,
                        std::unique_ptr<Answers> answers = std::make_unique<Answers>())
        : dialogs(answers.get())
    {
        form.setDialogs(std::move(answers));
        if (autosave == Autosave::Stopped)
            form.TimerAvtoSave->stop();
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    Editor& ed() { return form.editor(); }

    // False when the window system never put the window on screen.
    [[nodiscard]] bool show()
    {
        form.show();
        return QTest::qWaitForWindowExposed(&form);
    }
    // For keyboard tests: the window must also hold the focus.
    [[nodiscard]] bool showActive()
    {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    TBaseForm form;
    Answers* const dialogs;
};

}  // namespace orved::testing
