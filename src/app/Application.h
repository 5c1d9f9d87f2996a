#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameTimes.h"
#include "app/RunDef.h"
#include "app/Toast.h"

namespace engine {
class Engine;
class PreferenceStore;
class ServiceRequestLog;
namespace desktop {
class DataFolderLock;
}
}  // namespace engine

namespace app {

// The program from start-up to exit, one frame at a time, so that a loop of our own (the
// desktop's `while (app.Frame())`) and one that calls us back (the browser's animation frames)
// drive the same code.
class Application {
public:
    explicit Application(RunDef run);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Sets the run up; false when it cannot start (one line on stderr says why), with the
    // process's exit code in exitCode().
    bool Start();
    // Runs one frame; false once the run is over (a quit, or its number of frames played).
    bool Frame();
    // Ends the run: remembers the window, shuts the engine down; answers the exit code.
    int Stop();
    int exitCode() const { return exitCode_; }

private:
    // Why an output the run was asked for (--record, --screenshot, --services-log) would
    // overwrite a file the run reads or keeps, or another output; "" when none would.
    std::string CheckOutputs(const std::filesystem::path& assets) const;

    RunDef run_;
    // Held for the whole run and let go after everything else, the store included.
    std::unique_ptr<engine::desktop::DataFolderLock> folderLock_;
    // Made before the engine, the store closes after it, so what the game writes while
    // quitting is saved.
    std::shared_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<engine::Engine> engine_;
    // The services log, when the run keeps one (--services-log), checked at the end.
    std::shared_ptr<engine::ServiceRequestLog> servicesLog_;
    Toast toast_;
    FrameTimes frameTimes_;
    // CPU clocks and the wall clock when the last frame ended, in seconds.
    struct Clocks {
        double wall = 0, thread = 0, process = 0;
    };
    Clocks lastFrameEnd_;
    long long frame_ = 0;
    bool shotWritten_ = false;
    bool seriesDone_ = false;
    bool started_ = false;
    int exitCode_ = 0;

    // Adds the frame just played to the frame-time overlay; F3 shows or hides it.
    void MeasureFrame();
};

// Runs the program with parsed options; returns the process exit code.
int RunApplication(const Options& options);

}  // namespace app
