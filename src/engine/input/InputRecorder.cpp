/*
 * Writes input events as script lines to a temporary file beside the target and renames it into
 * place once complete, so a failed recording leaves an earlier file at that path untouched. Open
 * creates the file and writes the header, Record collects lines in pending_, EndFrame writes them
 * out, and Finish, called directly or by the destructor, syncs, closes and renames. After a write
 * error file_ is null, which turns Record and EndFrame into no-ops.
 */
#include "engine/input/InputRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {

// Follows symbolic links, because rename would replace the link itself and not the file it points
// to. A relative link counts from its own directory: /a/rec to ../b/x gives /a/../b/x. The hop
// limit ends link cycles.
std::filesystem::path InputRecorder::Target(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    std::error_code ec;
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(target, ec); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& path,
                                                   std::string_view header, std::string& error) {
    const std::filesystem::path target = Target(path);
    std::error_code ec;
    // Only a regular file or a new name: opening a pipe would wait for a reader for ever.
    const auto status = std::filesystem::status(target, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = path.string() + ": cannot write the recording (not a regular file)";
        return nullptr;
    }
    // In the target's directory, since rename cannot cross file systems. mkstemp writes the name
    // it chose into this string.
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    // Not inherited by a process the game starts (a browser for a link).
    if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (file == nullptr) {
        error = path.string() + ": cannot write the recording (" + std::strerror(errno) + ")";
        if (fd >= 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
        }
        return nullptr;
    }
    auto recorder = std::make_unique<InputRecorder>(Opened{file, target, temporary});
    // Each header line becomes a comment: "a\nb" gives "# a" and "# b".
    while (!header.empty()) {
        const std::size_t eol = header.find('\n');
        recorder->pending_ += "# " + std::string(header.substr(0, eol)) + "\n";
        header = eol == std::string_view::npos ? std::string_view{} : header.substr(eol + 1);
    }
    // Written right away, so a file that cannot be written shows up here and not in the middle of
    // a game.
    recorder->EndFrame();
    if (!recorder->recording()) {
        error = path.string() + ": cannot write the recording";
        // Keeps the destructor from finishing, and reporting, a second time.
        recorder->finished_ = true;
        ::unlink(recorder->temporary_.c_str());
        return nullptr;
    }
    return recorder;
}

InputRecorder::InputRecorder(Opened opened)
    : file_(opened.file), path_(std::move(opened.path)), temporary_(std::move(opened.temporary)) {}

InputRecorder::~InputRecorder() {
    if (finished_) return;
    std::string error;
    if (!Finish(error)) Debug::LogError(error);
}

bool InputRecorder::Finish(std::string& error) {
    // A repeated call returns the first outcome and leaves `error` alone.
    if (finished_) return failure_.empty();
    finished_ = true;
    EndFrame();
    if (file_ != nullptr) {
        // Synced before the rename, so the final name does not come to stand for data still
        // unwritten. errno is saved because fclose may change it.
        const bool synced = ::fsync(::fileno(file_)) == 0;
        const int syncErrno = errno;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        if (!synced || !closed)
            failure_ = std::strerror(synced ? errno : syncErrno);
        else if (::rename(temporary_.c_str(), path_.c_str()) != 0)
            failure_ = std::string("cannot replace it: ") + std::strerror(errno);
        else
            return true;
    }
    ::unlink(temporary_.c_str());
    error = path_.string() + ": the recording was not written (" + failure_ + ")";
    return false;
}

void InputRecorder::Record(const ScriptedInput& event) {
    if (file_ == nullptr) return;
    if (event.kind != ScriptedInput::Kind::Text) {
        pending_ += InputScript::FormatLine(event) + "\n";
        return;
    }
    // A script line holds no line break: text that has some goes out as one line per piece.
    std::size_t start = 0;
    // "a\r\nb" gives the pieces "a", "" and "b"; empty ones are skipped.
    while (start <= event.text.size()) {
        const std::size_t end = event.text.find_first_of("\r\n", start);
        ScriptedInput piece = event;
        piece.text = event.text.substr(start, end == std::string::npos ? end : end - start);
        if (!piece.text.empty()) pending_ += InputScript::FormatLine(piece) + "\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Flushed once a frame, so a crash of the game loses at most the lines not yet handed over.
void InputRecorder::EndFrame() {
    if (file_ == nullptr || pending_.empty()) return;
    const bool written =
        std::fwrite(pending_.data(), 1, pending_.size(), file_) == pending_.size() &&
        std::fflush(file_) == 0;
    pending_.clear();
    if (!written) Stop(errno);
}

// failure_ is kept for Finish, which then removes the temporary file and reports the reason.
void InputRecorder::Stop(int errorNumber) {
    failure_ = std::strerror(errorNumber);
    Debug::LogError("input recording stopped: " + path_.string() + ": " + failure_);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine
