// Runs the registered benchmarks and hands back each one's mean CPU time, so that a
// program can print its cost as a ratio against a baseline of the same run. CPU time,
// since other processes on a busy machine disturb it less than the wall clock.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace orved::bench {

class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                times[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// Mean CPU time per iteration of every benchmark that ran, by name.
inline std::map<std::string, double> runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.times;
}

// Prints "label: ratio (target)" when both benchmarks ran.
inline void printRatio(const std::map<std::string, double>& t, const std::string& measured, const std::string& baseline,
                       const char* label, const char* target)
{
    if (t.count(measured) && t.count(baseline) && t.at(baseline) > 0)
        std::printf("%s: %.3f (%s)\n", label, t.at(measured) / t.at(baseline), target);
}

}  // namespace orved::bench
