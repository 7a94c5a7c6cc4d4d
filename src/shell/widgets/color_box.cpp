// The colour list and its swatches.
#include "shell/widgets/color_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace orved {

namespace {

// A fixed colour: system is false, so resolve reads only rgb, and the group and role given here
// are never used.
ColorChoice fixed(const char* name, QRgb rgb)
{
    return {QString::fromLatin1(name), rgb, false, QPalette::Active, QPalette::Window};
}

// A system colour: rgb stays 0 and is never used, because resolve reads the colour from a palette
// by group and role.
ColorChoice sys(const char* name, QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    return {QString::fromLatin1(name), 0, true, group, role};
}

}  // namespace

// A function-local static, built on first call and shared by every box. Its order is the order of
// the combo box items, so item i stands for choices().at(i). Several names share one role, for
// instance "Active Caption", "Highlight" and "Gradient Active Caption" all map to Active
// Highlight, so they show the same colour.
const QList<ColorChoice>& ColorBox::choices()
{
    static const QList<ColorChoice> list = {
        fixed("Black", 0x000000),
        fixed("Maroon", 0x800000),
        fixed("Green", 0x008000),
        fixed("Olive", 0x808000),
        fixed("Navy", 0x000080),
        fixed("Purple", 0x800080),
        fixed("Teal", 0x008080),
        fixed("Gray", 0x808080),
        fixed("Silver", 0xC0C0C0),
        fixed("Red", 0xFF0000),
        fixed("Lime", 0x00FF00),
        fixed("Yellow", 0xFFFF00),
        fixed("Blue", 0x0000FF),
        fixed("Fuchsia", 0xFF00FF),
        fixed("Aqua", 0x00FFFF),
        fixed("White", 0xFFFFFF),
        fixed("Money Green", 0xC0DCC0),
        fixed("Sky Blue", 0xA6CAF0),
        fixed("Cream", 0xFFFBF0),
        fixed("Medium Gray", 0xA4A0A0),
        sys("Scroll Bar", QPalette::Mid),
        sys("Background", QPalette::Window),
        sys("Active Caption", QPalette::Highlight),
        sys("Inactive Caption", QPalette::Highlight, QPalette::Inactive),
        sys("Menu", QPalette::Window),
        sys("Window", QPalette::Base),
        sys("Window Frame", QPalette::Shadow),
        sys("Menu Text", QPalette::WindowText),
        sys("Window Text", QPalette::Text),
        sys("Caption Text", QPalette::HighlightedText),
        sys("Active Border", QPalette::Button),
        sys("Inactive Border", QPalette::Button, QPalette::Inactive),
        sys("Application Workspace", QPalette::Dark),
        sys("Highlight", QPalette::Highlight),
        sys("Highlight Text", QPalette::HighlightedText),
        sys("Button Face", QPalette::Button),
        sys("Button Shadow", QPalette::Dark),
        sys("Gray Text", QPalette::PlaceholderText),
        sys("Button Text", QPalette::ButtonText),
        sys("Inactive Caption Text", QPalette::HighlightedText, QPalette::Inactive),
        sys("Button Highlight", QPalette::Light),
        sys("3D Dark Shadow", QPalette::Shadow),
        sys("3D Light", QPalette::Midlight),
        sys("Info Text", QPalette::ToolTipText),
        sys("Info Background", QPalette::ToolTipBase),
        sys("Hot Light", QPalette::Link),
        sys("Gradient Active Caption", QPalette::Highlight),
    };
    return list;
}

ColorBox::ColorBox(QWidget* parent) : QComboBox(parent)
{
    // The items are added in list order so that their indexes match choices(). Swatches are built
    // only after the items exist, because rebuildSwatches walks count() items. Index 0 selects
    // Black.
    setIconSize(QSize(16, 12));
    for (const ColorChoice& c : choices())
        addItem(c.name);
    rebuildSwatches();
    setCurrentIndex(0);
    // The drop-down is narrow; the list itself shows the names in full.
    view()->setMinimumWidth(200);
}

void ColorBox::rebuildSwatches()
{
    // Each swatch is filled with its colour resolved against the application palette as it is at
    // this call, then framed in black; the rect is shrunk by one pixel so the outline of the 16 x
    // 12 pixmap lands on its last column and row.
    const QPalette pal = QApplication::palette();
    for (int i = 0; i < count(); ++i) {
        QPixmap swatch(iconSize());
        swatch.fill(resolve(choices().at(i), pal));
        QPainter p(&swatch);
        p.setPen(Qt::black);
        p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        setItemIcon(i, QIcon(swatch));
    }
}

const ColorChoice& ColorBox::selectedChoice() const
{
    // With no current item currentIndex() is -1; qMax turns that into 0, so the first choice,
    // Black, is returned instead of indexing out of range.
    return choices().at(qMax(0, currentIndex()));
}

QColor ColorBox::selectedColor() const
{
    // Resolved on every call, so a system colour gives the application palette's value at the time
    // of asking.
    return resolve(selectedChoice(), QApplication::palette());
}

// A fixed choice gives its rgb value; a system one reads palette.color(group, role), so "Inactive
// Caption" becomes the Inactive group's Highlight colour.
QColor ColorBox::resolve(const ColorChoice& choice, const QPalette& palette)
{
    if (!choice.system)
        return QColor::fromRgb(choice.rgb);
    return palette.color(choice.group, choice.role);
}

int ColorBox::indexOfName(const QString& name) const
{
    // Returns -1 when no item has this name. QComboBox's default match is exact and
    // case-sensitive, so "black" does not find "Black".
    return findText(name);
}

}  // namespace orved
