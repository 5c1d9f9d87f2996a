#include "support/GraphicsDrivers.h"

#include <dlfcn.h>

#include <fstream>
#include <string>

namespace testing_support {

void PinGraphicsDrivers() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find("/dri/") == std::string::npos && path.find("libLLVM") == std::string::npos &&
            path.find("mesa") == std::string::npos && path.find("libglapi") == std::string::npos &&
            path.find("libgallium") == std::string::npos)
            continue;
        // Adds a reference that is never dropped; RTLD_NOLOAD opens only what is loaded.
        dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace testing_support

// The sanitizer's tracking of dynamic thread-local storage goes wrong with the GL stack's
// libraries (its leak tracer then crashes at exit, depending on memory layout); leak checks
// work without that tracking, so it is switched off for the test binary.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Leaks inside the system's GL stack are not ours to fix; everything else still fails.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n";
}
