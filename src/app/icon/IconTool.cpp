// Writes the desktop icons into a folder at build time: splotchly.svg and
// splotchly-<size>.png for each size given after the folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/icon/AppIcon.h"
#include "engine/render/PngWriter.h"

// Exits with 2 for a missing folder argument or a bad size, 1 when a file cannot be written and 0
// otherwise. Sizes are handled in order, so files written before a failing one stay in the folder.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: splotchly_icon OUTPUT_DIR [SIZE...]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    // The error_code overload reports failure without throwing; a folder that could not be made
    // shows up when the SVG stream fails to open.
    std::filesystem::create_directories(out, ec);
    std::ofstream svg(out / "splotchly.svg", std::ios::binary);
    svg << app::AppIcon::Svg();
    if (!svg) {
        std::fprintf(stderr, "splotchly_icon: cannot write %s\n", (out / "splotchly.svg").c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for text that does not start with a number, so "abc" is refused by the
        // lower bound.
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "splotchly_icon: size %s is not between 16 and 1024\n", argv[i]);
            return 2;
        }
        const auto file = out / ("splotchly-" + std::to_string(size) + ".png");
        if (!engine::PngWriter::Write(file.string(), app::AppIcon::Render(size))) return 1;
    }
    return 0;
}
