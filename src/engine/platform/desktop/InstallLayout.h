#pragma once

#include <filesystem>

namespace engine::desktop {

// Where a desktop build of the program finds its read-only files. An installed copy looks
// beside itself (`<prefix>/bin/splotchly` reads `<prefix>/share/splotchly/assets`), so the
// whole tree can be moved or staged anywhere; a program that runs inside the build tree it
// was built in reads the source tree's assets instead; nothing else ever does.
class InstallLayout {
public:
    // The running program's own file (through /proc/self/exe), or empty when unknown.
    static std::filesystem::path ExecutablePath();
    // The assets of the program at `executable`: $SPLOTCHLY_ASSETS when set, else the
    // installed folder beside it when that exists, else the source tree's for a program in
    // its build tree; empty when none applies.
    static std::filesystem::path FindAssets(const std::filesystem::path& executable);
    // Where FindAssets looks for an installed copy's assets.
    static std::filesystem::path InstalledAssets(const std::filesystem::path& executable);
};

}  // namespace engine::desktop
