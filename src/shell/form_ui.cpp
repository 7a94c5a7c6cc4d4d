// File names cross here between the dialogs' QString and the core's UTF-8 std::string.
#include "shell/form_ui.h"

#include <QFile>
#include <QSettings>

#include "export/picture_png.h"
#include "files/picture_import.h"
#include "shell/base_form.h"
#include "shell/editor_settings.h"
#include "shell/tracing_wait.h"

namespace orved {

namespace {

// A cancelled dialog stays nullopt; a chosen name is turned into UTF-8 by toStdString.
std::optional<std::string> toStd(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    return name->toStdString();
}

}  // namespace

std::optional<std::string> FormUi::openPicFile()
{
    return toStd(m_form.dialogs().openPicFile(&m_form));
}

std::optional<std::string> FormUi::savePicFile(const std::string& initialName)
{
    return toStd(m_form.dialogs().savePicFile(&m_form, QString::fromStdString(initialName)));
}

std::optional<std::string> FormUi::openIldaFile()
{
    return toStd(m_form.dialogs().openIldaFile(&m_form));
}

std::optional<IldaFrameAnswer> FormUi::chooseIldaFrame(const IldaFile& file, int proposed)
{
    IldaFrameQuestion question;
    question.frameCount = file.frameCount();
    question.proposed = proposed;
    // The preview captures file by reference, so it is valid only while the file lives; here that
    // covers the whole dialog call below. The dialog calls it on each change of the frame number
    // or the order box.
    question.preview = [&file](int frame, bool keepOrder) {
        Picture p;
        // The load options are built from the order box, so the preview walks the strokes as the
        // import would; a frame that fails to load gives a null image, which the dialog shows as
        // having no visible points.
        if (file.loadFrame(frame, p, {keepOrder}) != IldaProblem::None)
            return QImage();
        return pictureImage(p.x, p.y);
    };
    return m_form.dialogs().chooseIldaFrame(&m_form, question);
}

std::optional<ExportTarget> FormUi::exportPicFile(const std::vector<std::string>& filters)
{
    const std::optional<ExportAnswer> answer = m_form.dialogs().exportPicFile(&m_form, filterList(filters));
    if (!answer)
        return std::nullopt;
    // The chosen filter comes back with the name, so the core can tell the format from it as well
    // as from the extension.
    return ExportTarget{answer->name.toStdString(), answer->filter.toStdString()};
}

bool FormUi::askYesNo(const std::string& text)
{
    return m_form.dialogs().askYesNo(&m_form, QString::fromStdString(text));
}

std::optional<bool> FormUi::askYesNoCancel(const std::string& text)
{
    return m_form.dialogs().askYesNoCancel(&m_form, QString::fromStdString(text));
}

void FormUi::showError(const std::string& text)
{
    m_form.dialogs().showError(&m_form, QString::fromStdString(text));
}

void FormUi::showInformation(const std::string& title, const std::string& text)
{
    m_form.dialogs().showInformation(&m_form, QString::fromStdString(title), QString::fromStdString(text));
}

std::optional<std::string> FormUi::openSvgFile()
{
    const std::optional<QString> name = m_form.dialogs().openSvgFile(&m_form);
    if (!name)
        return std::nullopt;
    // Unlike the other file names, this one goes through QFile::encodeName, the file system's own
    // encoding, rather than toStdString.
    return QFile::encodeName(*name).toStdString();
}

std::optional<DrawingStrokes> FormUi::decodeSvg(const std::string& svg)
{
    return waitForDrawing(&m_form, QByteArray::fromStdString(svg));
}

DrawingChoices& FormUi::choices()
{
    // The settings are read on the first call of a run only; later calls return the window's
    // choices untouched, so a font chosen this run is not replaced by the stored one.
    DrawingChoices& kept = m_form.drawingChoices();
    if (kept.recalled)
        return kept;
    kept.recalled = true;
    // Without a settings object the defaults of TextChoice stand, and recalled is already set, so
    // no later call tries again.
    if (const QSettings* settings = m_form.settings()) {
        const TextSettings earlier = readTextSettings(*settings);
        if (earlier.font) {
            kept.text.font = *earlier.font;
            kept.hasFont = true;
        }
        // A stored margin replaces the current one only when it passed readTextSettings' range
        // check.
        kept.text.margin = earlier.margin.value_or(kept.text.margin);
    }
    return kept;
}

std::optional<DrawingPicture> FormUi::chooseSvgMargin(const DrawingStrokes& drawing)
{
    DrawingChoices& kept = choices();
    const std::optional<MarginAnswer> answer =
        m_form.dialogs().chooseSvgMargin(&m_form, drawing.strokes, kept.text.margin);
    if (!answer)
        return std::nullopt;
    // Only the margin is taken from the SVG answer: the font and hasFont stay as they were, and
    // nothing is written to the settings here, unlike in askText.
    kept.text.margin = answer->margin;
    return answer->picture;
}

std::optional<TextChoice> FormUi::askText()
{
    DrawingChoices& kept = choices();
    const std::optional<TextChoice> answer = m_form.dialogs().askText(&m_form, kept.text, kept.hasFont);
    if (!answer)
        return std::nullopt;
    kept.text = *answer;
    kept.hasFont = true;
    // The font and margin are stored only after OK, so a cancelled text dialog leaves both the
    // kept choice and the settings as they were.
    if (QSettings* settings = m_form.settings())
        writeTextSettings(*settings, kept.text.font, kept.text.margin);
    return answer;
}

}  // namespace orved
