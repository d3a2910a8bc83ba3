#include "bench/ratioreporter.h"

#include <cstdio>
#include <ostream>

RatioReporter::RatioReporter(std::vector<Ratio> ratios)
    : ConsoleReporter(OO_Tabular)
    , m_ratios(std::move(ratios))
{
}

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    for (const Run& run : reports) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred)
            continue;
        Median& median = m_medians[run.run_name.function_name];
        median.wall = run.GetAdjustedRealTime();
        median.cpu = run.GetAdjustedCPUTime();
        median.unit = benchmark::GetTimeUnitString(run.time_unit);
        for (const auto& [name, counter] : run.counters)
            median.counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(reports);
}

bool RatioReporter::value(const Ratio& ratio, const std::string& benchmark, double& figure, std::string& unit) const
{
    const auto found = m_medians.find(benchmark);
    if (found == m_medians.end())
        return false;
    const Median& median = found->second;
    switch (ratio.metric) {
    case Metric::WallTime:
        figure = median.wall;
        unit = median.unit;
        return true;
    case Metric::CpuTime:
        figure = median.cpu;
        unit = median.unit;
        return true;
    case Metric::Counter: {
        const auto counter = median.counters.find(ratio.counter);
        if (counter == median.counters.end())
            return false;
        unit = ratio.unit;
        if (unit == "MiB")
            figure = counter->second / 1024 / 1024;
        else
            figure = counter->second * (unit == "us" ? 1e6 : 1e3);
        return true;
    }
    }
    return false;
}

void RatioReporter::Finalize()
{
    std::ostream& out = GetOutputStream();
    char line[320];
    std::snprintf(line, sizeof line, "\n%-44s %13s %13s %7s  %s\n", "Medians against the floor", "measured", "floor",
                  "ratio", "goal");
    out << line;
    for (const Ratio& ratio : m_ratios) {
        double measured = 0;
        double floor = 0;
        std::string unit;
        std::string floorUnit;
        if (!value(ratio, ratio.measured, measured, unit) || !value(ratio, ratio.floor, floor, floorUnit))
            continue;
        const double r = floor > 0 ? measured / floor : 0;
        std::string goal;
        if (ratio.goalRatio > 0) {
            std::snprintf(line, sizeof line, "ratio <= %.1f %s", ratio.goalRatio, r <= ratio.goalRatio ? "met" : "MISSED");
            goal = line;
        }
        if (ratio.goalMeasured > 0) {
            std::snprintf(line, sizeof line, "< %.0f %s %s", ratio.goalMeasured, unit.c_str(),
                          measured < ratio.goalMeasured ? "met" : "MISSED");
            goal = line;
        }
        std::snprintf(line, sizeof line, "%-44s %9.1f %-3s %9.1f %-3s %7.2f  %s\n", ratio.what.c_str(), measured,
                      unit.c_str(), floor, floorUnit.c_str(), r, goal.c_str());
        out << line;
    }
    ConsoleReporter::Finalize();
}
