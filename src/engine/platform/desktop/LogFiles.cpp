#include "engine/platform/desktop/LogFiles.h"

#include <system_error>

namespace engine::desktop {

namespace fs = std::filesystem;

fs::path LogFiles::Rotate(const fs::path& folder, const std::string& name, int keep,
                          std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        error = "cannot make the log folder " + folder.string() + ": " +
                (ec ? ec.message() : "not a folder");
        return {};
    }
    auto numbered = [&](int k) {
        return folder / (k == 0 ? name + ".log" : name + "." + std::to_string(k) + ".log");
    };
    if (keep < 1) keep = 1;
    fs::remove(numbered(keep - 1), ec);
    // A failed shift is not worth stopping for: this run's log then replaces the previous one.
    for (int k = keep - 2; k >= 0; --k)
        if (fs::exists(numbered(k), ec)) fs::rename(numbered(k), numbered(k + 1), ec);
    return numbered(0);
}

}  // namespace engine::desktop
