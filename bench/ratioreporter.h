#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console table as usual, then each measurement of the calculator set
// against its Qt floor: the medians of the repetitions, their ratio, and
// whether the goal for it is met.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Metric { WallTime, CpuTime, Counter };

    struct Ratio {
        std::string what;
        std::string measured;      // benchmark name
        std::string floor;         // benchmark name
        Metric metric;
        std::string counter;       // for Metric::Counter
        std::string unit;          // for Metric::Counter: "us" or "ms" (seconds counted), "MiB" (bytes counted)
        double goalRatio = 0;      // the largest ratio wanted; 0 for none
        double goalMeasured = 0;   // the measured median must stay below this; 0 for none
    };

    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    struct Median {
        double wall = 0;
        double cpu = 0;
        std::string unit;
        std::map<std::string, double> counters;
    };

    bool value(const Ratio& ratio, const std::string& benchmark, double& figure, std::string& unit) const;

    std::vector<Ratio> m_ratios;
    std::map<std::string, Median> m_medians;
};
