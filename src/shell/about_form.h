// The About box: who made the program, with a mail link and a web link.
#pragma once

#include <QDialog>

namespace orved {

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);
};

}  // namespace orved
