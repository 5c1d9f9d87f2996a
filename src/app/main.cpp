#include <cstdio>
#include <string_view>

#include "engine/log/Debug.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::printf("splotchly %s\n", SPLOTCHLY_VERSION);
            return 0;
        }
    }
    engine::Debug::Log("splotchly starting");
    return 0;
}
