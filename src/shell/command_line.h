// The command line: an optional picture file to open, --help and --version. They are read
// before the window exists, so that help and version print without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace orved {

struct CommandLine {
    QString file;          // the file to open at start; empty for none
    bool exitNow = false;  // help, version or a mistake: print and end without a window
    int exitCode = 0;      // 0 after help and version, 2 after a mistake
    QString output;        // what to print: to stdout when exitCode is 0, else to stderr
};

// Reads arguments (the program's name first). Needs an application object for the name.
CommandLine parseCommandLine(const QStringList& arguments);

// Reads argv under a short-lived application object, prints what parseCommandLine asks to,
// and returns its result; main creates the window's application afterwards.
CommandLine readCommandLine(int argc, char* argv[]);

}  // namespace orved
