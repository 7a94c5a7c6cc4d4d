// The drawing dialog: every change of the text, the font or the margin makes the picture
// again, so the preview always shows what OK will put in place.
#include "shell/drawing_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "export/picture_png.h"
#include "path/stroke_picture.h"
#include "vector/drawing_picture.h"

namespace orved {

namespace {

// The family and size; a slanted or bold style named too, so the button tells what OK uses.
QString fontName(const QFont& font)
{
    QString name = font.family();
    if (font.italic() || font.bold())
        name += u' ' + (font.styleName().isEmpty() ? QFontInfo(font).styleName() : font.styleName());
    return QStringLiteral("%1, %2").arg(name).arg(font.pointSizeF());
}

// Qt's font dialog selects the family's first style when the font names none it knows,
// which for DejaVu Sans is an oblique one, and OK then returns that. Naming the style the
// font stands for (upright, its weight; the plainest name first) keeps OK from changing it.
QFont withStyleName(const QFont& font)
{
    if (!font.styleName().isEmpty())
        return font;
    QString best;
    for (const QString& style : QFontDatabase::styles(font.family())) {
        const bool same = QFontDatabase::italic(font.family(), style) == font.italic() &&
                          QFontDatabase::weight(font.family(), style) == int(font.weight());
        if (same && (best.isEmpty() || style.size() < best.size()))
            best = style;
    }
    QFont named = font;
    if (!best.isEmpty())
        named.setStyleName(best);
    return named;
}

}  // namespace

DrawingDialog::DrawingDialog(Kind kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    setWindowTitle(kind == Kind::Text ? QStringLiteral("Текст") : QStringLiteral("Рисунок SVG"));
    auto* form = new QFormLayout;
    if (kind == Kind::Text) {
        textEdit = new QLineEdit(this);
        textEdit->setObjectName(QStringLiteral("textEdit"));
        textEdit->setMaxLength(kMaxTextLength);
        form->addRow(QStringLiteral("Текст:"), textEdit);
        fontButton = new QPushButton(this);
        fontButton->setObjectName(QStringLiteral("fontButton"));
        form->addRow(QStringLiteral("Шрифт:"), fontButton);
        m_font = QFont(QStringLiteral("DejaVu Sans"), kTextPointSize);
        connect(textEdit, &QLineEdit::textChanged, this, &DrawingDialog::refresh);
        connect(fontButton, &QPushButton::clicked, this, &DrawingDialog::chooseFont);
    }
    marginBox = new QSpinBox(this);
    marginBox->setObjectName(QStringLiteral("marginBox"));
    marginBox->setRange(0, kMaxMargin);
    marginBox->setValue(kDefaultMargin);
    marginBox->setToolTip(QStringLiteral("Свободное поле вокруг рисунка, в единицах картинки"));
    form->addRow(QStringLiteral("Поле:"), marginBox);
    connect(marginBox, &QSpinBox::valueChanged, this, &DrawingDialog::refresh);

    preview = new QLabel(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(kPointCount, kPointCount);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(preview, 0, Qt::AlignHCenter);
    layout->addWidget(status);
    layout->addWidget(buttons);
    refresh();
}

void DrawingDialog::setDrawing(Strokes drawing)
{
    m_drawing = std::move(drawing);
    refresh();
}

void DrawingDialog::setText(const QString& text)
{
    if (textEdit)
        textEdit->setText(text);
}

void DrawingDialog::setTextFont(const QFont& font)
{
    m_font = font;
    refresh();
}

void DrawingDialog::setMargin(int margin)
{
    marginBox->setValue(margin);
}

QString DrawingDialog::text() const
{
    return textEdit ? textEdit->text() : QString();
}

int DrawingDialog::margin() const
{
    return marginBox->value();
}

void DrawingDialog::chooseFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, withStyleName(m_font), this, QStringLiteral("Шрифт"));
    if (ok)
        setTextFont(font);
}

void DrawingDialog::refresh()
{
    if (fontButton)
        fontButton->setText(fontName(m_font));
    const DrawingProblem problem = m_kind == Kind::Text ? textToPicture(text(), m_font, margin(), m_picture.x,
                                                                        m_picture.y, nullptr, &m_picture.report)
                                                        : strokesToDrawingPicture(m_drawing, margin(), m_picture);
    m_hasPicture = problem == DrawingProblem::None;
    if (m_hasPicture) {
        preview->setPixmap(QPixmap::fromImage(pictureImage(m_picture.x, m_picture.y)));
    } else {
        QPixmap blank(kPointCount, kPointCount);
        blank.fill(Qt::black);
        preview->setPixmap(blank);
    }
    // With a picture, what it changes in the drawing; without one, why. A text at the
    // field's limit may have lost its end on the way in (a paste is cut without a word).
    QString said =
        QString::fromStdString(m_hasPicture ? drawingReportTextRu(m_picture.report) : drawingProblemTextRu(problem));
    if (textEdit && textEdit->text().size() >= kMaxTextLength)
        said = QStringLiteral("Текст не длиннее %1 знаков: остальное не вошло.\n").arg(kMaxTextLength) + said;
    status->setText(said.trimmed());
    // A wrapped label asks for its height only for a given width, which the dialog's first
    // layout leaves out: the report then spilled under the preview. The dialog is at least
    // as wide as the preview, so that width's height is always enough.
    status->setMinimumHeight(status->heightForWidth(preview->width()));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(m_hasPicture);
}

}  // namespace orved
