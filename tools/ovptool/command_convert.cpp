// ovptool convert: a picture from one file kind to another.
#include "commands.h"
#include "picture_io.h"

namespace ovptool {

int commandConvert(const std::vector<std::string>& argv)
{
    // convert accepts the input and output value options together, but only the input flags.
    std::set<std::string> options = kInputOptions;
    options.insert(kOutputOptions.begin(), kOutputOptions.end());
    const Args args(argv, options, kInputFlags);
    if (args.positional().size() != 2)
        throw UsageError("convert takes an input and an output file");
    const std::string& in = args.positional()[0];
    const std::string& out = args.positional()[1];
    // Both option checks run before anything is read or written, so a misused option stops the
    // command before it touches any file.
    checkInputOptions(in, args);
    checkOutputOptions(out, args);
    writePicture(out, readPicture(in, args), args);
    return kExitOk;
}

}  // namespace ovptool
