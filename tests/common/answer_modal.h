// For widget tests of real modal dialogs: runs the code that opens one, hands the dialog
// to the test as soon as it shows, then closes it with OK or Cancel.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace orved::testing {

enum class ModalAnswer { Accept, Reject };

inline void answerModal(const std::function<void()>& open, const std::function<void(QDialog*)>& look,
                        ModalAnswer answer = ModalAnswer::Reject)
{
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        timer.stop();
        look(modal);
        if (answer == ModalAnswer::Accept)
            modal->accept();
        else
            modal->reject();
    });
    timer.start();
    open();
}

}  // namespace orved::testing
