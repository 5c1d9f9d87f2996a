#pragma once

#include <filesystem>

namespace engine::desktop {

// The desktop's named user folders (the XDG user-dirs).
class UserDirs {
public:
    // The pictures folder: $XDG_PICTURES_DIR, else the one named in user-dirs.dirs under the
    // config folder; empty when neither names an existing folder.
    static std::filesystem::path Pictures();
};

}  // namespace engine::desktop
