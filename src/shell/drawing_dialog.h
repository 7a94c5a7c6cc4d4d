// The small dialog of the drawing commands: the picture a drawing makes, at true size,
// with the margin to choose; for a line of text also the text and its font.
#pragma once

#include <QDialog>
#include <QFont>
#include <vector>

#include "model/editor_state.h"
#include "vector/drawing_picture.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace orved {

class DrawingDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Svg, Text };
    DrawingDialog(Kind kind, QWidget* parent = nullptr);

    // The SVG drawing's strokes to show (Kind::Svg).
    void setDrawing(Strokes drawing);
    void setText(const QString& text);
    void setTextFont(const QFont& font);
    void setMargin(int margin);

    QString text() const;
    QFont textFont() const { return m_font; }
    int margin() const;
    // The picture the dialog shows; valid while hasPicture().
    bool hasPicture() const { return m_hasPicture; }
    const Points& pictureX() const { return m_picture.x; }
    const Points& pictureY() const { return m_picture.y; }
    const DrawingPicture& picture() const { return m_picture; }

    QLineEdit* textEdit = nullptr;
    QPushButton* fontButton = nullptr;
    QSpinBox* marginBox = nullptr;
    QLabel* preview = nullptr;
    QLabel* status = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    void chooseFont();
    void refresh();

    Kind m_kind;
    Strokes m_drawing;
    QFont m_font;
    DrawingPicture m_picture;
    bool m_hasPicture = false;
};

}  // namespace orved
