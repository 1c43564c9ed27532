#pragma once
// Keeps each benchmark's median time per iteration (of its repetitions), so a
// benchmark can print the ratio of two: other work on the machine shows as
// noise, not as a ratio.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                times[r.benchmark_name().substr(0, r.benchmark_name().find('/'))] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};
