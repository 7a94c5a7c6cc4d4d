// The save names proposed after imports: the source's name beside it, or the text made
// safe as a file name.
#include <QTest>

#include "files/import_source.h"

using namespace orved;

// The cases check three calls: nameAfterImportSource for a source path, fileNameFromText for raw
// text, and nameAfterText for how a text name joins the folder already proposed.
class TestImportSource : public QObject {
    Q_OBJECT
private slots:
    void afterFile_data();
    void afterFile();
    void textAsFileName_data();
    void textAsFileName();
    void afterTextKeepsFolder();
};

void TestImportSource::afterFile_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("proposed");
    // The source's extension gives way to ".ovp" in the same folder.
    QTest::newRow("ILDA show") << "/home/u/shows/logo.ild"
                               << "/home/u/shows/logo.ovp";
    // Only the last dot of the file name starts the extension, so "logo.v2.svg" becomes
    // "logo.v2.ovp".
    QTest::newRow("drawing, two dots") << "/tmp/a.b/logo.v2.svg"
                                       << "/tmp/a.b/logo.v2.ovp";
    // The dot in the folder "a.b" is not read as an extension, so ".ovp" is appended to "logo".
    QTest::newRow("no extension, dotted folder") << "/tmp/a.b/logo"
                                                 << "/tmp/a.b/logo.ovp";
    // A leading dot belongs to the name rather than starting an extension, so ".ovp" is appended.
    QTest::newRow("hidden file") << "/tmp/.logo"
                                 << "/tmp/.logo.ovp";
    // Never the show itself.
    QTest::newRow("show named .ovp") << "/tmp/show.ovp"
                                     << "/tmp/show-картинка.ovp";
}

void TestImportSource::afterFile()
{
    QFETCH(QString, source);
    QFETCH(QString, proposed);
    EditorState ed;
    nameAfterImportSource(ed, source.toStdString());
    QCOMPARE(QString::fromStdString(ed.SaveDialogFileName), proposed);
    // The caption is the whole source path in brackets, after one blank.
    QCOMPARE(QString::fromStdString(ed.TitleFile), " [" + source + "]");
}

void TestImportSource::textAsFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "LASER"
                           << "LASER";
    // Blanks at both ends are dropped and each inner run of blanks shrinks to one.
    QTest::newRow("Cyrillic with blanks") << "  Лазер   шоу  "
                                          << "Лазер шоу";
    // The expected name is what replacing each '/' with '_' and then dropping the leading dots
    // gives: ".._.._etc_passwd" becomes "_.._etc_passwd".
    QTest::newRow("folder separators") << "../../etc/passwd"
                                       << "_.._etc_passwd";
    // Leading dots and dashes are all dropped, so the name cannot start like an option or a hidden
    // file.
    QTest::newRow("leading dots and dashes") << "-.-rf"
                                             << "rf";
    QTest::newRow("characters other systems refuse") << "a:b*c?d\"e<f>g|h\\i"
                                                     << "a_b_c_d_e_f_g_h_i";
    // Newline and tab become blanks, while the other control character becomes '_'.
    QTest::newRow("control characters and lines") << "one\ntwo\tthree\x01"
                                                  << "one two three_";
    // When trimming leaves nothing, the fixed fallback "Текст" is the name; the empty row below
    // gets the same.
    QTest::newRow("nothing left") << " .. "
                                  << "Текст";
    QTest::newRow("empty") << ""
                           << "Текст";
    // The cut counts characters, not UTF-8 bytes: each Ж takes two bytes, yet
    // kMaxTextFileNameChars of them remain.
    QTest::newRow("long, cut between letters") << QString(100, QChar(0x416))  // Ж
                                               << QString(kMaxTextFileNameChars, QChar(0x416));
    // The row expects the cut to fall after the blank, and that blank, now trailing, to be trimmed
    // as well.
    QTest::newRow("long with blanks: none at the end") << QString(63, 'a') + " b" << QString(63, 'a');
}

void TestImportSource::textAsFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    const std::string made = fileNameFromText(text.toStdString());
    QCOMPARE(QString::fromStdString(made), name);
    // Holds for every row: no result can name a folder.
    QVERIFY(made.find('/') == std::string::npos);
    // Decoding and re-encoding changes nothing only when the bytes are valid UTF-8, so no cut
    // split a character.
    QVERIFY(QString::fromUtf8(made.data(), qsizetype(made.size())).toUtf8() == QByteArray::fromStdString(made));
}

void TestImportSource::afterTextKeepsFolder()
{
    EditorState ed;
    // With no folder yet proposed, the name is the bare text plus ".ovp".
    nameAfterText(ed, "Привет");
    QCOMPARE(QString::fromStdString(ed.SaveDialogFileName), QStringLiteral("Привет.ovp"));
    // Once the proposal has a folder, the next text name goes into that folder.
    ed.SaveDialogFileName = "/home/u/pics/old.ovp";
    const std::string caption = ed.TitleFile;
    nameAfterText(ed, "a/b");
    QCOMPARE(QString::fromStdString(ed.SaveDialogFileName), QStringLiteral("/home/u/pics/a_b.ovp"));
    // A name made from text leaves the caption as it was.
    QCOMPARE(ed.TitleFile, caption);
}

QTEST_APPLESS_MAIN(TestImportSource)
#include "test_import_source.moc"
