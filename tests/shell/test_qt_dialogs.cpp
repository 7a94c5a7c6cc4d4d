// The real dialogs and message boxes of the main window: their titles speak the user's
// language (no English title under a Russian locale), and the open dialog lists what Open
// takes, pictures and ILDA files.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "common/answer_modal.h"
#include "shell/dialogs.h"
#include "shell/qt_translations.h"

using namespace orved;
using orved::testing::answerModal;

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void titles_data();
    void titles();
    void openListsPicturesAndIlda();
};

namespace {

QString titleOf(const std::function<void()>& open)
{
    QString title;
    answerModal(open, [&title](QDialog* w) { title = w->windowTitle(); });
    return title;
}

}  // namespace

void TestQtDialogs::cleanup()
{
    QLocale::setDefault(QLocale::c());
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void TestQtDialogs::titles_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("error");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "Предупреждение"
                             << "Ошибка";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Warning"
                             << "Error";
}

void TestQtDialogs::titles()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, warning);
    QFETCH(QString, error);
    // As main does at start: the user's locale, and Qt's texts for it.
    QLocale::setDefault(locale);
    installQtTranslations(*qApp, locale);
    QtDialogs dialogs;
    QCOMPARE(titleOf([&] { dialogs.askYesNo(nullptr, QStringLiteral(" Записать последние изменения?")); }), warning);
    QCOMPARE(titleOf([&] { dialogs.showError(nullptr, QStringLiteral("Файл не найден !")); }), error);
    const QStringList others = {
        titleOf([&] { dialogs.openPicFile(nullptr); }),
        titleOf([&] { dialogs.savePicFile(nullptr, QString()); }),
        titleOf([&] { dialogs.showInformation(nullptr, QStringLiteral("Импорт ILDA"), QStringLiteral("Готово")); }),
    };
    if (locale.language() != QLocale::Russian)
        return;
    for (const QString& title : others) {
        QVERIFY(!title.isEmpty());
        // Russian words (a format's name such as ILDA may stand among them).
        QVERIFY2(title.contains(QRegularExpression(QStringLiteral("[А-Яа-я]{4}"))), qPrintable(title));
    }
}

void TestQtDialogs::openListsPicturesAndIlda()
{
    QtDialogs dialogs;
    QStringList openFilters;
    QString selected;
    answerModal([&] { dialogs.openPicFile(nullptr); },
                [&](QDialog* w) {
                    auto* d = qobject_cast<QFileDialog*>(w);
                    QVERIFY(d);
                    openFilters = d->nameFilters();
                    selected = d->selectedNameFilter();
                });
    // The entry shown first takes both kinds; each kind also has its own.
    QVERIFY2(selected.contains(QStringLiteral("*.ovp")) && selected.contains(QStringLiteral("*.ild")),
             qPrintable(selected));
    QVERIFY(openFilters.contains(QStringLiteral("Картинка для Orvanta (*.ovp)")));
    QVERIFY(openFilters.contains(ildaFileFilter()));
    // Save writes pictures only.
    QStringList saveFilters;
    answerModal([&] { dialogs.savePicFile(nullptr, QStringLiteral("Pic001.ovp")); },
                [&](QDialog* w) { saveFilters = qobject_cast<QFileDialog*>(w)->nameFilters(); });
    QCOMPARE(saveFilters, QStringList{QStringLiteral("Картинка для Orvanta (*.ovp)")});
}

QTEST_MAIN(TestQtDialogs)
#include "test_qt_dialogs.moc"
