/*
 * Turns RGBA8 images into PNG data through stb_image_write, either in memory or straight to a
 * file. Both paths first check that the pixel buffer covers the stated size, then give the encoder
 * the address of the last stored row and a negative stride. Failures are logged and come back as
 * an empty vector or false.
 */
#include "engine/render/PngWriter.h"

#include <stb_image_write.h>

#include <vector>

#include "engine/log/Debug.h"

namespace engine {
namespace {

bool Drawable(const Texture& image) {
    // A negative width wraps to a huge value here, but the sign tests run before it is compared.
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() >= rowBytes * static_cast<std::size_t>(image.height);
}

// PNG rows run top-down and the image's bottom-up: the encoder starts at the last row and
// steps back, so no flipped copy of the image is made.
const unsigned char* TopRow(const Texture& image) {
    return image.rgba.data() +
           static_cast<std::size_t>(image.width) * 4 * static_cast<std::size_t>(image.height - 1);
}

// For a 3 x 2 image TopRow is byte 12 and the step is -12, so the second row is read from byte 0.
int StepDown(const Texture& image) { return -image.width * 4; }

}  // namespace

std::vector<std::uint8_t> PngWriter::Encode(const Texture& image) {
    std::vector<std::uint8_t> out;
    if (!Drawable(image)) {
        Debug::LogError("png: nothing to encode (empty image)");
        return out;
    }
    // Captures nothing, so it converts to the plain function pointer stb expects; the vector
    // arrives through the context argument instead.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data),
                      static_cast<std::uint8_t*>(data) + size);
    };
    if (stbi_write_png_to_func(append, &out, image.width, image.height, 4, TopRow(image),
                               StepDown(image)) == 0) {
        Debug::LogError("png: the image could not be encoded");
        out.clear();
    }
    return out;
}

bool PngWriter::Write(const std::string& path, const Texture& image) {
    if (!Drawable(image)) {
        Debug::LogError("png: nothing to write to " + path + " (empty image)");
        return false;
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, TopRow(image),
                       StepDown(image)) == 0) {
        Debug::LogError("png: cannot write " + path +
                        " (check that the folder exists and is writable)");
        return false;
    }
    return true;
}

}  // namespace engine
