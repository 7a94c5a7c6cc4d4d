// ovptool equalize: the points of a picture spread evenly along its path, corners kept,
// as the editor's even-spacing button does it.
#include "commands.h"
#include "path/equalize.h"
#include "picture_io.h"

namespace ovptool {

int commandEqualize(const std::vector<std::string>& argv)
{
    std::set<std::string> options = kInputOptions;
    options.insert(kOutputOptions.begin(), kOutputOptions.end());
    const Args args(argv, options, {});
    if (args.positional().size() != 2)
        throw UsageError("equalize takes an input and an output file");
    const std::string& in = args.positional()[0];
    const std::string& out = args.positional()[1];
    checkInputOptions(in, args);
    checkOutputOptions(out, args);
    Picture p = readPicture(in, args);
    orved::equalizePoints(p.x, p.y);
    writePicture(out, p, args);
    return kExitOk;
}

}  // namespace ovptool
