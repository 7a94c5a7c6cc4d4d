// Parsing of the command line.
#include "args.h"

#include <charconv>

namespace ovptool {

Args::Args(const std::vector<std::string>& argv, const std::set<std::string>& valueOptions,
           const std::set<std::string>& flagOptions)
{
    // After "--", every remaining argument is positional, even one starting with '-'.
    bool onlyPositional = false;
    for (size_t i = 0; i < argv.size(); ++i) {
        std::string a = argv[i];
        // A lone "-" and anything not starting with '-' are positional arguments.
        if (onlyPositional || a.size() < 2 || a[0] != '-') {
            m_positional.push_back(a);
            continue;
        }
        if (a == "--") {
            onlyPositional = true;
            continue;
        }
        // "-o" is renamed before lookup, so "-o F" and "--output F" are the same option; "-o=F" is
        // not split, because only "--" options are.
        if (a == "-o")
            a = "--output";
        std::string value;
        bool inlineValue = false;
        // The split is at the first '=', so "--mode=3" gives "--mode" and "3", and "--a=b=c" gives
        // the value "b=c".
        if (const size_t eq = a.find('='); eq != std::string::npos && a.rfind("--", 0) == 0) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            inlineValue = true;
        }
        if (valueOptions.count(a)) {
            if (!inlineValue) {
                if (i + 1 >= argv.size())
                    throw UsageError("option " + a + " needs a value");
                // The next argument is taken as the value even when it starts with '-'.
                value = argv[++i];
            }
            // A value option given twice is an error, while a repeated flag is simply inserted
            // again.
            if (m_values.count(a))
                throw UsageError("option " + a + " is given twice");
            m_values[a] = value;
        } else if (flagOptions.count(a)) {
            if (inlineValue)
                throw UsageError("option " + a + " takes no value");
            m_flags.insert(a);
        } else {
            throw UsageError("unknown option " + a);
        }
    }
}

std::string Args::value(const std::string& option, const std::string& fallback) const
{
    const auto it = m_values.find(option);
    return it == m_values.end() ? fallback : it->second;
}

int Args::number(const std::string& option, int min, int max, int fallback) const
{
    const auto it = m_values.find(option);
    if (it == m_values.end())
        return fallback;
    const std::string& s = it->second;
    int v = 0;
    // from_chars must consume the whole string, so "12x", "", " 5" and "+5" are rejected, as is a
    // number too large for int.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max)
        throw UsageError("option " + option + " must be a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", not '" + s + "'");
    return v;
}

}  // namespace ovptool
