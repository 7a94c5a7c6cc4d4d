// The dialogs of the drawing buttons: the SVG file, the margin of its picture, the text.
#include <QFileDialog>

#include "files/picture_encoders.h"
#include "shell/dialogs.h"
#include "shell/drawing_dialog.h"

namespace orved {

// Filters come from the SVG import filters joined by ";;"; a cancelled dialog gives an empty name,
// which comes back as nothing.
std::optional<QString> QtDialogs::openSvgFile(QWidget* parent)
{
    const QString name =
        QFileDialog::getOpenFileName(parent, QStringLiteral("Импорт SVG"), QString(),
                                     filterList(importFilters(PictureFormat::Svg)).join(QStringLiteral(";;")));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<MarginAnswer> QtDialogs::chooseSvgMargin(QWidget* parent, const Strokes& drawing, int margin)
{
    DrawingDialog dialog(DrawingDialog::Kind::Svg, parent);
    dialog.setMargin(margin);
    dialog.setDrawing(drawing);
    // A dialog accepted without a picture counts as cancelled, so the caller gets a picture and
    // its margin or nothing at all.
    if (dialog.exec() != QDialog::Accepted || !dialog.hasPicture())
        return std::nullopt;
    return MarginAnswer{dialog.picture(), dialog.margin()};
}

std::optional<TextChoice> QtDialogs::askText(QWidget* parent, const TextChoice& last, bool hasFont)
{
    DrawingDialog dialog(DrawingDialog::Kind::Text, parent);
    // The last font is passed only when hasFont says there is one; otherwise the font is left to
    // the dialog.
    if (hasFont)
        dialog.setTextFont(last.font);
    dialog.setMargin(last.margin);
    dialog.setText(last.text);
    // Accepting is enough here: the text, font and margin come back as they stand.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TextChoice{dialog.text(), dialog.textFont(), dialog.margin()};
}

}  // namespace orved
