/*
 * Works out the model name once, in the constructor, from two DMI files or else from uname, and
 * passes the keep-awake switch on to SDL.
 */
#include "engine/platform/desktop/DesktopDevice.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace engine::desktop {
namespace {

// A file that cannot be opened leaves the line empty, so callers treat a missing file and a blank
// one alike.
std::string ReadLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
        line.pop_back();
    return line;
}

std::string UnameModel() {
    utsname u{};
    if (uname(&u) != 0) return "Unknown";
    // Gives, for example, "Linux x86_64".
    return std::string(u.sysname) + " " + u.machine;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string dmiDirectory) {
    model_ = ModelFromDmi(dmiDirectory);
    if (model_.empty()) model_ = UnameModel();
}

std::string DesktopDevice::ModelFromDmi(const std::string& directory) {
    const std::string vendor = ReadLine(directory + "/sys_vendor");
    const std::string product = ReadLine(directory + "/product_name");
    // With only one of the two names present it is returned alone, without a stray space; with
    // neither, the result is empty and the constructor falls back to uname.
    if (vendor.empty()) return product;
    if (product.empty()) return vendor;
    return vendor + " " + product;
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    // SDL inhibits the screen saver through the session (X11/Wayland, D-Bus) while disabled.
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine::desktop
