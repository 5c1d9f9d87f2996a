#include "engine/render/PngWriter.h"

#include <stb_image_write.h>

#include <vector>

#include "engine/log/Debug.h"

namespace engine {

bool PngWriter::Write(const std::string& path, const Texture& image) {
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < rowBytes * static_cast<std::size_t>(image.height)) {
        Debug::LogError("png: nothing to write to " + path + " (empty image)");
        return false;
    }
    // PNG rows run top-down.
    std::vector<unsigned char> flipped(image.rgba.size());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(
            image.rgba.begin() +
                static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y)),
            rowBytes,
            flipped.begin() + static_cast<std::ptrdiff_t>(
                                  rowBytes * static_cast<std::size_t>(image.height - 1 - y)));
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, flipped.data(),
                       static_cast<int>(rowBytes)) == 0) {
        Debug::LogError("png: cannot write " + path +
                        " (check that the folder exists and is writable)");
        return false;
    }
    return true;
}

}  // namespace engine
