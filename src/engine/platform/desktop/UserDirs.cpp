/*
 * Looks for the pictures folder in the environment first and in the user's user-dirs.dirs file
 * second. Both candidates pass through the same check, which turns anything but an existing
 * absolute directory into an empty path, so a stale setting falls through instead of reaching the
 * caller.
 */
#include "engine/platform/desktop/UserDirs.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace engine::desktop {

namespace {

namespace fs = std::filesystem;

fs::path Existing(const fs::path& p) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code ec;
    return !p.empty() && p.is_absolute() && fs::is_directory(p, ec) ? p : fs::path();
}

std::string Home() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

fs::path ConfigHome() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
        return xdg;
    return fs::path(Home()) / ".config";
}

// The value of `XDG_PICTURES_DIR="$HOME/Pictures"` in user-dirs.dirs, with $HOME expanded.
fs::path FromUserDirsFile() {
    std::ifstream in(ConfigHome() / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        // Matches only at the very start of a line, so commented-out entries are skipped.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Drops the five characters of $HOME and keeps the slash: with HOME=/home/me,
        // $HOME/Pictures becomes /home/me/Pictures.
        if (value.rfind("$HOME", 0) == 0) value = Home() + value.substr(5);
        return value;
    }
    return {};
}

}  // namespace

fs::path UserDirs::Pictures() {
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env != nullptr && *env != '\0')
        if (fs::path p = Existing(env); !p.empty()) return p;
    return Existing(FromUserDirsFile());
}

}  // namespace engine::desktop
