#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine::desktop {

// One running copy of the game per data folder: an advisory lock (flock) on a small file in
// the folder, held for the whole run and let go by the system when the process ends, however
// it ends. A second copy on the same folder would otherwise quit later than the first and
// write its older progress over the first one's.
class DataFolderLock {
public:
    enum class Outcome {
        Held,           // this run holds the folder
        HeldElsewhere,  // another running copy holds it
        Unlockable,     // the folder cannot be written (the store then keeps nothing either)
    };

    // Makes the folder when missing and takes its lock without waiting.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder,
                                                Outcome& outcome, std::string& why);
    // The lock's file in `folder`.
    static std::filesystem::path FileIn(const std::filesystem::path& folder);

    explicit DataFolderLock(int fd) : fd_(fd) {}
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_;
};

}  // namespace engine::desktop
