// The real picture-file dialogs and message boxes, answered from the keyboard: the filter,
// the default extension, the proposed name, and that neither dialog refuses a name itself.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/file_faults.h"
#include "shell/dialogs.h"

using namespace orved;
using namespace orved::testing;

namespace {

// Runs answer on the next modal window of type T once it is shown; answered() tells whether
// it was. A window still open long after (an unexpected question) is closed, so the test
// fails instead of hanging. The watch ends with the test that made it: a watch left over
// from an earlier test must never answer, or close, a later test's window.
template <class T>
class WhenShown {
public:
    explicit WhenShown(std::function<void(T*)> answer)
    {
        QElapsedTimer started;
        started.start();
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, answer, started] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!m_answered) {
                if (T* w = qobject_cast<T*>(modal); w && w->isVisible()) {
                    m_answered = true;
                    answer(w);
                    return;
                }
            }
            // Generous: a sanitizer build on a loaded machine takes seconds to show a dialog.
            if (started.elapsed() > 30000 && modal)
                modal->close();
            if (m_answered && !modal)
                m_poll.stop();
        });
        m_poll.start(20);
    }
    bool answered() const { return m_answered; }

private:
    QTimer m_poll;
    bool m_answered = false;
};

QString fileNameEditText(QFileDialog* d)
{
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit ? edit->text() : QStringLiteral("<no name field>");
}

// Types name into the dialog's name field (replacing what it shows) and presses Return.
void typeName(QFileDialog* d, const QString& name)
{
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    if (!name.isNull()) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, name);
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void typedNames_data();
    void typedNames();
    void cancel();
    void questionBox_data();
    void questionBox();
    void errorBox();
};

void TestFileDialogs::typedNames_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");  // null: Return on what the dialog proposes
    QTest::addColumn<QString>("chosen");
    QTest::newRow("save, proposed name") << true << "Pic001" << QString() << "Pic001.ovp";
    QTest::newRow("save, name without extension") << true << "Pic001"
                                                  << "mypic"
                                                  << "mypic.ovp";
    QTest::newRow("save, other extension kept") << true << "Pic001"
                                                << "mypic.dat"
                                                << "mypic.dat";
    QTest::newRow("save onto an existing file, no question") << true << "Pic001"
                                                             << "old.ovp"
                                                             << "old.ovp";
    QTest::newRow("save, proposing an opened file") << true << "<dir>/old.ovp" << QString() << "old.ovp";
    QTest::newRow("open, name without extension") << false << ""
                                                  << "old"
                                                  << "old.ovp";
    QTest::newRow("open, missing file") << false << ""
                                        << "missing"
                                        << "missing.ovp";
}

void TestFileDialogs::typedNames()
{
    QFETCH(bool, save);
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    QVERIFY(writeFileBytes(folder + "/old.ovp", QByteArray(2048, 'x')));
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(folder);
    initial.replace("<dir>", folder);

    QStringList filters;
    QString proposed;
    const WhenShown<QFileDialog> watch([&](QFileDialog* d) {
        d->setDirectory(folder);  // the user goes to the folder first
        filters = d->nameFilters();
        proposed = fileNameEditText(d);
        typeName(d, typed);
    });
    QtDialogs dialogs;
    const std::optional<QString> result = save ? dialogs.savePicFile(nullptr, initial) : dialogs.openPicFile(nullptr);
    QDir::setCurrent(oldDir);

    QVERIFY(watch.answered());
    // Save writes pictures only; Open also takes ILDA files, both kinds in the entry shown first.
    if (save)
        QCOMPARE(filters, QStringList{"Картинка для Orvanta (*.ovp)"});
    else
        QCOMPARE(filters, (QStringList{"Картинки и файлы ILDA (*.ovp *.ild *.ILD)", "Картинка для Orvanta (*.ovp)",
                                       "Файл ILDA (*.ild *.ILD)", "Все файлы (*)"}));
    QCOMPARE(proposed, save ? QFileInfo(initial).fileName() : QString());
    QVERIFY(result.has_value());
    QCOMPARE(*result, folder + "/" + chosen);
}

void TestFileDialogs::cancel()
{
    for (const bool save : {false, true}) {
        const WhenShown<QFileDialog> watch([](QFileDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QtDialogs dialogs;
        const auto result = save ? dialogs.savePicFile(nullptr, "Pic001") : dialogs.openPicFile(nullptr);
        QVERIFY(watch.answered());
        QVERIFY(!result.has_value());
    }
}

void TestFileDialogs::questionBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("No") << "No" << false;
    QTest::newRow("closed with Escape") << "Escape" << false;
}

void TestFileDialogs::questionBox()
{
    QFETCH(QString, answer);
    QFETCH(bool, yes);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    const WhenShown<QMessageBox> watch([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        if (answer == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(answer == "Yes" ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    QtDialogs dialogs;
    const bool saidYes = dialogs.askYesNo(nullptr, " Записать последние изменения?");
    QVERIFY(watch.answered());
    QCOMPARE(saidYes, yes);
    QCOMPARE(title, QString("Warning"));
    QCOMPARE(text, QString(" Записать последние изменения?"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
}

void TestFileDialogs::errorBox()
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    const WhenShown<QMessageBox> watch([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    QtDialogs dialogs;
    dialogs.showError(nullptr, "Disk full.");
    QVERIFY(watch.answered());
    QCOMPARE(title, QString("Error"));
    QCOMPARE(text, QString("Disk full."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

QTEST_MAIN(TestFileDialogs)
#include "test_file_dialogs.moc"
