#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "engine/platform/desktop/ProcessRunner.h"

namespace engine::desktop {

// Opens links with xdg-open (the desktop's choice of browser or mail program), started from an
// argument vector and reaped when it ends; a failing opener is logged, never taken for success.
// (SDL_OpenURL is not used: it answers success even when no opener exists.)
class DesktopUrls final : public UrlOpener {
public:
    explicit DesktopUrls(std::shared_ptr<ProcessRunner> runner);
    // False, with the reason logged, for a refused link or an opener that cannot start.
    bool OpenUrl(std::string_view url) override;
    // Reaps openers that ended; logs each that failed (the services module calls it per frame).
    void Poll();
    // Openers started and not yet reaped.
    std::size_t pending() const { return pending_.size(); }

private:
    std::shared_ptr<ProcessRunner> runner_;
    std::vector<std::pair<long, std::string>> pending_;
};

}  // namespace engine::desktop
