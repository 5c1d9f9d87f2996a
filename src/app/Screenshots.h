#pragma once

#include <filesystem>

#include "core/data/WallClock.h"

namespace app {

// Where the screenshot key saves its pictures.
class Screenshots {
public:
    // The desktop's pictures folder, else `screenshots/` in the data folder.
    static std::filesystem::path Folder(const std::filesystem::path& dataDir);
    // A file name in `folder` for a picture taken at `when` that no file has yet:
    // splotchly-20261224-153000.png, then …-2.png and so on within the same second.
    static std::filesystem::path NextFile(const std::filesystem::path& folder, LocalDateTime when);
};

}  // namespace app
