#pragma once

// A measurement against its baseline in one run: the two are run by turns, one pair per
// benchmark iteration, the order swapped from pair to pair so that neither always comes first
// (a warmer cache, a quieter moment). A pair runs under about the same load of the machine, so
// the median of the pairs' ratios is the figure to read on a busy machine, with the lowest and
// the highest ratio as its spread and the load the machine had at the end.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>

struct PairResult
{
    double measured = 0; // median seconds of the measurement
    double baseline = 0; // median seconds of the baseline
    double ratio = 0;    // median of measured / baseline over the pairs
    double lowest = 0;   // the spread of the pairs' ratios
    double highest = 0;
};

inline double medianOf(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

// The machine's load average over the last minute, as the kernel gives it.
inline QString machineLoad()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().split(' ').value(0)) : QStringLiteral("?");
}

// Each function returns the seconds it took (negative: it failed, which stops the benchmark).
inline PairResult runPairs(benchmark::State& state, const std::function<double()>& measured,
                           const std::function<double()>& baseline)
{
    QList<double> m;
    QList<double> b;
    QList<double> r;
    bool measuredFirst = true;
    for (auto _ : state) {
        double sm = 0;
        double sb = 0;
        if (measuredFirst) {
            sm = measured();
            sb = baseline();
        } else {
            sb = baseline();
            sm = measured();
        }
        measuredFirst = !measuredFirst;
        if (sm < 0 || sb <= 0) {
            state.SkipWithError("a run failed");
            return {};
        }
        m.append(sm);
        b.append(sb);
        r.append(sm / sb);
    }
    if (r.isEmpty())
        return {};
    return {medianOf(m), medianOf(b), medianOf(r), *std::min_element(r.cbegin(), r.cend()), *std::max_element(r.cbegin(), r.cend())};
}

// The counters of a pair run, and one plain line for the table of ratios.
inline void reportPairs(benchmark::State& state, const PairResult& p, const char* measuredName,
                        const char* baselineName, const QString& line)
{
    state.counters[std::string(measuredName) + "_s"] = p.measured;
    state.counters[std::string(baselineName) + "_s"] = p.baseline;
    state.counters["ratio"] = p.ratio;
    state.counters["ratio_lowest"] = p.lowest;
    state.counters["ratio_highest"] = p.highest;
    std::fprintf(stderr, "ratio %s: %.3f (%.3f-%.3f; median of %d pairs; %s %.4f s, %s %.4f s; load %s)\n", qPrintable(line),
                 p.ratio, p.lowest, p.highest, int(state.iterations()), measuredName, p.measured, baselineName, p.baseline,
                 qPrintable(machineLoad()));
}
