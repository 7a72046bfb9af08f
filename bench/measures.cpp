#include "measures.h"

#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <array>

#include "support/waitUntil.h"

namespace mirea {
namespace {

constexpr int REPETITIONS = 11;

class MedianCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") medians.at(run.family_index) = run.GetAdjustedRealTime();
        }
    }

    std::array<double, 2> medians{};
};

void registerTrial(const char* name, const std::function<Seconds()>& trial) {
    const auto run = [&trial](benchmark::State& state) {
        while (state.KeepRunning()) {
            state.SetIterationTime(trial().count());
        }
    };
    benchmark::RegisterBenchmark(name, run)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(REPETITIONS)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

std::pair<double, double> compareTimes(const std::function<Seconds()>& first, const std::function<Seconds()>& second) {
    std::string program = "mirea-bench";
    std::string option = "--benchmark_enable_random_interleaving";
    std::array arguments{program.data(), option.data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());

    registerTrial("first", first);
    registerTrial("second", second);
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::ClearRegisteredBenchmarks();
    return {collector.medians[0], collector.medians[1]};
}

double megabytesOf(qint64 processId, const QString& line) {
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly)) throw std::runtime_error("A measured program has ended");
    return QRegularExpression(line + R"(:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
}

void runFor(Seconds duration) {
    const Stopwatch watch;
    while (!waitUntil([&] { return watch.elapsed() >= duration; })) {
    }
}

}  // namespace mirea
