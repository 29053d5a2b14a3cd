#pragma once
// Google Benchmark's console output, plus the median of every benchmark's
// repetitions kept for the result table.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quenlark::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the output goes to a log as often as to a terminal.
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            if (run.error_occurred) continue;
            medians_[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median time of one iteration, in seconds.
    std::optional<double> Seconds(const std::string& name) const
    {
        const auto found = medians_.find(name);
        if (found == medians_.end()) return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace quenlark::bench
