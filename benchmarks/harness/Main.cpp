#include "engine/core/Log.h"
#include "harness/Figures.h"
#include "harness/Places.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

/// Keeps standard output for the table: it only names each benchmark as it ends.
class ProgressReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            fmt::print(stderr, "Measured {}\n", run.run_name.function_name);
        }
    }
};

} // namespace

// A benchmark that cannot measure throws.
int main(int argc, char** argv) {
    using namespace Bramblewick;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    if (benchmark::GetBenchmarkFilter().empty()) {
        benchmark::SetBenchmarkFilter("-CleanBuild");
    }
    // The fixture that the game is played in keeps its data in the temporary folder, which may be no real disk.
    setenv("TMPDIR", Benchmarks::FreshFolder("temporary").c_str(), 1);
    Log::SetPrintedLevel(LogLevel::Error);

    ProgressReporter progress;
    try {
        if (benchmark::RunSpecifiedBenchmarks(&progress) == 0) {
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
        return EXIT_FAILURE;
    }
    fmt::print("{}", Benchmarks::FigureTable());
}
