// A label sized to its text, at a fixed position, with the editor's colours.
#pragma once

#include <QLabel>

namespace orved {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& text, QWidget* parent = nullptr);
    void setCaption(const QString& text);
    void setTextColor(const QColor& color);
    void setBold(bool bold, int pixelSize = 0);
};

}  // namespace orved
