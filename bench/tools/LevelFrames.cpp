// The busy-level frames of the bench (LevelPlay.h) on their own, for an instruction count
// that holds on a loaded machine. Run under callgrind with collection off at the start:
//   valgrind --tool=callgrind --collect-atstart=no level_frames SEED [SECONDS]
// Only the busy frames of the first SECONDS (default 300) of play are collected; start-up,
// the frames between levels and this program's own bookkeeping are not. Prints
//   busy_frames=N frames=M cpu_s=T
// (cpu_s, the thread's CPU time of the busy frames, means little under valgrind).
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "../LevelPlay.h"

namespace {

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: level_frames SEED [SECONDS]\n");
        return 2;
    }
    const auto seed = std::strtoull(argv[1], nullptr, 10);
    const int seconds = argc == 3 ? std::atoi(argv[2]) : bench::kBusySeconds;
    bench::LevelPlay play(seed);
    if (!play.RunToLevel()) {
        std::fprintf(stderr, "level_frames: no level started\n");
        return 1;
    }
    long busy = 0, frames = 0;
    double cpu = 0;
    for (; frames < 60L * seconds; ++frames) {
        if (!play.LevelOn()) {
            play.engine().Frame();
            continue;
        }
        const double t0 = ThreadSeconds();
        CALLGRIND_TOGGLE_COLLECT;
        play.engine().Frame();
        CALLGRIND_TOGGLE_COLLECT;
        cpu += ThreadSeconds() - t0;
        ++busy;
    }
    std::printf("busy_frames=%ld frames=%ld cpu_s=%.3f\n", busy, frames, cpu);
    return 0;
}
