/*
 * Takes medians of timed trials through Google Benchmark, reads memory from /proc, and lets the
 * event loop run for a while. For each call of medianTimes the trials are registered, run
 * shuffled, and cleared again, while a reporter picks the medians out of the library's results.
 */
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
    explicit MedianCollector(std::size_t trials) : medians(trials) {}

    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The family index follows the order of registration and not of running, so each
            // median lands at its trial's place. It is in the unit set at registration,
            // milliseconds.
            if (run.aggregate_name == "median") medians.at(run.family_index) = run.GetAdjustedRealTime();
        }
    }

    std::vector<double> medians;
};

void registerTrial(const std::string& name, const std::function<Seconds()>& trial) {
    // Holds only a reference, so the trial must outlive the run.
    const auto run = [&trial](benchmark::State& state) {
        while (state.KeepRunning()) {
            state.SetIterationTime(trial().count());
        }
    };
    // With one iteration, each repetition is one call of the trial, and the median is the sixth of
    // eleven sorted times.
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(REPETITIONS)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

std::vector<double> medianTimes(const std::vector<std::function<Seconds()>>& trials) {
    std::string program = "mirea-bench";
    std::string option = "--benchmark_enable_random_interleaving";
    std::array arguments{program.data(), option.data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());

    for (std::size_t index = 0; index < trials.size(); ++index) {
        registerTrial("trial " + std::to_string(index + 1), trials[index]);
    }
    MedianCollector collector(trials.size());
    benchmark::RunSpecifiedBenchmarks(&collector);
    // Otherwise the next call would run these trials again along with its own.
    benchmark::ClearRegisteredBenchmarks();
    return collector.medians;
}

double megabytesOf(qint64 processId, const QString& line) {
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly)) throw std::runtime_error("A measured program has ended");
    // A line of 204800 kB gives 200. A name that is not found gives 0.
    return QRegularExpression(line + R"(:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
}

void runFor(Seconds duration) {
    const Stopwatch watch;
    // A wait that gives up before the time is over is begun again.
    while (!waitUntil([&] { return watch.elapsed() >= duration; })) {
    }
}

}  // namespace mirea
