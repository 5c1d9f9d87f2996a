// BM_BusyLevelHeadless: the busy frames of the first five minutes of play (LevelPlay.h) on
// each of a fixed set of seeds, headless, as a multiple of real time: the frames a player
// spends in an undecided level, apart from the whole-run figure of BM_RealLevelHeadless.
// scripts/bench counts the same frames' instructions under callgrind (tools/LevelFrames).
#include <benchmark/benchmark.h>

#include <ctime>

#include "../LevelPlay.h"

namespace {

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_BusyLevelHeadless(benchmark::State& state) {
    double spent = 0;
    long busy = 0, played = 0;
    for (auto _ : state) {
        for (std::uint64_t seed : bench::kBusySeeds) {
            bench::LevelPlay play(seed);
            if (!play.RunToLevel()) {
                state.SkipWithError("no level started");
                return;
            }
            for (long frame = 0; frame < 60L * bench::kBusySeconds; ++frame, ++played) {
                if (!play.LevelOn()) {
                    play.engine().Frame();
                    continue;
                }
                const double t0 = ThreadSeconds();
                play.engine().Frame();
                spent += ThreadSeconds() - t0;
                ++busy;
            }
        }
        state.SetIterationTime(spent);
    }
    state.counters["x_real_time"] = spent > 0 ? static_cast<double>(busy) / 60.0 / spent : 0;
    state.counters["us/frame"] = busy > 0 ? spent / static_cast<double>(busy) * 1e6 : 0;
    state.counters["busy_share"] = played > 0 ? static_cast<double>(busy) / played : 0;
}

}  // namespace

BENCHMARK(BM_BusyLevelHeadless)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
