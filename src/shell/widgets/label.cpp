// Auto-sizing label.
#include "shell/widgets/label.h"

namespace orved {

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    adjustSize();
}

void Label::setCaption(const QString& text)
{
    // Setting the same text again returns early and skips the text update and the resize.
    if (this->text() == text)
        return;
    setText(text);
    adjustSize();
}

void Label::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void Label::setBold(bool bold, int pixelSize)
{
    QFont f = font();
    f.setBold(bold);
    // A pixelSize of 0 or less keeps the current font size. Either way adjustSize refits the label
    // to its text.
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    setFont(f);
    adjustSize();
}

}  // namespace orved
