// The beam view: square, between a smallest side and the image's own size.
#include "shell/beam_view.h"

#include <QPainter>
#include <algorithm>

namespace orved {

namespace {

// The smallest side the beam is drawn at, when the docked view has little room.
constexpr int kMinViewSide = 128;

}  // namespace

BeamView::BeamView(QWidget* parent) : PaintBox(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumSize(kMinViewSide, kMinViewSide);
}

void BeamView::setImage(const QImage* image)
{
    setSource(image);
    m_image = image;
    setMaximumSize(image->size());
    updateGeometry();
}

QSize BeamView::sizeHint() const
{
    return m_image ? m_image->size() : QSize(kMinViewSide, kMinViewSide);
}

void BeamView::paintEvent(QPaintEvent* event)
{
    if (!m_image || m_image->size() == size()) {
        PaintBox::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const int side = std::min(width(), height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect((width() - side) / 2, (height() - side) / 2, side, side), *m_image);
}

}  // namespace orved
