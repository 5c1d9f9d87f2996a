// The real game on a real level: the loader, the game scene and the main screen, then a tap
// to start and a level played with held steering keys, as a player meets it.
//  - BM_RealLevelHeadless: one second of the level (60 frames) with no renderer, as a
//    multiple of real time, and the heap allocations of its frames.
//  - BM_RealLevelRenderedFrame: one rendered frame of a busy moment (twenty seconds in:
//    every bucket out, three runners and four cars moving, paint particles) on the offscreen
//    GL ES 3 context. frame_us is all main-thread CPU time, the driver's included; our_us is
//    our own share: the same frame's simulation (measured headless) plus the renderer's
//    preparation and UI pass.
//  - BM_PeakMemory*: the game as a separate process, its peak resident memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../AllocationCounter.h"
#include "core/data/DataManager.h"
#include "core/data/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "engine/platform/desktop/GlContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiRenderer.h"
#include "scenes/SceneRegistry.h"
#include "scenes/input/SteeringTable.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

fs::path BenchFolder(const std::string& name) {
    return fs::temp_directory_path() /
           ("splotchly-bench-" + name + "-" + std::to_string(::getpid()));
}

// Tap to start, then walk a loop of directions for as long as the level runs.
std::string LevelScript(int frames) {
    std::string script = "120 click 270 120\n";
    const char* keys[] = {"W", "D", "S", "A"};
    for (int frame = 200, k = 0; frame < frames; frame += 100, ++k)
        script += std::to_string(frame) + " key-down " + keys[k % 4] + "\n" +
                  std::to_string(frame + 95) + " key-up " + keys[k % 4] + "\n";
    return script;
}

// The whole game in this process, on a fresh player's store, with a level started.
class Game {
public:
    Game(benchmark::State& state, int width, int height, bool rendered)
        : dir_(BenchFolder("level")),
          store_(std::make_shared<engine::PreferenceStore>(
              engine::PreferenceStoreDef{.directory = dir_})),
          engine_(engine::EngineConfig{.headless = true, .seed = 3}) {
        engine::Debug::UseNoSink();
        DataManager::Bind(store_);
        WallClock::Bind(engine_.calendarClock());
        auto& input = engine_.AddModule(std::make_unique<engine::Input>(engine_));
        input.SetSteering(scenes::SteeringTable::Default());
        std::string error;
        auto script = engine::InputScript::Parse(LevelScript(1'000'000), "level", error);
        if (script) input.SetScript(std::move(*script));
        engine_.screen().width = width;
        engine_.screen().height = height;
        scenes::RegisterScenes(engine_.scenes());
        engine_.scenes().LoadScene(0);
        // Start-up, the tap, and twenty seconds of the level; a renderer joins only then, so
        // that reaching the busy moment costs no drawing.
        engine_.RunFrames(120 + 20 * 60);
        if (rendered) {
            auto context = engine::desktop::GlContext::Create(
                {.width = width, .height = height, .offscreen = true}, error);
            if (!context) {
                state.SkipWithError(("no offscreen GL context: " + error).c_str());
                return;
            }
            renderer_ = &engine_.AddModule<engine::Renderer>(
                std::make_unique<engine::gl::GlRenderer>(std::shared_ptr(std::move(context))));
            // The screens and the joystick over the level, as the game draws them.
            renderer_->SetUiPass([](engine::Scene& scene, engine::UiPainter& painter) {
                engine::UiRenderer::Draw(scene, painter);
            });
            engine_.RunFrames(30);  // uploads done
        }
        ready_ = true;
    }
    ~Game() {
        engine_.Shutdown();
        DataManager::Bind(nullptr);
        store_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        engine::Debug::UseStderr();
    }
    bool ready() const { return ready_; }
    engine::Engine& engine() { return engine_; }
    engine::Renderer* renderer() { return renderer_; }

private:
    fs::path dir_;
    std::shared_ptr<engine::PreferenceStore> store_;
    engine::Engine engine_;
    engine::Renderer* renderer_ = nullptr;
    bool ready_ = false;
};

void BM_RealLevelHeadless(benchmark::State& state) {
    Game game(state, 540, 960, false);
    if (!game.ready()) return;
    double seconds = 0;
    // A steady frame, like the one before it, creates, re-parents and destroys no object: no
    // bucket picked up, no paint splash, no knock-down. Those events make objects by design;
    // the frames between them must not allocate.
    std::uint64_t allocations = 0, framesWithAllocations = 0, frames = 0;
    std::uint64_t steadyFrames = 0, steadyAllocations = 0, steadyFramesAllocating = 0;
    bool changedBefore = true;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        for (int i = 0; i < 60; ++i) {
            engine::Scene& scene = game.engine().activeScene();
            const std::size_t objects = scene.objects().size();
            const std::uint64_t version = scene.structureVersion();
            const std::uint64_t before = bench::AllocationCount();
            game.engine().Frame();
            const std::uint64_t made = bench::AllocationCount() - before;
            allocations += made;
            framesWithAllocations += made > 0;
            const bool changed =
                scene.objects().size() != objects || scene.structureVersion() != version;
            // Physics rebuilds its lists at its first query after a change, which may fall
            // in the next frame.
            const bool steady = !changed && !changedBefore;
            changedBefore = changed;
            if (steady) {
                ++steadyFrames;
                steadyAllocations += made;
                steadyFramesAllocating += made > 0;
            }
        }
        frames += 60;
        const double spent = ThreadSeconds() - t0;
        state.SetIterationTime(spent);
        seconds += spent;
    }
    const double n = static_cast<double>(std::max<std::uint64_t>(frames, 1));
    const double steady = static_cast<double>(std::max<std::uint64_t>(steadyFrames, 1));
    state.counters["x_real_time"] = seconds > 0 ? (n / 60.0) / seconds : 0;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / n;
    state.counters["frames_allocating"] = static_cast<double>(framesWithAllocations) / n;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames) / n;
    state.counters["steady_allocs/frame"] = static_cast<double>(steadyAllocations) / steady;
    state.counters["steady_frames_allocating"] =
        static_cast<double>(steadyFramesAllocating) / steady;
    state.counters["level_s"] = n / 60.0;
}

void BM_RealLevelRenderedFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    // The same moment without a renderer: what the frame's simulation costs.
    double simulation = 0;
    {
        Game headless(state, width, height, false);
        if (!headless.ready()) return;
        const double t0 = ThreadSeconds();
        headless.engine().RunFrames(600);
        simulation = (ThreadSeconds() - t0) / 600;
    }
    Game game(state, width, height, true);
    if (!game.ready()) return;
    double prepare = 0, ui = 0;
    std::uint64_t allocations = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        const double t0 = ThreadSeconds();
        game.engine().Frame();
        state.SetIterationTime(ThreadSeconds() - t0);
        allocations += bench::AllocationCount() - before;
        const engine::RenderStats& st = game.renderer()->stats();
        prepare += st.prepareSeconds;
        ui += st.uiSeconds;
        drawCalls = std::max(drawCalls, st.drawCalls + st.uiDrawCalls);
    }
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["draw_calls_max"] = drawCalls;
    state.counters["sim_us"] = simulation * 1e6;
    state.counters["prepare_us"] = prepare / n * 1e6;
    state.counters["ui_us"] = ui / n * 1e6;
    state.counters["our_us"] = (simulation + (prepare + ui) / n) * 1e6;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / n;
}

// What a run of a program held at its peak, in KiB.
struct Peak {
    long total = -1;  // peak resident memory, exact (GNU time reads it)
    // At the sampled moment of highest residence: private data (heap, and the buffers and
    // textures a CPU GL driver keeps in main memory) and mapped files (the code of the
    // program, its libraries and the driver). They add up to about the total.
    long data = -1, files = -1;
};

// A field of /proc/PID/status in KiB, or -1.
long StatusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == field + ":") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

// The program GNU time started: the only child of its process.
pid_t ChildOf(pid_t pid) {
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                           "/children");
    pid_t child = 0;
    return children >> child ? child : 0;
}

// Runs a program to its end; answers its peak memory, total -1 when it failed. GNU time
// reads the total: a child spawned straight from this process would report this process's
// own peak, which it inherits until it starts the program. The split is sampled every
// 20 ms from /proc while it runs.
Peak PeakOf(std::vector<std::string> args) {
    const fs::path report = BenchFolder("peak") += ".txt";
    args.insert(args.begin(), {"/usr/bin/time", "-f", "%M", "-o", report.string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Peak peak;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return peak;
    int status = 0;
    long highest = -1;
    pid_t program = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return peak;
        if (program == 0) program = ChildOf(pid);
        if (program != 0) {
            const long rss = StatusKiB(program, "VmRSS");
            if (rss > highest) {
                const long anon = StatusKiB(program, "RssAnon"),
                           file = StatusKiB(program, "RssFile"),
                           shmem = StatusKiB(program, "RssShmem");
                if (anon >= 0 && file >= 0) {
                    highest = rss;
                    peak.data = anon + std::max(shmem, 0L);
                    peak.files = file;
                }
            }
        }
        ::usleep(20'000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return peak;
    std::ifstream(report) >> peak.total;
    std::error_code ec;
    fs::remove(report, ec);
    return peak;
}

long PeakKiB(std::vector<std::string> args) { return PeakOf(std::move(args)).total; }

// The median of the runs' figures (the driver's threads make each run's peak vary by a few
// MiB), -1 when any run failed.
Peak Median(std::vector<Peak> runs) {
    Peak m;
    auto middle = [&runs](long Peak::*field) {
        std::vector<long> v;
        for (const Peak& r : runs) v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return v.empty() || v.front() < 0 ? -1L : v[v.size() / 2];
    };
    m.total = middle(&Peak::total);
    m.data = middle(&Peak::data);
    m.files = middle(&Peak::files);
    return m;
}

// The game's arguments for `frames` frames (start-up, then the level), `extra` after them.
std::vector<std::string> GameRun(const fs::path& dir, int frames, std::vector<std::string> extra) {
    fs::create_directories(dir);
    std::ofstream(dir / "input.txt") << LevelScript(frames);
    std::vector<std::string> args = {SPLOTCHLY_BINARY,
                                     "--seed",
                                     "3",
                                     "--frames",
                                     std::to_string(frames),
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--log",
                                     (dir / "log.txt").string(),
                                     "--input",
                                     (dir / "input.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

void BM_PeakMemoryHeadless(benchmark::State& state) {
    const fs::path dir = BenchFolder("memory");
    long peak = -1;
    // A minute of the level.
    for (auto _ : state) peak = PeakKiB(GameRun(dir, 3720, {"--headless"}));
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (peak < 0) state.SkipWithError("the game did not run to its end (or no /usr/bin/time)");
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

// The game in a window against a bare window with a GL context on the same driver, and
// against the fair floor: that bare window having compiled our shader programs and drawn
// with each once (the driver keeps the code it generates for them). A real window where a
// display is set (as under xvfb-run), else SDL's offscreen window. Each is run
// `state.range(0)` times and the medians are set against each other.
void BM_PeakMemoryWindowedAboveBareWindow(benchmark::State& state) {
    const bool display = std::getenv("DISPLAY") != nullptr;
    const fs::path dir = BenchFolder("window");
    Peak game, bare, floor;
    // Twenty seconds of the level: rendering on the CPU driver is slow, and memory has long
    // stopped growing by then.
    constexpr int kFrames = 1320;
    for (auto _ : state) {
        std::vector<Peak> games, bares, floors;
        for (int64_t i = 0; i < state.range(0); ++i) {
            games.push_back(PeakOf(
                display ? GameRun(dir, kFrames, {"--size", "540x960"})
                        : GameRun(dir, kFrames, {"--screenshot", (dir / "shot.png").string()})));
            bares.push_back(PeakOf(
                {BARE_GL_WINDOW, display ? "window" : "offscreen", std::to_string(kFrames)}));
            floors.push_back(PeakOf({BARE_GL_WINDOW, display ? "window" : "offscreen",
                                     std::to_string(kFrames), "shaders"}));
        }
        game = Median(games);
        bare = Median(bares);
        floor = Median(floors);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (game.total < 0 || bare.total < 0 || floor.total < 0)
        state.SkipWithError("the game or the bare window did not run");
    state.SetLabel(display ? "window" : "offscreen");
    auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    state.counters["game_MiB"] = mib(game.total);
    state.counters["bare_MiB"] = mib(bare.total);
    state.counters["above_bare_MiB"] = mib(game.total - bare.total);
    state.counters["game_data_MiB"] = mib(game.data);
    state.counters["game_files_MiB"] = mib(game.files);
    state.counters["bare_data_MiB"] = mib(bare.data);
    state.counters["bare_files_MiB"] = mib(bare.files);
    state.counters["above_bare_data_MiB"] = mib(game.data - bare.data);
    state.counters["above_bare_files_MiB"] = mib(game.files - bare.files);
    state.counters["floor_MiB"] = mib(floor.total);
    state.counters["above_floor_MiB"] = mib(game.total - floor.total);
    state.counters["above_floor_data_MiB"] = mib(game.data - floor.data);
    state.counters["above_floor_files_MiB"] = mib(game.files - floor.files);
}

}  // namespace

BENCHMARK(BM_RealLevelHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealLevelRenderedFrame)
    ->Args({540, 960})
    ->Args({1280, 720})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeakMemoryHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryWindowedAboveBareWindow)
    ->Arg(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
