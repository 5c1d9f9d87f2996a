/*
 * Hands each reminder to the user's systemd as a one-shot timer that runs notify-send, so it can
 * appear after the game has quit. Schedule first checks for a user bus and for notify-send, then
 * builds the command and runs it. CancelAll finds the timers again by the unit name prefix that
 * Schedule gave them, so no list of pending reminders is kept. The process runner, program search,
 * bus check and clock all come from the definition and can be replaced.
 */
#include "engine/platform/desktop/DesktopNotifications.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "engine/log/Debug.h"
#include "engine/render/PngWriter.h"

namespace engine::desktop {
namespace {

// Whole seconds are written as such and the rest in milliseconds: 90000 gives "90s", 1500 gives
// "1500ms", and a negative delay gives "0s".
std::string Delay(std::int64_t ms) {
    if (ms < 0) ms = 0;
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + "s" : std::to_string(ms) + "ms";
}

}  // namespace

// Empty hooks are filled in here, so the other methods call them without a check.
DesktopNotifications::DesktopNotifications(Def def) : def_(std::move(def)) {
    if (!def_.runner) def_.runner = std::make_shared<PosixProcessRunner>();
    if (!def_.findProgram) def_.findProgram = FindOnPath;
    if (!def_.missingUserBus) def_.missingUserBus = MissingUserBus;
    if (!def_.nowMs)
        def_.nowMs = [] {
            // Wall-clock time keeps unit names apart from those of an earlier run, whose timers
            // may still be pending.
            return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count());
        };
}

std::optional<std::string> DesktopNotifications::FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry traditionally means the current directory; it is skipped here.
        if (dir.empty()) continue;
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// The result is the reason the bus is missing, so nullopt means that it was found. A bus address
// that is set but empty counts as unset, and the socket in the runtime folder is looked for
// instead.
std::optional<std::string> DesktopNotifications::MissingUserBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return std::nullopt;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0')
        return std::string("no user session (XDG_RUNTIME_DIR is not set)");
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec))
        return std::string("no user bus in ") + runtime;
    return std::nullopt;
}

std::optional<std::string> DesktopNotifications::IconPath(const std::string& name) {
    const auto icon = def_.icons.find(name);
    if (icon == def_.icons.end() || def_.iconDirectory.empty()) return std::nullopt;
    const std::filesystem::path file = def_.iconDirectory / (name + ".png");
    std::error_code ec;
    // The picture is written only when its file is missing; a file already there is used as it is.
    if (!std::filesystem::exists(file, ec)) {
        std::filesystem::create_directories(def_.iconDirectory, ec);
        if (!PngWriter::Write(file.string(), icon->second)) return std::nullopt;
    }
    return file.string();
}

bool DesktopNotifications::Schedule(const LocalNotification& n) {
    if (const auto why = def_.missingUserBus()) {
        NotScheduled(*why);
        return false;
    }
    const auto notifySend = def_.findProgram("notify-send");
    if (!notifySend) {
        NotScheduled("notify-send is missing (install libnotify-bin)");
        return false;
    }
    // The time in the unit name tells reminders apart, while the prefix lets CancelAll match them
    // together. Without AccuracySec systemd may fire a timer up to a minute late. The options up
    // to the notify-send path belong to systemd-run, and those after it to notify-send.
    std::vector<std::string> argv = {
        "systemd-run",
        "--user",
        "--quiet",
        "--collect",
        "--unit=" + std::string(kUnitPrefix) + std::to_string(def_.nowMs()),
        "--description=" + n.title + " reminder",
        "--on-active=" + Delay(n.delayMs),
        "--timer-property=AccuracySec=1s",
        *notifySend,
        "--app-name=" + n.title};
    // A reminder without a usable icon is still scheduled.
    if (const auto icon = IconPath(n.bigIcon)) argv.push_back("--icon=" + *icon);
    // Past "--" a title or message that starts with "-" stays text.
    argv.insert(argv.end(), {"--", n.title, n.message});
    const ProcessResult result = def_.runner->Run(argv);
    if (!result.ok()) {
        NotScheduled("systemd-run " +
                     (result.started ? "exited with " + std::to_string(result.exitCode)
                                     : std::string("did not start")) +
                     (result.error.empty() ? "" : ": " + result.error));
        return false;
    }
    Debug::Log("reminder scheduled in " + Delay(n.delayMs) + ": " + n.title);
    return true;
}

void DesktopNotifications::NotScheduled(const std::string& why) {
    // The machine will not change its mind within a run: the reason is told once, however
    // often the game asks (it asks at start and again at quit).
    if (why == toldWhy_) return;
    // Only the latest reason is remembered, so a different one is logged again.
    toldWhy_ = why;
    Debug::LogWarning("reminder not scheduled: " + why);
}

void DesktopNotifications::CancelAll() {
    if (def_.missingUserBus()) return;  // nothing can be pending without a service manager
    // The pattern is matched by systemctl itself against the loaded units, which covers timers
    // left by earlier runs.
    const ProcessResult result =
        def_.runner->Run({"systemctl", "--user", "stop", std::string(kUnitPrefix) + "*.timer"});
    if (!result.ok())
        Debug::LogWarning("pending reminders not cancelled: systemctl " +
                          (result.started ? "exited with " + std::to_string(result.exitCode)
                                          : std::string("did not start")) +
                          (result.error.empty() ? "" : ": " + result.error));
}

}  // namespace engine::desktop
