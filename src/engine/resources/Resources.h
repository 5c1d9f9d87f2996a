#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Read-only data files shipped with the game (facts, name lists), looked up by a path
// relative to the asset folder, such as "UserData/profileData".
class Resources {
public:
    // The whole text of the resource, bytes as stored (line ends untouched). A path without
    // an extension also finds the file with ".txt". A missing or unreadable resource, or a
    // path that leaves the asset folder, logs an error and gives the empty string.
    static std::string LoadText(std::string_view path);

    // The folder resources come from: the one given to SetAssetDir, else the environment
    // variable SPLOTCHLY_ASSETS, else the source tree's assets folder.
    static std::filesystem::path AssetDir();
    // Overrides the asset folder; an empty path restores the default.
    static void SetAssetDir(std::filesystem::path dir);

private:
    static std::filesystem::path& overrideDir();
};

}  // namespace engine
