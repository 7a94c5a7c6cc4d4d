// Drawing calls of the WMF player: pens, brushes, shapes, regions, bitmaps and text.
#include "decode/wmf_painter.h"

#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "decode/raster_decoder.h"

// After every Qt header: libwmf defines short type macros.
#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>

namespace orved {

namespace {

// Longest face name kept; the format's own field holds 32 bytes.
constexpr size_t kFaceNameMax = 64;

WmfCanvas& canvasOf(wmfAPI* api)
{
    // Valid only while device_data points to a WmfCanvas, which the player's owner sets before
    // playing.
    return *static_cast<WmfCanvas*>(api->device_data);
}

QColor colorOf(const wmfRGB& c)
{
    return QColor(c.r, c.g, c.b);
}

QPointF at(const WmfCanvas& c, wmfD_Coord p)
{
    return c.toImage.map(QPointF(p.x, p.y));
}

QRectF box(const WmfCanvas& c, wmfD_Coord tl, wmfD_Coord br)
{
    // Normalised because the mapping may flip an axis, leaving the corners swapped.
    return QRectF(at(c, tl), at(c, br)).normalized();
}

QPen penOf(const WmfCanvas& c, const wmfDC* dc)
{
    const wmfPen* p = dc->pen;
    const unsigned style = p->lopnStyle & PS_STYLE_MASK;
    if (style == PS_NULL)
        return Qt::NoPen;
    QPen pen(colorOf(p->lopnColor));
    // The pen's x and y widths are scaled on their own axes and averaged; e.g. 10 and 10 with
    // scales 0.5 and -0.5 give (5 + 5) / 2 = 5 pixels.
    const double width = (std::abs(p->width * c.toImage.m11()) + std::abs(p->height * c.toImage.m22())) / 2;
    // A non-finite width falls back to 1, and every width is kept between 1 and 4096 pixels.
    pen.setWidthF(std::clamp(std::isfinite(width) ? width : 1.0, 1.0, 4096.0));
    switch (style) {
        case PS_DASH:
            pen.setStyle(Qt::DashLine);
            break;
        case PS_DOT:
        case PS_ALTERNATE:
            pen.setStyle(Qt::DotLine);
            break;
        case PS_DASHDOT:
            pen.setStyle(Qt::DashDotLine);
            break;
        case PS_DASHDOTDOT:
            pen.setStyle(Qt::DashDotDotLine);
            break;
        // Solid and any other style keep QPen's solid line.
        default:
            break;
    }
    const unsigned cap = p->lopnStyle & PS_ENDCAP_MASK;
    // Square and flat caps are taken as given; anything else becomes round, and joins are handled
    // the same way.
    pen.setCapStyle(cap == PS_ENDCAP_SQUARE ? Qt::SquareCap : cap == PS_ENDCAP_FLAT ? Qt::FlatCap : Qt::RoundCap);
    const unsigned join = p->lopnStyle & PS_JOIN_MASK;
    pen.setJoinStyle(join == PS_JOIN_BEVEL ? Qt::BevelJoin : join == PS_JOIN_MITER ? Qt::MiterJoin : Qt::RoundJoin);
    return pen;
}

Qt::BrushStyle hatchOf(unsigned hatch)
{
    switch (hatch) {
        case HS_HORIZONTAL:
            return Qt::HorPattern;
        case HS_VERTICAL:
            return Qt::VerPattern;
        case HS_FDIAGONAL:
            return Qt::FDiagPattern;
        case HS_BDIAGONAL:
            return Qt::BDiagPattern;
        case HS_CROSS:
            return Qt::CrossPattern;
        default:
            // Cross-diagonal hatching and any unknown hatch value both become the diagonal cross.
            return Qt::DiagCrossPattern;
    }
}

QBrush brushOf(const WmfCanvas& c, const wmfDC* dc)
{
    const wmfBrush* b = dc->brush;
    switch (b->lbStyle) {
        case BS_NULL:
            return Qt::NoBrush;
        case BS_HATCHED:
            return QBrush(colorOf(b->lbColor), hatchOf(b->lbHatch));
        case BS_PATTERN:
        case BS_DIBPATTERN:
        case BS_DIBPATTERNPT:
            // Only a bitmap the canvas decoded itself is used as a pattern; any other pointer in
            // the brush falls back to its plain colour.
            if (const QImage* pattern = c.bitmapAt(b->bmp.data))
                return QBrush(*pattern);
            return QBrush(colorOf(b->lbColor));
        default:
            return QBrush(colorOf(b->lbColor));
    }
}

// Sets the pen and brush of the device context; false while there is nothing to paint on.
bool begin(WmfCanvas& c, const wmfDC* dc, bool fill)
{
    if (!c.painter)
        return false;
    c.painter->setPen(penOf(c, dc));
    // With fill false the brush is cleared, so lines and open arcs are never filled.
    c.painter->setBrush(fill ? brushOf(c, dc) : QBrush(Qt::NoBrush));
    return true;
}

Qt::FillRule fillRuleOf(const wmfDC* dc)
{
    // Any mode other than winding is treated as alternate, which is even-odd.
    return dc->polyfillmode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

enum class ArcKind { Ellipse, Arc, Pie, Chord };

void drawArcKind(wmfAPI* api, wmfDrawArc_t* a, ArcKind kind)
{
    WmfCanvas& c = canvasOf(api);
    if (!begin(c, a->dc, kind != ArcKind::Arc))
        return;
    const QRectF r = box(c, a->TL, a->BR);
    QPainterPath path;
    if (kind == ArcKind::Ellipse) {
        path.addEllipse(r);
    } else {
        const double rx = r.width() / 2;
        const double ry = r.height() / 2;
        // Written as !(r > 0) so that a NaN radius is refused too, not only zero.
        if (!(rx > 0) || !(ry > 0))
            return;
        // start and end are given relative to the centre; the arc runs counter-clockwise.
        const auto angle = [&](wmfD_Coord v) {
            // The vector is scaled into image pixels and divided by the radii, giving the
            // ellipse's own angle; y is negated because Qt counts angles counter-clockwise with y
            // pointing up on screen.
            return std::atan2(-v.y * c.toImage.m22() / ry, v.x * c.toImage.m11() / rx) * 180 / M_PI;
        };
        const double a0 = angle(a->start);
        double sweep = angle(a->end) - a0;
        // Brings the sweep into (0, 360]: start 90 and end 0 give -90, then 270; equal start and
        // end give a full 360.
        while (sweep <= 0)
            sweep += 360;
        if (kind == ArcKind::Pie) {
            // Starting at the centre makes arcTo draw the first radius, and closeSubpath draws the
            // second back to the centre.
            path.moveTo(r.center());
            path.arcTo(r, a0, sweep);
            path.closeSubpath();
        } else {
            // A chord starts on the arc itself, so closing the path joins the arc's ends with a
            // straight line.
            path.arcMoveTo(r, a0);
            path.arcTo(r, a0, sweep);
            if (kind == ArcKind::Chord)
                path.closeSubpath();
        }
    }
    c.painter->drawPath(path);
}

void drawEllipse(wmfAPI* api, wmfDrawArc_t* a)
{
    drawArcKind(api, a, ArcKind::Ellipse);
}
void drawArc(wmfAPI* api, wmfDrawArc_t* a)
{
    drawArcKind(api, a, ArcKind::Arc);
}
void drawPie(wmfAPI* api, wmfDrawArc_t* a)
{
    drawArcKind(api, a, ArcKind::Pie);
}
void drawChord(wmfAPI* api, wmfDrawArc_t* a)
{
    drawArcKind(api, a, ArcKind::Chord);
}

void drawPixel(wmfAPI* api, wmfDrawPixel_t* p)
{
    WmfCanvas& c = canvasOf(api);
    if (!c.painter)
        return;
    const QPointF tl = at(c, p->pt);
    // A pixel covers at least one image pixel on each side and at most 4096.
    const double w = std::max(1.0, std::abs(p->pixel_width * c.toImage.m11()));
    const double h = std::max(1.0, std::abs(p->pixel_height * c.toImage.m22()));
    c.painter->fillRect(QRectF(tl, QSizeF(std::min(w, 4096.0), std::min(h, 4096.0))), colorOf(p->color));
}

void drawLine(wmfAPI* api, wmfDrawLine_t* l)
{
    WmfCanvas& c = canvasOf(api);
    if (begin(c, l->dc, false))
        c.painter->drawLine(at(c, l->from), at(c, l->to));
}

QPolygonF polygonOf(const WmfCanvas& c, const wmfD_Coord* pts, unsigned count)
{
    QPolygonF poly;
    poly.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        poly << at(c, pts[i]);
    return poly;
}

void polyLine(wmfAPI* api, wmfPolyLine_t* p)
{
    WmfCanvas& c = canvasOf(api);
    // A null point array is skipped; count comes straight from the player.
    if (p->pt && begin(c, p->dc, false))
        c.painter->drawPolyline(polygonOf(c, p->pt, p->count));
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* p)
{
    WmfCanvas& c = canvasOf(api);
    if (p->pt && begin(c, p->dc, true))
        c.painter->drawPolygon(polygonOf(c, p->pt, p->count), fillRuleOf(p->dc));
}

void drawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* p)
{
    WmfCanvas& c = canvasOf(api);
    // Here count is an array of per-polygon counts, so it is checked for null like the point
    // arrays.
    if (!p->pt || !p->count || !begin(c, p->dc, true))
        return;
    QPainterPath path;
    path.setFillRule(fillRuleOf(p->dc));
    for (unsigned i = 0; i < p->npoly; ++i) {
        // Polygons with no points or no array are left out, and each one is closed separately so
        // they do not join.
        if (p->pt[i] && p->count[i] > 0)
            path.addPolygon(polygonOf(c, p->pt[i], p->count[i]));
        path.closeSubpath();
    }
    c.painter->drawPath(path);
}

void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* r)
{
    WmfCanvas& c = canvasOf(api);
    if (!begin(c, r->dc, true))
        return;
    const QRectF rect = box(c, r->TL, r->BR);
    // width and height are the corner ellipse's size, halved into radii on each axis; with both
    // zero a plain rectangle is drawn.
    if (r->width > 0 || r->height > 0)
        c.painter->drawRoundedRect(rect, r->width * c.toImage.m11() / 2, r->height * c.toImage.m22() / 2);
    else
        c.painter->drawRect(rect);
}

void regionPaint(wmfAPI* api, wmfPolyRectangle_t* p)
{
    WmfCanvas& c = canvasOf(api);
    if (!c.painter || !p->TL || !p->BR)
        return;
    // Regions are filled with the brush alone; the pen is not used.
    const QBrush brush = brushOf(c, p->dc);
    for (unsigned i = 0; i < p->count; ++i)
        c.painter->fillRect(box(c, p->TL[i], p->BR[i]), brush);
}

void regionFrame(wmfAPI* api, wmfPolyRectangle_t* p)
{
    WmfCanvas& c = canvasOf(api);
    if (!c.painter || !p->TL || !p->BR)
        return;
    const QBrush brush = brushOf(c, p->dc);
    // Frame thickness is at least one pixel; h is used for the top and bottom bands and w for the
    // left and right ones, all drawn inside the rectangle.
    const double w = std::max(1.0, p->width * c.toImage.m11());
    const double h = std::max(1.0, p->height * c.toImage.m22());
    for (unsigned i = 0; i < p->count; ++i) {
        const QRectF r = box(c, p->TL[i], p->BR[i]);
        c.painter->fillRect(QRectF(r.left(), r.top(), r.width(), h), brush);
        c.painter->fillRect(QRectF(r.left(), r.bottom() - h, r.width(), h), brush);
        c.painter->fillRect(QRectF(r.left(), r.top(), w, r.height()), brush);
        c.painter->fillRect(QRectF(r.right() - w, r.top(), w, r.height()), brush);
    }
}

void regionClip(wmfAPI* api, wmfPolyRectangle_t* p)
{
    WmfCanvas& c = canvasOf(api);
    if (!c.painter)
        return;
    // An empty rectangle list turns clipping off rather than clipping everything away.
    if (p->count == 0 || !p->TL || !p->BR) {
        c.painter->setClipping(false);
        return;
    }
    QRegion region;
    for (unsigned i = 0; i < p->count; ++i)
        region += box(c, p->TL[i], p->BR[i]).toAlignedRect();
    c.painter->setClipRegion(region);
}

void ropDraw(wmfAPI* api, wmfROP_Draw_t* r)
{
    WmfCanvas& c = canvasOf(api);
    if (!c.painter)
        return;
    const QRectF rect = box(c, r->TL, r->BR);
    // Only pattern copy, black and white are drawn; every other raster operation is ignored.
    switch (r->ROP) {
        case PATCOPY:
            c.painter->fillRect(rect, brushOf(c, r->dc));
            break;
        case BLACKNESS:
            c.painter->fillRect(rect, Qt::black);
            break;
        case WHITENESS:
            c.painter->fillRect(rect, Qt::white);
            break;
        default:
            break;
    }
}

void bmpRead(wmfAPI* api, wmfBMP_Read_t* r)
{
    // The outputs are cleared first, so a bitmap that fails to decode reaches the player as null
    // with size 0 × 0.
    r->bmp.data = nullptr;
    r->bmp.width = 0;
    r->bmp.height = 0;
    QImage image = decodeDib(r->buffer, r->length);
    if (image.isNull())
        return;
    WmfCanvas& c = canvasOf(api);
    auto owned = std::make_unique<QImage>(std::move(image));
    QImage* bitmap = owned.get();
    // The canvas owns the image from here on, keyed by the same address that is handed to the
    // player, which is how bitmapAt later recognises it.
    c.bitmaps.emplace(bitmap, std::move(owned));
    r->bmp.data = bitmap;
    // decodeDib refuses sides above 65535, so both sides fit in U16.
    r->bmp.width = static_cast<U16>(bitmap->width());
    r->bmp.height = static_cast<U16>(bitmap->height());
}

// The canvas frees the bitmaps when the picture is done.
void bmpFree(wmfAPI*, wmfBMP* bmp)
{
    // Only the player's pointer is cleared; deleting it here would leave a dangling entry in the
    // canvas's bitmap map.
    bmp->data = nullptr;
}

void bmpDraw(wmfAPI* api, wmfBMP_Draw_t* d)
{
    WmfCanvas& c = canvasOf(api);
    const QImage* image = c.bitmapAt(d->bmp.data);
    if (!c.painter || !image)
        return;
    // The crop is given in the bitmap's own pixels; the target size is the crop times the device
    // pixel size times the scale.
    const QRectF source(d->crop.x, d->crop.y, d->crop.w, d->crop.h);
    const QSizeF size(d->crop.w * d->pixel_width * c.toImage.m11(), d->crop.h * d->pixel_height * c.toImage.m22());
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()))
        return;
    // Normalised so that a negative scale flips the target rectangle instead of making it empty.
    c.painter->drawImage(QRectF(at(c, d->pt), size).normalized(), *image, source);
}

void drawText(wmfAPI* api, wmfDrawText_t* t)
{
    WmfCanvas& c = canvasOf(api);
    if (!c.painter || !t->str)
        return;
    const wmfFont* f = t->dc->font;
    QFont font;
    // The face name is taken only from the canvas's record, and only while the font's current name
    // pointer is still the one that was announced.
    const QString family = f ? c.faceNameOf(f, f->lfFaceName) : QString();
    if (!family.isEmpty())
        font.setFamily(family);
    const double height = std::abs(t->font_height * c.toImage.m22());
    // The height is scaled on the y axis and kept between 1 and 2048 pixels; a non-finite height
    // becomes 1.
    font.setPixelSize(static_cast<int>(std::clamp(std::isfinite(height) ? height : 1.0, 1.0, 2048.0)));
    if (f) {
        // Weights of 600 and above count as bold.
        font.setBold(f->lfWeight >= 600);
        font.setItalic(f->lfItalic != 0);
    }
    // save and restore keep this call's font, pen and rotation from affecting the drawing calls
    // after it.
    c.painter->save();
    c.painter->setFont(font);
    c.painter->setPen(colorOf(t->dc->textcolor));
    c.painter->translate(at(c, t->pt));
    if (f)
        c.painter->rotate(-f->lfEscapement / 10.0);
    c.painter->drawText(QPointF(0, 0), QString::fromLatin1(t->str));
    c.painter->restore();
}

// The player announces each font as it creates it, while the face name is still its own:
// the name is copied here and later looked up by slot and pointer value.
void mapFont(wmfAPI* api, wmfFont* font)
{
    if (!font || !api->device_data)
        return;
    WmfCanvas& c = canvasOf(api);
    const char* pointer = font->lfFaceName;
    // The copy stops at 64 bytes even when no terminator comes first.
    const QString name = pointer ? QString::fromLatin1(pointer, qsizetype(strnlen(pointer, kFaceNameMax))) : QString();
    // A later font announced in the same slot replaces the earlier record.
    c.fonts[font] = {pointer, name};
}

// The player asks for this whatever the device; text is measured roughly, since the drawing
// call places it itself.

float stringWidth(wmfAPI*, wmfFont*, char* text)
{
    // Half a unit per character.
    return text ? 0.5f * static_cast<float>(std::strlen(text)) : 0.0f;
}

}  // namespace

const QImage* WmfCanvas::bitmapAt(const void* data) const
{
    // A null pointer is never looked up and yields no bitmap.
    const auto found = data ? bitmaps.find(data) : bitmaps.end();
    return found != bitmaps.end() ? found->second.get() : nullptr;
}

QString WmfCanvas::faceNameOf(const void* font, const char* namePointer) const
{
    const auto found = fonts.find(font);
    // Both the slot and the name pointer must match; a slot reused by another object yields an
    // empty name, so the default family is kept.
    return found != fonts.end() && found->second.namePointer == namePointer ? found->second.name : QString();
}

void installWmfPainter(wmfAPI* api)
{
    auto* fr = static_cast<wmfFunctionReference*>(api->function_reference);
    fr->draw_pixel = drawPixel;
    fr->draw_pie = drawPie;
    fr->draw_chord = drawChord;
    fr->draw_arc = drawArc;
    fr->draw_ellipse = drawEllipse;
    fr->draw_line = drawLine;
    fr->poly_line = polyLine;
    fr->draw_polygon = drawPolygon;
    fr->draw_polypolygon = drawPolyPolygon;
    fr->draw_rectangle = drawRectangle;
    fr->rop_draw = ropDraw;
    fr->bmp_draw = bmpDraw;
    fr->bmp_read = bmpRead;
    fr->bmp_free = bmpFree;
    fr->draw_text = drawText;
    fr->region_frame = regionFrame;
    fr->region_paint = regionPaint;
    fr->region_clip = regionClip;

    // Allocated with the player's own allocator so that the player can free it with its other
    // data.
    auto* fonts = static_cast<wmfFontData*>(wmf_malloc(api, sizeof(wmfFontData)));
    if (!fonts)
        return;  // the player reports the failed allocation
    fonts->map = mapFont;
    fonts->stringwidth = stringWidth;
    fonts->user_data = nullptr;
    api->font_data = fonts;
}

}  // namespace orved
