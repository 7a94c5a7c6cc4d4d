// The projector's beam image on screen: at its true size when there is room, else scaled
// down to the room there is (the docked view beside the controls may be narrower).
#pragma once

#include "shell/widgets/paint_box.h"

namespace orved {

class BeamView : public PaintBox {
public:
    explicit BeamView(QWidget* parent);

    // The image shown, owned by the caller; the view never grows beyond its size.
    void setImage(const QImage* image);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_image = nullptr;
};

}  // namespace orved
