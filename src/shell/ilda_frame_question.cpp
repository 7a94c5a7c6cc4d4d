// A small dialog: the frame number, the preview beside it, the order box, OK and Cancel.
#include "shell/ilda_frame_question.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>

namespace orved {

std::optional<IldaFrameAnswer> askIldaFrameDialog(QWidget* parent, const IldaFrameQuestion& q)
{
    // Every widget below is given the dialog as its parent, so all of them are destroyed with this
    // stack object on return; the answer is read from them before that.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Импорт ILDA"));
    auto* text = new QLabel(QStringLiteral("Кадров в файле: %1. Какой кадр открыть?").arg(q.frameCount), &dialog);
    auto* frame = new QSpinBox(&dialog);
    frame->setObjectName(QStringLiteral("ildaFrameNumber"));
    // QSpinBox clamps setValue to its range, so a proposed frame outside 1..frameCount shows as
    // the nearer end.
    frame->setRange(1, q.frameCount);
    frame->setValue(q.proposed);
    auto* keepOrder = new QCheckBox(QStringLiteral("Обходить штрихи в порядке файла"), &dialog);
    keepOrder->setObjectName(QStringLiteral("ildaKeepOrder"));
    keepOrder->setToolTip(
        QStringLiteral("Иначе штрихи кадра обходятся так, чтобы светящиеся переходы между ними "
                       "были как можно короче"));
    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("ildaFramePreview"));
    preview->setFixedSize(128, 128);
    preview->setAlignment(Qt::AlignCenter);
    preview->setStyleSheet(QStringLiteral("background: black; color: silver"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Shared by the frame box, the order box and the first call below. A missing callback and a
    // frame with nothing lit both show the text instead of a picture; a picture is scaled to fit
    // 128 x 128 with its proportions kept.
    auto showPreview = [&] {
        const QImage image = q.preview ? q.preview(frame->value(), keepOrder->isChecked()) : QImage();
        if (image.isNull())
            preview->setText(QStringLiteral("нет видимых\nточек"));
        else
            preview->setPixmap(
                QPixmap::fromImage(image.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    };
    // The dialog is the context of both connections, so they end with it; the lambda's captured
    // locals live exactly as long.
    QObject::connect(frame, &QSpinBox::valueChanged, &dialog, showPreview);
    QObject::connect(keepOrder, &QCheckBox::toggled, &dialog, showPreview);
    // Called by hand once, because setValue ran before the connection existed and so drew no first
    // preview.
    showPreview();

    auto* layout = new QGridLayout(&dialog);
    layout->addWidget(text, 0, 0);
    layout->addWidget(frame, 1, 0, Qt::AlignTop);
    // The preview spans rows 0 to 2 of the second column, beside the text, the number and the
    // order box; the buttons span both columns below.
    layout->addWidget(preview, 0, 1, 3, 1);
    layout->addWidget(keepOrder, 2, 0);
    layout->addWidget(buttons, 3, 0, 1, 2);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The frame is the 1-based number shown in the box.
    return IldaFrameAnswer{frame->value(), keepOrder->isChecked()};
}

}  // namespace orved
