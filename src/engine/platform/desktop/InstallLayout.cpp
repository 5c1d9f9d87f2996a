#include "engine/platform/desktop/InstallLayout.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine::desktop {

namespace {

namespace fs = std::filesystem;

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// True when `inner` is `outer` or below it (both made absolute and free of "..").
bool IsInside(const fs::path& inner, const fs::path& outer) {
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec);
    if (ec) return false;
    const fs::path b = fs::weakly_canonical(outer, ec);
    if (ec) return false;
    auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return end == b.end();
}

}  // namespace

fs::path InstallLayout::ExecutablePath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

fs::path InstallLayout::InstalledAssets(const fs::path& executable) {
    // The bin folder to the data folder, as the build's install rules lay them out.
    return (executable.parent_path() / SPLOTCHLY_BIN_TO_ASSETS).lexically_normal();
}

fs::path InstallLayout::FindAssets(const fs::path& executable) {
    if (const char* env = std::getenv("SPLOTCHLY_ASSETS"); env != nullptr && *env != '\0')
        return env;
    if (executable.empty()) return {};
    if (const fs::path installed = InstalledAssets(executable); IsDirectory(installed))
        return installed;
    if (IsInside(executable, SPLOTCHLY_BUILD_TREE) && IsDirectory(SPLOTCHLY_SOURCE_ASSETS))
        return SPLOTCHLY_SOURCE_ASSETS;
    return {};
}

}  // namespace engine::desktop
