#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Notifications.h"
#include "engine/platform/desktop/ProcessRunner.h"
#include "engine/render/Texture.h"

namespace engine::desktop {

// Local notifications that outlive the game: each is a transient timer of the user's service
// manager (systemd-run --user) that runs notify-send when it fires. Cancelling stops the
// game's pending timers. Shown notifications belong to the desktop's notification server,
// which has no call to withdraw another program's notifications, so ClearShown does nothing.
class DesktopNotifications final : public Notifications {
public:
    struct Def {
        std::shared_ptr<ProcessRunner> runner{};
        // Where the icons are written as PNG files (the data folder's "icons").
        std::filesystem::path iconDirectory{};
        // Icon pictures by the names notifications use.
        std::map<std::string, Texture> icons{};
        // Finds a program on PATH (an absolute path, or nothing).
        std::function<std::optional<std::string>(const std::string&)> findProgram{};
        // Why there is no user service manager to talk to, or nothing when there is one.
        std::function<std::optional<std::string>()> missingUserBus{};
        // Milliseconds since the epoch, to name the timers.
        std::function<long long()> nowMs{};
    };
    explicit DesktopNotifications(Def def);

    bool Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void ClearShown() override {}

    // Timers are named "<kUnitPrefix><time>"; cancelling stops every one of them.
    static constexpr const char* kUnitPrefix = "splotchly-reminder-";
    // The real PATH lookup.
    static std::optional<std::string> FindOnPath(const std::string& program);
    // The real check: a user bus under $XDG_RUNTIME_DIR or a session bus address.
    static std::optional<std::string> MissingUserBus();

private:
    std::optional<std::string> IconPath(const std::string& name);
    // Logs why a reminder was not scheduled, unless that reason was told already.
    void NotScheduled(const std::string& why);
    Def def_;
    std::string toldWhy_;
};

}  // namespace engine::desktop
