// The keys of the remembered settings, and the checks on reading them back.
#include "shell/editor_settings.h"

#include <QSettings>

#include "display/beam_image.h"
#include "path/stroke_picture.h"
#include "scanner/scanner_model.h"

namespace orved {

namespace {

// A value outside its range (or not a number) counts as not kept.
int intIn(const QSettings& settings, const QString& key, int low, int high)
{
    // toInt's flag is false both for a missing key and for text that is not a number, so either
    // case gives 0, which ProjectorSettings reads as the program's default. A hand-edited rate of
    // "fast", or one above kMaxScanRate, reads back as 0.
    bool ok = false;
    const int v = settings.value(key).toInt(&ok);
    return ok && v >= low && v <= high ? v : 0;
}

}  // namespace

ProjectorSettings readProjectorSettings(const QSettings& settings)
{
    ProjectorSettings p;
    // A missing key reads as false, so the first run starts with the projector view hidden and
    // beside the controls.
    p.shown = settings.value(QStringLiteral("projector/shown")).toBool();
    p.detached = settings.value(QStringLiteral("projector/detached")).toBool();
    p.rate = intIn(settings, QStringLiteral("projector/rate"), kMinScanRate, kMaxScanRate);
    p.rating = intIn(settings, QStringLiteral("projector/rating"), kMinScanRate, kMaxScanRate);
    p.zoom = intIn(settings, QStringLiteral("projector/zoom"), kMinBeamZoom, kMaxBeamZoom);
    // A missing key gives an empty array, the same value writeProjectorSettings declines to store.
    p.windowGeometry = settings.value(QStringLiteral("projector/windowGeometry")).toByteArray();
    return p;
}

void writeProjectorSettings(QSettings& settings, const ProjectorSettings& p)
{
    settings.setValue(QStringLiteral("projector/shown"), p.shown);
    settings.setValue(QStringLiteral("projector/detached"), p.detached);
    settings.setValue(QStringLiteral("projector/rate"), p.rate);
    settings.setValue(QStringLiteral("projector/rating"), p.rating);
    settings.setValue(QStringLiteral("projector/zoom"), p.zoom);
    // An empty geometry is not written, so a run whose detached window never got a place keeps the
    // place stored by an earlier run.
    if (!p.windowGeometry.isEmpty())
        settings.setValue(QStringLiteral("projector/windowGeometry"), p.windowGeometry);
}

TextSettings readTextSettings(const QSettings& settings)
{
    TextSettings t;
    const QString description = settings.value(QStringLiteral("text/font")).toString();
    QFont font;
    // The font is kept only when the text is there, parses, and names a family; otherwise t.font
    // stays nullopt.
    if (!description.isEmpty() && font.fromString(description) && !font.family().isEmpty())
        t.font = font;
    bool ok = false;
    const int margin = settings.value(QStringLiteral("text/margin")).toInt(&ok);
    // Unlike intIn, an out-of-range margin leaves nullopt rather than 0, because 0 is a real
    // margin; the bounds match the dialog's margin box.
    if (ok && margin >= 0 && margin <= kMaxMargin)
        t.margin = margin;
    return t;
}

void writeTextSettings(QSettings& settings, const QFont& font, int margin)
{
    // QFont::toString writes the form that fromString reads back in readTextSettings.
    settings.setValue(QStringLiteral("text/font"), font.toString());
    settings.setValue(QStringLiteral("text/margin"), margin);
}

}  // namespace orved
