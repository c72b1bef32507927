/*
 * Collects runs as Google Benchmark reports them, keeps the console table, and then prints the
 * comparisons and target verdicts. ReportRuns sorts runs into editor timings and per-sample gate
 * and reference figures, noting each name's first arrival so the summary follows registration
 * order. printSummary, called after the runs finish, pairs each Gate case with the Reference of
 * its shape and each float case with its double twin. It sums allocations per precision, appends
 * the window table, and returns false only when allocations were seen.
 */
#include "SummaryReporter.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The targets: the gate within 25 % of the bare recurrence at 512-sample stereo double blocks, the
// single-precision path within 50 % of the double-precision one.
constexpr double gateOverReferenceTarget = 1.25;
// The trailing slash lets startsWith match every MIDI and parameter variant of this one shape.
const std::string gateTargetShape = "double/stereo/512/";
constexpr double floatOverDoubleTarget = 1.5;

// A full repaint within 1 ms, so that the 30 frames a second that the window's timer asks for cost
// under 3 % of one core.
constexpr double repaintTargetMicroseconds = 1000.0;
// A 33 ms timer gives about 30.3 frames a second.
constexpr double framesPerSecond = 1000.0 / 33.0;

const std::string gatePrefix = "Gate/";
const std::string editorPrefix = "Editor/";
const std::string floatPrefix = "float/";

bool startsWith (const std::string& text, const std::string& prefix) { return text.compare (0, prefix.size(), prefix) == 0; }

// Sorts a copy. For example, {3, 1, 2} gives 2, and {4, 1, 3, 2} gives 2.5.
double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    const auto middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The largest ratio seen, and the case it was seen in.
struct Worst
{
    // Starts at 0 so any positive candidate replaces it; callers treat a ratio of 0 as nothing
    // seen.
    double ratio = 0.0;
    std::string shape;

    void take (double candidate, const std::string& candidateShape)
    {
        // A strict comparison, so on a tie the first case seen stays.
        if (candidate > ratio)
        {
            ratio = candidate;
            shape = candidateShape;
        }
    }
};

template <typename... Values>
void print (std::ostream& out, const char* format, Values... values)
{
    // snprintf cuts any longer line to 255 characters.
    char line[256];
    std::snprintf (line, sizeof (line), format, values...);
    out << line;
}

const char* verdict (bool met) { return met ? "met" : "MISSED"; }
} // namespace

// The tabular option shows the counters as columns of the console table.
SummaryReporter::SummaryReporter() : ConsoleReporter (OO_Tabular) {}

void SummaryReporter::ReportRuns (const std::vector<Run>& runs)
{
    // The base class prints first, so the normal console table still appears.
    ConsoleReporter::ReportRuns (runs);

    for (const auto& run : runs)
    {
        const auto& runName = run.run_name.function_name;

        // For editor runs, only single iterations or the median aggregate are kept; the mean and
        // stddev aggregates are dropped.
        if (! run.error_occurred && startsWith (runName, editorPrefix) &&
            (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        {
            if (editorMicroseconds.count (runName) == 0)
                editorOrder.push_back (runName);

            // The benchmarks report in microseconds.
            editorMicroseconds[runName].push_back (run.GetAdjustedCPUTime());
            // Editor runs carry no ns_per_sample counter, so they skip the gate bookkeeping below.
            continue;
        }

        const auto perSample = run.counters.find ("ns_per_sample");

        // Runs without the counter, such as the State benchmarks, are left out of the summary.
        if (run.error_occurred || perSample == run.counters.end())
            continue;

        const auto& name = run.run_name.function_name;

        if (figures.count (name) == 0)
            order.push_back (name);

        auto& entry = figures[name];
        // The counter is an inverted rate, which is seconds per sample, so 2.5e-9 becomes 2.5 ns.
        const double nanoseconds = perSample->second.value * 1e9;

        // Per-repetition values are kept for a median of their own, and the median aggregate is
        // kept as a fallback.
        if (run.run_type == Run::RT_Iteration)
            entry.nanosecondsPerSample.push_back (nanoseconds);
        else if (run.aggregate_name == "median")
            entry.median = nanoseconds;

        // Taking the maximum means repetitions don't add up; the run that allocated most decides.
        if (const auto allocations = run.counters.find ("allocations"); allocations != run.counters.end())
            entry.allocations = std::max (entry.allocations, allocations->second.value);
    }
}

// 0 stands for an unmeasured name, which printSummary shows as "-" or skips.
double SummaryReporter::nanosecondsPerSample (const std::string& name) const
{
    const auto entry = figures.find (name);

    if (entry == figures.end())
        return 0.0;

    const auto& runs = entry->second.nanosecondsPerSample;
    return runs.empty() ? entry->second.median : median (runs);
}

bool SummaryReporter::printSummary (std::ostream& out) const
{
    print (out, "\n%-44s %9s %9s %10s %13s\n", "CPU time per sample (median)", "gate ns", "ref ns", "gate/ref", "float/double");

    Worst gateOverReference, floatOverDouble;
    double allocations[2] = { 0.0, 0.0 }; // double, float
    bool measured[2] = { false, false };

    for (const auto& name : order)
    {
        if (! startsWith (name, gatePrefix))
            continue;

        // <precision>/<layout>/<block size>/<MIDI>/<parameters>; the reference of the same shape
        // leaves out the last two.
        const auto shape = name.substr (gatePrefix.size());
        // For "double/stereo/512/no-midi/default", the inner rfind finds the slash before
        // "no-midi", which leaves "double/stereo/512".
        const auto referenceShape = shape.substr (0, shape.rfind ('/', shape.rfind ('/') - 1));
        // Index 0 is double and 1 is float, matching the allocations and measured arrays.
        const int precision = startsWith (shape, floatPrefix) ? 1 : 0;

        allocations[precision] += figures.at (name).allocations;
        measured[precision] = true;

        const double gate = nanosecondsPerSample (name);
        const double reference = nanosecondsPerSample ("Reference/" + referenceShape);
        // For example, "float/mono/32/no-midi/floor" is compared with
        // "Gate/double/mono/32/no-midi/floor".
        const double doubles =
            precision == 1 ? nanosecondsPerSample (gatePrefix + "double/" + shape.substr (floatPrefix.size())) : 0.0;

        print (out, "%-44s %9.3f", shape.c_str(), gate);

        if (reference > 0.0)
            print (out, " %9.3f %10.3f", reference, gate / reference);
        else
            print (out, " %9s %10s", "-", "-");

        // Only the 512-sample stereo double cases feed the gate target; the other cases are only
        // listed.
        if (reference > 0.0 && startsWith (shape, gateTargetShape))
            gateOverReference.take (gate / reference, shape);

        if (doubles > 0.0)
        {
            print (out, " %13.3f", gate / doubles);
            floatOverDouble.take (gate / doubles, shape);
        }

        out << '\n';
    }

    out << "\nTargets\n";

    // A verdict is printed only when some ratio was recorded for it.
    if (gateOverReference.ratio > 0.0)
        print (out, "  gate <= %.2f x reference at %s*: worst %.3f (%s): %s\n", gateOverReferenceTarget, gateTargetShape.c_str(),
               gateOverReference.ratio, gateOverReference.shape.c_str(),
               verdict (gateOverReference.ratio <= gateOverReferenceTarget));

    if (floatOverDouble.ratio > 0.0)
        print (out, "  float path <= %.2f x double path: worst %.3f (%s): %s\n", floatOverDoubleTarget, floatOverDouble.ratio,
               floatOverDouble.shape.c_str(), verdict (floatOverDouble.ratio <= floatOverDoubleTarget));

    const char* precisions[2] = { "double", "float" };
    bool allocationFree = true;

    for (int i = 0; i < 2; ++i)
    {
        // A precision with no gate cases prints no line and cannot fail the run.
        if (! measured[i])
            continue;

        allocationFree = allocationFree && allocations[i] == 0.0;
        print (out, "  no allocation in the %s processBlock after prepareToPlay: %.0f: %s\n", precisions[i], allocations[i],
               verdict (allocations[i] == 0.0));
    }

    printEditorSummary (out);
    // Speed targets only print verdicts; only allocations decide the exit status.
    return allocationFree;
}

void SummaryReporter::printEditorSummary (std::ostream& out) const
{
    if (editorOrder.empty())
        return;

    print (out, "\n%-44s %9s %16s\n", "Window, CPU time per call (median)", "us", "at 30 per second");
    Worst repaint;

    for (const auto& name : editorOrder)
    {
        const double microseconds = median (editorMicroseconds.at (name));
        // Microseconds times frames a second divided by 1e6 gives a fraction of one core, so
        // dividing by 1e4 gives a percentage: 500 us gives about 1.52 %.
        print (out, "%-44s %9.1f %14.2f %%\n", name.substr (editorPrefix.size()).c_str(), microseconds,
               microseconds * framesPerSecond / 1e4);

        // Only the repaint cases feed the target; the banner frame and hidden tick are listed for
        // reference only.
        if (startsWith (name, editorPrefix + "repaint/"))
            repaint.take (microseconds, name.substr (editorPrefix.size()));
    }

    print (out, "  repaint <= %.0f us: worst %.1f us (%s), %.2f %% of one core at 30 frames a second: %s\n",
           repaintTargetMicroseconds, repaint.ratio, repaint.shape.c_str(), repaint.ratio * framesPerSecond / 1e4,
           verdict (repaint.ratio <= repaintTargetMicroseconds));
}
