#pragma once

#include <filesystem>
#include <string>

namespace engine::desktop {

// The log files of the last few runs in one folder: this run writes `<name>.log`, the run
// before it is `<name>.1.log`, and so on up to `<name>.<keep - 1>.log`; older ones are deleted.
class LogFiles {
public:
    // Shifts the older files up by one (dropping the oldest) and returns the path for this
    // run's log; empty, with `error` saying why, when the folder cannot be made.
    static std::filesystem::path Rotate(const std::filesystem::path& folder,
                                        const std::string& name, int keep, std::string& error);
};

}  // namespace engine::desktop
