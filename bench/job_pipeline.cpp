// The job pipeline's own cost: P printers with N print-only commands each, every print step
// a binding that does nothing for a fixed time, run with the default permits (one print at a
// time in the whole workstation) and with one print permit per printer. The makespan is set
// against the ideal one: the steps of one printer in a row, and with fewer permits than
// printers the printers one after the other. What lies above the ideal is the hand-offs: a
// refused permit waits for the holder's release, a print for the end of the older print of its
// printer.

#include "rip/dll/AbRipNativeParent.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/AbNativeRequest.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int STEP_MS = 20;

class IdleBinding final : public rip::AbRipNativeParent
{
};

// A print of one copy whose engine takes STEP_MS and succeeds.
class IdlePrint final : public rip::AbNativeRequest
{
public:
    IdlePrint(int printerNo, const std::shared_ptr<rip::AbJobStructure>& structure)
        : AbNativeRequest(printerNo, structure, nullptr, std::make_shared<IdleBinding>())
    {
        i_bReqPrint = true;
    }
    rip::MethodKind getMethodKind() const override { return rip::MethodKind::ColorPagesPrint; }
    int execute() override
    {
        if (!_setStart())
            return METHOD_CANCEL;
        QThread::msleep(STEP_MS);
        _setFinish(METHOD_SUCCESS);
        return METHOD_SUCCESS;
    }
};

class PrintCommand final : public rip::AbJobStructure
{
public:
    explicit PrintCommand(int printerNo) : AbJobStructure(printerNo, QDateTime()) {}
};

void BM_PrintOnly(benchmark::State& state)
{
    const int printers = static_cast<int>(state.range(0));
    const int commands = static_cast<int>(state.range(1));
    const int permits = static_cast<int>(state.range(2));
    rip::KivJobChanneler::setConfigSource([printers, permits] {
        rip::KivJobChanneler::Config config;
        config.maxPrint = permits;
        config.threading = [] { return 2; };
        config.printers = [printers] {
            QList<int> numbers;
            for (int n = 1; n <= printers; ++n)
                numbers.append(n);
            return numbers;
        };
        return config;
    });
    rip::KivJobChanneler::getInstance();
    auto& controler = rip::JobControler::getInstance();

    const double ideal = double(commands) * STEP_MS * std::max(1, (printers + permits - 1) / permits);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (int c = 0; c < commands; ++c) {
            for (int p = 1; p <= printers; ++p) {
                auto command = std::make_shared<PrintCommand>(p);
                command->addMethod(std::make_shared<IdlePrint>(p, command));
                controler._enterStructure(command);
            }
        }
        while (controler.getExecutingJobCount() > 0)
            QThread::msleep(1);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        total += clock.nsecsElapsed() / 1e6;
    }
    const double ratio = total / double(state.iterations()) / ideal;
    state.counters["ideal_ms"] = ideal;
    state.counters["makespan_per_ideal"] = ratio;
    std::fprintf(stderr, "ratio %d printer(s) on %d print permit(s) vs ideal (time): %.3f (mean of %d runs)\n", printers,
                 permits, ratio, int(state.iterations()));
    rip::KivJobChanneler::disposeInstance();
    rip::JobControler::disposeInstance();
    rip::KivJobChanneler::setConfigSource({});
}

} // namespace

// printers, commands per printer, print permits
BENCHMARK(BM_PrintOnly)
    ->Args({1, 8, 1})
    ->Args({2, 4, 1})
    ->Args({2, 4, 2})
    ->Args({4, 4, 1})
    ->Args({4, 4, 4})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
