#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Finds the folder where an application keeps its saved data.
class DataDirectory {
public:
    // `overrideDir` when given (the --data-dir option), else $XDG_DATA_HOME/<appName>, else
    // ~/.local/share/<appName>; a relative $XDG_DATA_HOME is ignored, as the XDG rules say.
    static std::filesystem::path Resolve(std::string_view appName,
                                         std::string_view overrideDir = {});
};

}  // namespace engine
