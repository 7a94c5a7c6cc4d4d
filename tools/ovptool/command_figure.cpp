// ovptool figure: a start figure made as the editor makes it, by the same steps as a user
// in a freshly started editor: the second-half buttons, then the figure button (with its
// presets), then the parameter scroll bars.
#include <map>

#include "commands.h"
#include "figures/figure_controls.h"
#include "model/undo.h"
#include "picture_io.h"

namespace ovptool {

using namespace orved;

const char* const kFigureKinds = "circle, polygon, hline, vline, star or centre";

namespace {

using Click = void (*)(Editor&);

const std::map<std::string, Click> kKinds = {
    {"circle", &SpeedButtonCucleClick},    {"polygon", &SpeedButtonTreugClick}, {"hline", &SpeedButtonLinesClick},
    {"vline", &SpeedButtonLinesVertClick}, {"star", &SpeedButtonStarsClick},    {"centre", &SpeedButtonPointsClick},
    {"center", &SpeedButtonPointsClick},
};

}  // namespace

int commandFigure(const std::vector<std::string>& argv)
{
    std::set<std::string> options = kOutputOptions;
    options.insert({"--output", "--size-x", "--size-y", "--option", "--mode"});
    const Args args(argv, options, {"--half", "--mirror-x", "--mirror-y"});
    if (args.positional().size() != 1)
        throw UsageError(std::string("figure takes one kind: ") + kFigureKinds);
    const auto kind = kKinds.find(args.positional()[0]);
    if (kind == kKinds.end())
        throw UsageError("unknown figure '" + args.positional()[0] + "'; the kinds are " + kFigureKinds);
    if (!args.has("--output"))
        throw UsageError("figure needs an output file: -o FILE");
    const std::string out = args.value("--output");
    checkOutputOptions(out, args);

    Editor ed;
    const int sizeX = args.number("--size-x", ed.ScrollBarGorzFigura.Min, ed.ScrollBarGorzFigura.Max,
                                  ed.ScrollBarGorzFigura.Position);
    const int sizeY = args.number("--size-y", ed.ScrollBarVertFigura.Min, ed.ScrollBarVertFigura.Max,
                                  ed.ScrollBarVertFigura.Position);
    const int option = args.number("--option", ed.ScrollBarOption.Min, ed.ScrollBarOption.Max, 0);
    const int mode = args.number("--mode", ed.ScrollBarMode.Min, ed.ScrollBarMode.Max, 0);

    ClearPicture(ed);  // the editor at start
    if (args.flag("--half")) {
        ed.SpeedButton128Down = true;
        SpeedButton128Click(ed);
    }
    if (args.flag("--mirror-x")) {
        ed.SpeedButtonMirrGorDown = true;
        SpeedButtonMirrGorClick(ed);
    }
    if (args.flag("--mirror-y")) {
        ed.SpeedButtonmirrVertDown = true;
        SpeedButtonmirrVertClick(ed);
    }
    kind->second(ed);
    // Unlocked sizes, so that each bar keeps its own value.
    if (sizeX != sizeY)
        ed.CheckBoxSizeTogezeChecked = false;
    setScrollBarPosition(ed, ScrollBarId::GorzFigura, sizeX);
    setScrollBarPosition(ed, ScrollBarId::VertFigura, sizeY);
    if (option != 0)
        setScrollBarPosition(ed, ScrollBarId::Option, option);
    if (mode != 0)
        setScrollBarPosition(ed, ScrollBarId::Mode, mode);

    writePicture(out, Picture{ed.PointX, ed.PointY}, args);
    return kExitOk;
}

}  // namespace ovptool
