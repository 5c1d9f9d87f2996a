// Where the browser finds a font's file: the page's file system holds the one face the game
// ships with (DejaVu Sans, preloaded at /fonts), since a page cannot read the system's fonts.
#include <filesystem>
#include <string>

#include "engine/text/Font.h"

namespace engine {

std::string Font::FindFontFile(std::string_view family) {
    constexpr const char* kShipped = "/fonts/DejaVuSans.ttf";
    std::error_code ec;
    if ((family == "DejaVu Sans" || family == "sans-serif") &&
        std::filesystem::is_regular_file(kShipped, ec))
        return kShipped;
    return {};
}

}  // namespace engine
