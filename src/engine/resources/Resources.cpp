/*
 * Reads text files from the asset folder into strings. LoadText asks AssetDir for the folder on
 * each call, refuses a path that could lead out of it, then tries the name as given and with
 * ".txt". Failures are logged and return an empty string, so a caller cannot tell them from an
 * empty file. The override folder is the only state kept between calls.
 */
#include "engine/resources/Resources.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

namespace {

// A relative path that stays inside the folder it is joined to.
bool StaysInside(std::string_view text, const std::filesystem::path& path) {
    // A NUL would cut the name short once it reaches the system as a C string, so a different file
    // would be opened than the one checked.
    if (text.empty() || text.find('\0') != std::string_view::npos) return false;
    // Joining with `/` drops the left side when the right one is absolute: "assets" / "/tmp/x" is
    // "/tmp/x".
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole components: "a..b" passes, while "a/../b" is refused even though it would end
    // up inside.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

// The path as it may be written to the log: control characters shown as '?'.
std::string Printable(std::string_view text) {
    std::string out(text);
    // Without the cast, UTF-8 bytes from 0x80 up are negative where char is signed, and would turn
    // into '?' too.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

bool IsFile(const std::filesystem::path& path) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::filesystem::path& Resources::overrideDir() {
    static std::filesystem::path dir;
    return dir;
}

void Resources::SetAssetDir(std::filesystem::path dir) { overrideDir() = std::move(dir); }

std::filesystem::path Resources::AssetDir() {
    if (!overrideDir().empty()) return overrideDir();
    if (const char* env = std::getenv("SPLOTCHLY_ASSETS"); env != nullptr && *env != '\0')
        return env;
    return SPLOTCHLY_ASSET_DIR;
}

std::string Resources::LoadText(std::string_view path) {
    const std::filesystem::path dir = AssetDir();
    const std::filesystem::path relative(path);
    if (!StaysInside(path, relative)) {
        Debug::LogError("Text resource path '" + Printable(path) +
                        "' is not inside the asset folder; give a path relative to '" +
                        dir.string() + "' without '..'.");
        return {};
    }
    std::filesystem::path file = dir / relative;
    // The exact name wins. `+=` extends the last component, so "names" becomes "names.txt"; "v1.2"
    // already counts as having an extension and is not retried.
    if (!IsFile(file) && !relative.has_extension()) file += ".txt";
    if (!IsFile(file)) {
        Debug::LogError(
            "Text resource '" + std::string(path) + "' not found in '" + dir.string() +
            "'. Check the name, or point SPLOTCHLY_ASSETS at the game's assets folder.");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Text resource '" + std::string(path) + "' could not be opened at '" +
                        file.string() + "': " + std::strerror(errno) +
                        ". Check the file's permissions.");
        return {};
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace engine
