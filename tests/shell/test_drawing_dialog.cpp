// The text dialog as a user first meets it: its report stands clear of the preview, the
// font chooser keeps the upright style the button names, and the font and margin chosen
// come back at the next run.
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "common/answer_modal.h"
#include "common/main_window.h"
#include "shell/base_form.h"
#include "shell/drawing_dialog.h"
#include "shell/widgets/speed_button.h"

using namespace orved;
using namespace orved::testing;

class TestDrawingDialog : public QObject {
    Q_OBJECT
private slots:
    void reportClearOfThePreview();
    void fontChooserKeepsTheUprightStyle();
    void fontAndMarginRemembered();
};

void TestDrawingDialog::reportClearOfThePreview()
{
    DrawingDialog dialog(DrawingDialog::Kind::Text);
    // A text whose picture changes the drawing: the report runs over several lines.
    dialog.setText(QStringLiteral("привет, laser"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY2(dialog.status->text().size() > 60, qPrintable(dialog.status->text()));
    QVERIFY(dialog.status->geometry().top() > dialog.preview->geometry().bottom());
    QVERIFY(dialog.status->height() >= dialog.status->heightForWidth(dialog.status->width()));
    QVERIFY(dialog.rect().contains(dialog.status->geometry()));
}

void TestDrawingDialog::fontChooserKeepsTheUprightStyle()
{
    DrawingDialog dialog(DrawingDialog::Kind::Text);
    dialog.setText(QStringLiteral("Laser"));
    QVERIFY(!dialog.textFont().italic());
    const QString before = dialog.fontButton->text();
    QFont offered;
    answerModal([&] { QTest::mouseClick(dialog.fontButton, Qt::LeftButton); },
                [&](QDialog* d) { offered = qobject_cast<QFontDialog*>(d)->currentFont(); }, ModalAnswer::Accept);
    // Offered as it is, and OK leaves it upright and named as before.
    QVERIFY2(!offered.italic(), qPrintable(offered.styleName()));
    QVERIFY(!dialog.textFont().italic());
    QVERIFY(!QFontInfo(dialog.textFont()).italic());
    QCOMPARE(dialog.textFont().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(dialog.fontButton->text(), before);
}

void TestDrawingDialog::fontAndMarginRemembered()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("orved.conf"));
    // The real dialogs: the text dialog itself asks, as in the program.
    {
        MainWindow<QtDialogs> window;
        window.form.useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        answerModal([&] { QTest::mouseClick(window.form.SpeedButtonText, Qt::LeftButton); },
                    [](QDialog* d) {
                        auto* text = static_cast<DrawingDialog*>(d);
                        text->setText(QStringLiteral("AB"));
                        text->setTextFont(QFont(QStringLiteral("DejaVu Serif"), 30));
                        text->setMargin(20);
                    },
                    ModalAnswer::Accept);
    }
    MainWindow<QtDialogs> next;
    next.form.useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
    QFont font;
    int margin = 0;
    answerModal([&] { QTest::mouseClick(next.form.SpeedButtonText, Qt::LeftButton); },
                [&](QDialog* d) {
                    font = static_cast<DrawingDialog*>(d)->textFont();
                    margin = static_cast<DrawingDialog*>(d)->margin();
                });
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.pointSize(), 30);
    QCOMPARE(margin, 20);
}

QTEST_MAIN(TestDrawingDialog)
#include "test_drawing_dialog.moc"
