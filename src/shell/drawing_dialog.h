// The small dialog of the drawing commands: the picture a drawing makes, at true size,
// with the margin to choose; for a line of text also the text and its font.
#pragma once

#include <QDialog>
#include <QFont>
#include <vector>

#include "model/editor_state.h"
#include "vector/path_recorder.h"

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

    // The SVG drawing to show (Kind::Svg).
    void setDrawing(std::vector<Outline> drawing);
    void setText(const QString& text);
    void setTextFont(const QFont& font);
    void setMargin(int margin);

    QString text() const;
    QFont textFont() const { return m_font; }
    int margin() const;
    // The picture the dialog shows; valid while hasPicture().
    bool hasPicture() const { return m_hasPicture; }
    const Points& pictureX() const { return m_x; }
    const Points& pictureY() const { return m_y; }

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
    std::vector<Outline> m_drawing;
    QFont m_font;
    Points m_x{};
    Points m_y{};
    bool m_hasPicture = false;
};

}  // namespace orved
