/*
 * Turns analytics calls into JSON lines in a local file: a call builds an object with Line,
 * serialises it and hands the text to Append, which opens the file anew for that one write.
 * App-event initialisation takes two stages: InitializeAppEvents queues the callback and marks the
 * request pending, and a later Step marks the service ready and runs what was queued. ActivateApp
 * and LogAppEvent write whether or not that has happened.
 */
#include "engine/platform/desktop/DesktopAnalytics.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine::desktop {
namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

nlohmann::json Line(std::string_view service, std::string_view event) {
    return {{"time", UtcNow()}, {"service", service}, {"event", event}};
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path directory, std::uintmax_t maxBytes)
    : file_(std::move(directory) / "analytics.jsonl"), maxBytes_(maxBytes) {}

void DesktopAnalytics::StartGameAnalytics() { Append(Line("game-analytics", "initialize").dump()); }

void DesktopAnalytics::InitializeAppEvents(std::function<void()> onInitialized) {
    if (onInitialized) waiting_.push_back(std::move(onInitialized));
    if (initializing_ || initialized_) return;
    initializing_ = true;
    Append(Line("app-events", "initialize").dump());
}

void DesktopAnalytics::Step() {
    if (!initializing_) return;
    initializing_ = false;
    initialized_ = true;
    // The callbacks run from a local list, so one that calls InitializeAppEvents cannot change the
    // vector being walked. Both flags are set before this, so callbacks already see the service as
    // initialised.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting) done();
}

void DesktopAnalytics::ActivateApp() { Append(Line("app-events", "activate_app").dump()); }

void DesktopAnalytics::LogAppEvent(const AppEvent& event) {
    nlohmann::json line = Line("app-events", "app_event");
    line["name"] = event.name;
    if (event.valueToSum) line["valueToSum"] = *event.valueToSum;
    line["parameters"] = event.parameters;
    // Replace, not throw, on bytes that are not UTF-8: an event is never worth a crash.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DesktopAnalytics::Append(const std::string& line) {
    std::error_code ec;
    // The error is not checked here: file_size resets `ec`, and a folder that could not be made
    // shows up as a failed open below.
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // The extra 1 is the newline. With a limit of 100, a 60-byte file takes a 39-byte line (100)
    // but is rotated before a 40-byte one (101). A missing file sets `ec` and skips rotation.
    if (!ec && size + line.size() + 1 > maxBytes_) {
        std::filesystem::path old = file_;
        old += ".1";
        std::filesystem::rename(file_, old, ec);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out && !warned_) {
        warned_ = true;
        Debug::LogWarning("analytics not recorded: cannot write " + file_.string());
    }
}

}  // namespace engine::desktop
