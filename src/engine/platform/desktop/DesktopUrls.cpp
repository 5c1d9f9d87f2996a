/*
 * Hands permitted links to xdg-open as child processes and keeps each child's id with its link in
 * pending_ until Poll sees it end, so an opener that fails later can still be logged with the link
 * it was given.
 */
#include "engine/platform/desktop/DesktopUrls.h"

#include "engine/log/Debug.h"
#include "engine/platform/UrlPolicy.h"

namespace engine::desktop {

DesktopUrls::DesktopUrls(std::shared_ptr<ProcessRunner> runner) : runner_(std::move(runner)) {}

bool DesktopUrls::OpenUrl(std::string_view url) {
    if (!UrlPolicy::IsOpenable(url)) {
        Debug::LogWarning(UrlPolicy::RefusalLine(url));
        return false;
    }
    std::string error;
    const long id = runner_->Spawn({"xdg-open", std::string(url)}, error);
    if (id == 0) {
        Debug::LogError("URL not opened: " + error + " (install xdg-utils): " + std::string(url));
        return false;
    }
    pending_.emplace_back(id, std::string(url));
    return true;
}

void DesktopUrls::Poll() {
    // The index moves on only past openers still running; erasing slides the next entry into slot
    // i, which must then be looked at too.
    for (std::size_t i = 0; i < pending_.size();) {
        const auto result = runner_->Poll(pending_[i].first);
        if (!result) {
            ++i;
            continue;
        }
        if (!result->ok())
            Debug::LogError("URL not opened: xdg-open exited with " +
                            std::to_string(result->exitCode) + " for " + pending_[i].second);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace engine::desktop
