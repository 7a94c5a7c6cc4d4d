// The subcommands of ovptool. Each takes the arguments after its name and returns the exit
// code; mistakes in the command line throw UsageError, failed work throws Failure.
#pragma once

#include <string>
#include <vector>

namespace ovptool {

int commandInfo(const std::vector<std::string>& argv);
int commandConvert(const std::vector<std::string>& argv);
int commandFigure(const std::vector<std::string>& argv);
int commandSimulate(const std::vector<std::string>& argv);
int commandText(const std::vector<std::string>& argv);
int commandEqualize(const std::vector<std::string>& argv);
int commandDacs(const std::vector<std::string>& argv);
int commandPlay(const std::vector<std::string>& argv);

// The names of the figure kinds, for messages.
extern const char* const kFigureKinds;

}  // namespace ovptool
