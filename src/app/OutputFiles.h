#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace app {

// The files a run is asked to write (--record, --screenshot, --services-log), checked against
// every file the run reads or keeps, so that a slip of the command line never overwrites the
// input script, the saved game, a log or the game's own files.
class OutputFiles {
public:
    // A file the run reads or writes, and what it is, for the message.
    struct Named {
        const char* what;
        std::filesystem::path path;
    };
    // Why writing `output` (followed through symbolic links) would overwrite one of `files`
    // (empty paths are skipped), the saved game, lock or logs in `dataDir`, or a file under
    // `assets`; "" when it would not, or when `output` is a device or a pipe (/dev/null).
    static std::string Clash(const std::filesystem::path& output, std::span<const Named> files,
                             const std::filesystem::path& dataDir,
                             const std::filesystem::path& assets);

    OutputFiles() = delete;
};

}  // namespace app
