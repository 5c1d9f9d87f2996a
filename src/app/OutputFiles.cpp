#include "app/OutputFiles.h"

#include <system_error>

#include "engine/input/InputRecorder.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The path with links followed and "..", "." and repeated separators gone, for comparing
// paths that may not exist yet.
fs::path Plain(const fs::path& path) {
    std::error_code ec;
    fs::path plain = fs::weakly_canonical(engine::InputRecorder::Target(path), ec);
    return ec ? fs::absolute(path, ec).lexically_normal() : plain;
}

bool Same(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec)) return true;
    return Plain(a) == Plain(b);
}

bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = Plain(path).lexically_relative(Plain(folder));
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::string OutputFiles::Clash(const fs::path& output, std::span<const Named> files,
                               const fs::path& dataDir, const fs::path& assets) {
    // A device or a pipe (/dev/null for output not wanted) holds nothing to lose.
    std::error_code ec;
    const auto status = fs::status(output, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) return {};
    for (const Named& file : files)
        if (!file.path.empty() && Same(output, file.path)) return "it is " + std::string(file.what);
    if (Inside(output, dataDir / "logs")) return "it is in the game's log folder";
    const fs::path plain = Plain(output);
    if (plain.parent_path() == Plain(dataDir)) {
        const std::string name = plain.filename().string();
        if (name.rfind("preferences.db", 0) == 0) return "it is part of the saved game";
        if (name == "splotchly.lock") return "it is the data folder's lock";
    }
    if (!assets.empty() && Inside(output, assets)) return "it is one of the game's own files";
    return {};
}

}  // namespace app
