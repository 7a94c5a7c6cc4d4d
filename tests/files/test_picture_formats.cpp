// The picture format table: the file dialogs' entries and the export kinds made from it, word
// for word, and which format and reading a file name gets.
#include <QTest>

#include "files/interchange_commands.h"
#include "files/picture_encoders.h"

using namespace orved;

namespace {

// Converts each string into a QString, keeping the order.
QStringList listOf(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& t : texts)
        list << QString::fromStdString(t);
    return list;
}

}  // namespace

class TestPictureFormats : public QObject {
    Q_OBJECT
private slots:
    void dialogEntries();
    void exportKinds();
    void fileNames_data();
    void fileNames();
    void withExtension_data();
    void withExtension();
};

// What the file dialogs list, in the program's words.
void TestPictureFormats::dialogEntries()
{
    // Opening offers the combined picture-and-ILDA entry first and "all files" last. Saving offers
    // only the program's own format.
    QCOMPARE(listOf(openPicFilters()),
             (QStringList{"Картинки и файлы ILDA (*.ovp *.ild *.ILD)", "Картинка для Orvanta (*.ovp)",
                          "Файл ILDA (*.ild *.ILD)", "Все файлы (*)"}));
    QCOMPARE(listOf(savePicFilters()), QStringList{"Картинка для Orvanta (*.ovp)"});
    // Each import format lists its own entry followed by "all files".
    QCOMPARE(listOf(importFilters(PictureFormat::Ilda5)), (QStringList{"Файл ILDA (*.ild *.ILD)", "Все файлы (*)"}));
    QCOMPARE(listOf(importFilters(PictureFormat::Svg)), (QStringList{"Рисунок SVG (*.svg *.SVG)", "Все файлы (*)"}));
}

// The export dialog's kinds, in order, each with the format and scale it writes.
void TestPictureFormats::exportKinds()
{
    QStringList filters;
    QList<int> formats, scales;
    // The lists are built in exportChoices order, so a reordering of the table changes all three
    // comparisons.
    for (const ExportChoice& c : exportChoices()) {
        filters << QString::fromStdString(exportFilter(c));
        formats << static_cast<int>(c.format);
        scales << c.scale;
    }
    QCOMPARE(filters,
             (QStringList{"ILDA, формат 5: цвет (*.ild)", "ILDA, формат 1: палитра, для старых проигрывателей (*.ild)",
                          "Рисунок SVG (*.svg)", "Рисунок PNG 256×256 (*.png)", "Рисунок PNG 1024×1024 (*.png)"}));
    const auto f = [](PictureFormat v) { return static_cast<int>(v); };
    QCOMPARE(formats, (QList<int>{f(PictureFormat::Ilda5), f(PictureFormat::Ilda1), f(PictureFormat::Svg),
                                  f(PictureFormat::Png), f(PictureFormat::Png)}));
    // Only the second PNG kind scales, by 4: 256 × 4 = 1024.
    QCOMPARE(scales, (QList<int>{1, 1, 1, 1, 4}));
}

void TestPictureFormats::fileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    // Holds the format as its int value, or -1 when formatOfFile finds none.
    QTest::addColumn<int>("format");  // -1: none
    QTest::addColumn<int>("reading");
    const auto f = [](PictureFormat v) { return static_cast<int>(v); };
    const auto r = [](PictureReading v) { return static_cast<int>(v); };
    QTest::newRow("picture") << "/a/pic.ovp"
                             << "ovp" << f(PictureFormat::Ovp) << r(PictureReading::PictureFile);
    // The extension is compared in lower case ("ILD" gives "ild"), and the upper-case ILD file
    // still maps to format 5.
    QTest::newRow("show in capitals, format 5") << "/a/SHOW.ILD"
                                                << "ild" << f(PictureFormat::Ilda5) << r(PictureReading::IldaShow);
    // Only the last dot counts, so "logo.v2.svg" gives "svg".
    QTest::newRow("drawing") << "logo.v2.svg"
                             << "svg" << f(PictureFormat::Svg) << r(PictureReading::Drawing);
    // PNG is a known format, but it can only be written, so its reading is None.
    QTest::newRow("written only") << "a.png"
                                  << "png" << f(PictureFormat::Png) << r(PictureReading::None);
    QTest::newRow("unknown") << "a.txt"
                             << "txt" << -1 << r(PictureReading::None);
    // A dot in a folder name is not an extension. A leading dot alone marks a hidden file, not an
    // extension, while ".pic.ovp" still gives "ovp".
    QTest::newRow("dotted folder, no extension") << "/a.ovp/pic"
                                                 << "" << -1 << r(PictureReading::None);
    QTest::newRow("hidden file") << "/a/.ovp"
                                 << "" << -1 << r(PictureReading::None);
    QTest::newRow("hidden file with extension") << "/a/.pic.ovp"
                                                << "ovp" << f(PictureFormat::Ovp) << r(PictureReading::PictureFile);
}

void TestPictureFormats::fileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(int, format);
    QFETCH(int, reading);
    const std::string p = path.toStdString();
    QCOMPARE(QString::fromStdString(fileExtension(p)), extension);
    const PictureFormatInfo* info = formatOfFile(p);
    // A null pointer from formatOfFile maps to -1, matching the rows with no format.
    QCOMPARE(info ? static_cast<int>(info->format) : -1, format);
    QCOMPARE(static_cast<int>(readingOf(p)), reading);
    // isReadableExtension is given the extracted extension and must agree with readingOf. It is
    // true exactly when the reading is not None, so an empty extension gives false.
    QCOMPARE(isReadableExtension(extension.toStdString()), reading != static_cast<int>(PictureReading::None));
}

void TestPictureFormats::withExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("changed");
    QTest::newRow("replaced") << "/a/logo.ild"
                              << "/a/logo.ovp";
    QTest::newRow("last of two") << "/a.b/logo.v2.svg"
                                 << "/a.b/logo.v2.ovp";
    QTest::newRow("added") << "/a.b/logo"
                           << "/a.b/logo.ovp";
    QTest::newRow("hidden file") << ".logo"
                                 << ".logo.ovp";
}

void TestPictureFormats::withExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, changed);
    // The function is called with its namespace written out, since this test slot has the same
    // name.
    QCOMPARE(QString::fromStdString(orved::withExtension(path.toStdString(), "ovp")), changed);
}

QTEST_APPLESS_MAIN(TestPictureFormats)
#include "test_picture_formats.moc"
