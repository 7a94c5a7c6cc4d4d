// The drawing buttons of the toolbar: a picture from an SVG drawing, a picture from a line
// of text, and even spacing of the points along the path.
#include <QFile>
#include <QFileDialog>
#include <QSettings>

#include "editing/equalize.h"
#include "shell/base_form.h"
#include "shell/drawing_dialog.h"
#include "shell/editor_settings.h"
#include "shell/glyphs.h"
#include "shell/tracing_wait.h"
#include "shell/widgets/speed_button.h"
#include "vector/drawing_commands.h"

namespace orved {

namespace {

// The drawing commands' questions, answered by the real dialogs. The answers are kept for
// the next question of the run, so that a second text starts from the first one's font.
class FormDrawingUi : public DrawingUi {
public:
    explicit FormDrawingUi(TBaseForm& form) : m_form(form) {}

    std::optional<std::string> askSvgFile() override
    {
        const QString name = QFileDialog::getOpenFileName(&m_form, QStringLiteral("Импорт SVG"), QString(),
                                                          QStringLiteral("Рисунок SVG (*.svg *.SVG);;Все файлы (*)"));
        if (name.isEmpty())
            return std::nullopt;
        return QFile::encodeName(name).toStdString();
    }

    std::optional<DrawingStrokes> decodeSvg(const QByteArray& svg) override { return waitForDrawing(&m_form, svg); }

    std::optional<DrawingPicture> askSvgMargin(const Strokes& drawing) override
    {
        recall();
        DrawingDialog dialog(DrawingDialog::Kind::Svg, &m_form);
        dialog.setMargin(m_text.margin);
        dialog.setDrawing(drawing);
        if (dialog.exec() != QDialog::Accepted || !dialog.hasPicture())
            return std::nullopt;
        m_text.margin = dialog.margin();
        return dialog.picture();
    }

    std::optional<TextChoice> askText() override
    {
        recall();
        DrawingDialog dialog(DrawingDialog::Kind::Text, &m_form);
        if (m_hasFont)
            dialog.setTextFont(m_text.font);
        dialog.setMargin(m_text.margin);
        dialog.setText(m_text.text);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        m_text = {dialog.text(), dialog.textFont(), dialog.margin()};
        m_hasFont = true;
        if (QSettings* settings = m_form.settings())
            writeTextSettings(*settings, m_text.font, m_text.margin);
        return m_text;
    }

    void showError(const std::string& text) override
    {
        m_form.dialogs().showError(&m_form, QString::fromStdString(text));
    }
    void showInformation(const std::string& title, const std::string& text) override
    {
        m_form.dialogs().showInformation(&m_form, QString::fromStdString(title), QString::fromStdString(text));
    }

private:
    // The font and margin of an earlier run, once, before the first question.
    void recall()
    {
        if (m_recalled)
            return;
        m_recalled = true;
        const QSettings* settings = m_form.settings();
        if (!settings)
            return;
        const TextSettings kept = readTextSettings(*settings);
        if (kept.font) {
            m_text.font = *kept.font;
            m_hasFont = true;
        }
        m_text.margin = kept.margin.value_or(m_text.margin);
    }

    TBaseForm& m_form;
    TextChoice m_text;
    bool m_hasFont = false;  // a font chosen this run or kept from an earlier one
    bool m_recalled = false;
};

SpeedButton* makeDrawingButton(const char* name, QWidget* parent, int x, const char* glyph, const char* hint)
{
    auto* b = new SpeedButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, 0, 23, 22);
    b->setFlat(true);
    b->setGlyph(loadGlyph(QString::fromLatin1(glyph)));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

}  // namespace

void TBaseForm::buildDrawingButtons()
{
    // Right of the projector button (it ends at x = 855).
    SpeedButtonSvgImport = makeDrawingButton("SpeedButtonSvgImport", this, 856, "svgimport", "Импорт SVG");
    SpeedButtonText = makeDrawingButton("SpeedButtonText", this, 880, "text", "Текст");
    SpeedButtonEqualize =
        makeDrawingButton("SpeedButtonEqualize", this, 904, "equalize", "Расставить точки равномерно");
    connect(SpeedButtonSvgImport, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonSvgImportClick);
    connect(SpeedButtonText, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonTextClick);
    connect(SpeedButtonEqualize, &SpeedButton::clicked, this, &TBaseForm::SpeedButtonEqualizeClick);
    m_drawingUi = std::make_unique<FormDrawingUi>(*this);
}

void TBaseForm::setDrawingUi(std::unique_ptr<DrawingUi> ui)
{
    m_drawingUi = std::move(ui);
}

void TBaseForm::SpeedButtonSvgImportClick()
{
    importSvgPicture(m_ed, *m_drawingUi);
    syncControls();
}

void TBaseForm::SpeedButtonTextClick()
{
    importTextPicture(m_ed, *m_drawingUi);
    syncControls();
}

void TBaseForm::SpeedButtonEqualizeClick()
{
    equalizePicture(m_ed);
    syncControls();
}

}  // namespace orved
