#include "engine/storage/DataDirectory.h"

#include <cstdlib>

namespace engine {

std::filesystem::path DataDirectory::Resolve(std::string_view appName,
                                             std::string_view overrideDir) {
    namespace fs = std::filesystem;
    if (!overrideDir.empty()) return fs::path(overrideDir);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / appName;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return fs::path(home) / ".local" / "share" / appName;
    }
    // No home at all (a bare service account): keep the data beside the working folder.
    std::string hidden(1, '.');
    hidden.append(appName);
    return fs::path(hidden);
}

}  // namespace engine
