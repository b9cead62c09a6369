// Runs the benchmarks, then prints how many times the bare physics of wave 47 the whole game
// frame of that wave costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The console table, keeping each case's time per iteration in seconds.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto game = reporter.seconds.find("BM_GameFrameWave47");
    const auto bare = reporter.seconds.find("BM_BarePhysicsWave47");
    if (game != reporter.seconds.end() && bare != reporter.seconds.end() && bare->second > 0)
        std::printf("\nwave 47: the game frame takes %.1f times the bare physics (%.1f us / %.1f us)\n",
                    game->second / bare->second, game->second * 1e6, bare->second * 1e6);
    return 0;
}
