// The keys of the toolbar commands: each one clicks its button and no other, also while a
// scroll bar has the focus, and does nothing while its button is disabled.
#include <QSignalSpy>
#include <QTest>

#include "common/main_window.h"
#include "model/undo.h"
#include "shell/base_form.h"
#include "shell/widgets/scroll_bar.h"
#include "shell/widgets/speed_button.h"

using namespace orved;

class TestShortcuts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keyClicksItsButton_data();
    void keyClicksItsButton();
    void keysOfDisabledButtonDoNothing();
    void saveKeysShowTheSaveDialog();

private:
    std::unique_ptr<testing::MainWindow<>> m_window;
    TBaseForm* m_form = nullptr;
    testing::ScriptedDialogs* m_dialogs = nullptr;
};

void TestShortcuts::init()
{
    m_window = std::make_unique<testing::MainWindow<>>();
    m_form = &m_window->form;
    m_dialogs = m_window->dialogs;
    QVERIFY(m_window->showActive());
}

void TestShortcuts::cleanup()
{
    m_window.reset();
    m_form = nullptr;
}

void TestShortcuts::keyClicksItsButton_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("button");
    QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << "SpeedButtonOpenPic";
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << "SpeedButtonSavePic";
    QTest::newRow("Ctrl+Shift+S") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "SpeedButtonSavePic";
    QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << "SpeedButtonUndo";
    QTest::newRow("Insert") << QKeySequence(Qt::Key_Insert) << "SpeedButtonInsertPoint";
    QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << "SpeedButtonDeletePoint";
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "SpeedButtonAbout";
}

void TestShortcuts::keyClicksItsButton()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, button);
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (SpeedButton* b : m_form->findChildren<SpeedButton*>())
        spies.emplace_back(b->objectName(), std::make_unique<QSignalSpy>(b, &SpeedButton::clicked));
    // The focus is where the Tab order starts: keys must not stay with the scroll bar.
    m_form->ScrollBarGorzFigura->setFocus();
    QTest::keySequence(m_form, keys);
    for (const auto& [name, spy] : spies)
        QVERIFY2(spy->count() == (name == button ? 1 : 0), qPrintable(name));
}

void TestShortcuts::keysOfDisabledButtonDoNothing()
{
    Editor& ed = m_form->editor();
    ToUndo(ed);
    ed.PointX[0] = 3;
    m_form->syncControls();
    QTest::keySequence(m_form, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(ed.PointX[0], uint8_t(127));
    QVERIFY(!m_form->SpeedButtonUndo->isEnabled());
    ed.PointX[0] = 9;
    QTest::keySequence(m_form, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(ed.PointX[0], uint8_t(9));
}

// The keys run the button's whole command: the dialog it shows, with the name it proposes.
void TestShortcuts::saveKeysShowTheSaveDialog()
{
    QTest::keySequence(m_form, QKeySequence(Qt::CTRL | Qt::Key_S));
    QTest::keySequence(m_form, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(m_dialogs->savePicShown, 2);
    QCOMPARE(m_dialogs->saveInitialNames, QStringList({"Pic001", "Pic001"}));
    QTest::keySequence(m_form, QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(m_dialogs->openPicShown, 1);
}

QTEST_MAIN(TestShortcuts)
#include "test_shortcuts.moc"
