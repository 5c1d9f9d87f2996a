// Saves generation after generation into the preference store in the given folder and prints
// each generation once its save completed, until it is killed. The durability test runs it.
#include <cstdio>
#include <string>

#include "engine/log/Debug.h"
#include "engine/storage/PreferenceStore.h"
#include "support/StoreGeneration.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_writer DIR\n");
        return 2;
    }
    engine::Debug::UseStderr();
    engine::PreferenceStore store({.directory = argv[1]});
    std::string why;
    std::int32_t gen = test::StoreGeneration::Read(store, why);
    if (gen < 0) {
        std::fprintf(stderr, "store_writer: %s\n", why.c_str());
        return 3;
    }
    for (;;) {
        test::StoreGeneration::Write(store, ++gen);
        if (!store.Save()) return 4;
        std::printf("%d\n", gen);
        std::fflush(stdout);
    }
}
