#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

// The console table, and after it the figures that matter side by side: each gate case against the
// bare recurrence of the same shape, the single-precision path against the double-precision one,
// the heap allocations that processBlock made after prepareToPlay, and the window's repaint and
// tick against the time that the timer's 30 frames a second leave them.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    SummaryReporter();

    void ReportRuns (const std::vector<Run>& runs) override;

    // Returns false when processBlock allocated in any case that ran.
    bool printSummary (std::ostream& out) const;

private:
    struct Figures
    {
        std::vector<double> nanosecondsPerSample;
        double median = 0.0; // from the median aggregate when repetitions report only aggregates
        double allocations = 0.0;
    };

    std::map<std::string, Figures> figures;
    std::map<std::string, std::vector<double>> editorMicroseconds; // per call, median aggregate when only aggregates come
    std::vector<std::string> editorOrder;
    std::vector<std::string> order; // the names as the runs arrived

    double nanosecondsPerSample (const std::string& name) const;
    void printEditorSummary (std::ostream& out) const;
};
