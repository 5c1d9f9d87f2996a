#include "engine/render/PngWriter.h"

#include <fcntl.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    const std::vector<std::uint8_t> bytes = Encode(image);
    if (bytes.empty()) return false;
    // The picture is written whole beside its name and renamed into place, every write and
    // the close checked: a full disk leaves no cut-off picture behind, only the error.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        Debug::LogError("png: cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    std::size_t done = 0;
    int failure = 0;
    while (done < bytes.size() && failure == 0) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            failure = errno;
        else if (n == 0)
            failure = EIO;
    }
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temporary.c_str());
        Debug::LogError("png: cannot write " + path + ": " + std::strerror(failure));
        return false;
    }
    return true;
}

}  // namespace engine
