#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace engine::desktop {

// Both analytics services as one local sink: "analytics.jsonl" in the data folder, one JSON
// object per line, with no identifier of the player or the machine; nothing leaves the
// computer. The file is rotated to "analytics.jsonl.1" when a line would take it past
// `maxBytes`. The app-event service becomes ready on the frame after it is asked to
// initialise, as a real SDK would, so callers cannot assume it is ready at once.
class DesktopAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    explicit DesktopAnalytics(std::filesystem::path directory,
                              std::uintmax_t maxBytes = kDefaultMaxBytes);

    void StartGameAnalytics() override;
    bool appEventsInitialized() const override { return initialized_; }
    void InitializeAppEvents(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(const AppEvent& event) override;
    std::string appEventsApiVersion() const override { return "local-analytics 1"; }

    // Completes a pending initialisation (the services module calls it each frame).
    void Step();
    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<std::function<void()>> waiting_;
    bool warned_ = false;
};

}  // namespace engine::desktop
