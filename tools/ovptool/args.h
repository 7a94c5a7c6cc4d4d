// The command line of ovptool: options with values (--name N or --name=N), flags and
// plain arguments, and the two kinds of failure with their exit codes.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ovptool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// A mistake in the command line: exit code 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command could not be done (a file unreadable, invalid or unwritable): exit code 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Args {
public:
    // valueOptions take a value; flagOptions do not. "-o" is short for "--output".
    Args(const std::vector<std::string>& argv, const std::set<std::string>& valueOptions,
         const std::set<std::string>& flagOptions);

    const std::vector<std::string>& positional() const { return m_positional; }
    bool has(const std::string& option) const { return m_values.count(option) || m_flags.count(option); }
    bool flag(const std::string& option) const { return m_flags.count(option) > 0; }
    std::string value(const std::string& option, const std::string& fallback = {}) const;
    // The option's whole-number value within min..max, or fallback when it is absent.
    int number(const std::string& option, int min, int max, int fallback) const;

private:
    std::vector<std::string> m_positional;
    std::map<std::string, std::string> m_values;
    std::set<std::string> m_flags;
};

}  // namespace ovptool
