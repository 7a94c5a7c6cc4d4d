// ovptool text: a line of text made into a picture, as the editor's text button makes it.
#include <QFontInfo>
#include <iostream>

#include "commands.h"
#include "font_session.h"
#include "picture_io.h"
#include "printable.h"
#include "vector/drawing_picture.h"

namespace ovptool {

using namespace orved;

int commandText(const std::vector<std::string>& argv)
{
    std::set<std::string> options = kOutputOptions;
    options.insert({"--output", "--font", "--margin"});
    // --bold and --italic are flags; the other options take values.
    const Args args(argv, options, {"--bold", "--italic"});
    if (args.positional().size() != 1)
        throw UsageError("text takes one line of text (quote it when it has spaces)");
    if (!args.has("--output"))
        throw UsageError("text needs an output file: -o FILE");
    const std::string out = args.value("--output");
    checkOutputOptions(out, args);
    const int margin = args.number("--margin", 0, kMaxMargin, kDefaultMargin);

    // The font session must exist before any QFont is made or queried, since fonts need the GUI
    // application it holds.
    const FontSession fonts;
    const QString family = QString::fromStdString(args.value("--font", "DejaVu Sans"));
    QFont font(family, kTextPointSize, args.flag("--bold") ? QFont::Bold : QFont::Normal, args.flag("--italic"));
    // QFontInfo gives the family actually matched. The comparison ignores case, so "dejavu sans"
    // draws no warning. A missing family only warns, and the text is still drawn with the
    // substitute.
    const QString found = QFontInfo(font).family();
    if (found.compare(family, Qt::CaseInsensitive) != 0)
        std::cerr << "ovptool: warning: font '" << printable(family.toStdString()) << "' is not installed; using '"
                  << printable(found.toStdString()) << "'\n";
    Picture p;
    ChangeReport report;
    const DrawingProblem problem =
        textToPicture(QString::fromStdString(args.positional()[0]), font, margin, p.x, p.y, nullptr, &report);
    if (problem != DrawingProblem::None)
        throw Failure(drawingProblemTextEn(problem));
    // The joins between the letters are drawn lit, as convert says of a drawing's.
    if (report.changed())
        std::cerr << "ovptool: " << drawingReportTextEn(report) << '\n';
    writePicture(out, p, args);
    return kExitOk;
}

}  // namespace ovptool
