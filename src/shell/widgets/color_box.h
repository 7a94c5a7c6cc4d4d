// The colour picker drop-down: 16 standard colours, 4 extended ones and the platform's
// system colours, each with a swatch and its name. A system colour is kept as its role,
// so whoever draws with it gets the platform's current value.
#pragma once

#include <QComboBox>
#include <QPalette>

namespace orved {

struct ColorChoice {
    QString name;
    QRgb rgb = 0;  // fixed colours
    bool system = false;
    QPalette::ColorGroup group = QPalette::Active;
    QPalette::ColorRole role = QPalette::Window;
};

class ColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* parent = nullptr);

    static const QList<ColorChoice>& choices();
    const ColorChoice& selectedChoice() const;
    // The colour the selected item stands for now.
    QColor selectedColor() const;
    static QColor resolve(const ColorChoice& choice, const QPalette& palette);
    int indexOfName(const QString& name) const;

private:
    void rebuildSwatches();
};

}  // namespace orved
