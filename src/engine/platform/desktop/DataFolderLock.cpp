/*
 * Opens the lock file and tries once for an exclusive flock, telling a folder in use from one that
 * cannot be locked. The descriptor passes to the returned object, whose lifetime is the lock's.
 */
#include "engine/platform/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::desktop {

std::filesystem::path DataFolderLock::FileIn(const std::filesystem::path& folder) {
    return folder / "splotchly.lock";
}

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder,
                                                     Outcome& outcome, std::string& why) {
    std::error_code ec;
    // A failure here is not checked, because the open below then fails and reports it.
    std::filesystem::create_directories(folder, ec);
    // Close-on-exec: a browser or notifier started by the game must not keep the folder.
    const int fd = ::open(FileIn(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        outcome = Outcome::Unlockable;
        why = "cannot lock " + FileIn(folder).string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int taken = 0;
    do taken = ::flock(fd, LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    if (taken != 0) {
        // The close may overwrite errno, which decides the outcome below.
        const int error = errno;
        ::close(fd);
        outcome = error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unlockable;
        why = error == EWOULDBLOCK
                  ? "another copy of the game is using " + folder.string()
                  : "cannot lock " + FileIn(folder).string() + ": " + std::strerror(error);
        return nullptr;
    }
    outcome = Outcome::Held;
    return std::make_unique<DataFolderLock>(fd);
}

// Closing lets the lock go. The file stays, since removing it could let two runs lock different
// files under one name.
DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace engine::desktop
