// The preference store opening a damaged file: the input is a database file and its journal
// (a 4-byte little-endian length of the file, the file, then the journal). Whatever they hold,
// the store opens; a file it cannot read is moved aside unchanged; and a store that says it is
// persistent saves and reads back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/log/Debug.h"
#include "engine/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One folder for the whole run, emptied before each input; in memory where the system has it.
const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path root =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (root / "splotchly-fuzz-store-XXXXXX").string();
        FUZZ_CHECK(mkdtemp(name.data()) != nullptr);
        engine::Debug::UseNoSink();
        std::atexit([] { fs::remove_all(Folder()); });
        return fs::path(name);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    std::uint32_t fileSize = 0;
    std::memcpy(&fileSize, data, 4);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 4, size - 4);
    const std::string_view file = rest.substr(0, fileSize);
    const std::string_view journal = rest.substr(file.size());

    const fs::path& dir = Folder();
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    const fs::path db = dir / "preferences.db";
    Write(db, file);
    if (!journal.empty()) Write(dir / "preferences.db-wal", journal);

    bool persistent = false;
    {
        engine::PreferenceStore store({.directory = dir});
        persistent = store.IsPersistent();
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".bad-") != std::string::npos && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                FUZZ_CHECK(Read(entry.path()) == file);
        }
        (void)store.GetString("gameData");
        (void)store.Count();
        store.SetInt("fuzz", 7);
        store.SetString("name", std::string(rest.substr(0, 64)));
        FUZZ_CHECK(store.Save() == persistent);
    }
    if (persistent) {
        engine::PreferenceStore again({.directory = dir});
        FUZZ_CHECK(again.GetInt("fuzz") == 7);
        FUZZ_CHECK(again.GetString("name") == rest.substr(0, 64));
    }
    return 0;
}
