/*
 * Turns input events into script lines with InputScript::FormatLine, gathers them in one pending
 * string and writes that string out at each EndFrame. Open queues the header as '#' lines, which
 * Parse skips, and flushes them at once, so a file that cannot take them is reported before any
 * event arrives. A null file pointer marks a stopped recorder: Record and EndFrame then do
 * nothing.
 */
#include "engine/input/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/log/Debug.h"

namespace engine {

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& path,
                                                   std::string_view header, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = path.string() + ": cannot write the recording (" + std::strerror(errno) + ")";
        return nullptr;
    }
    auto recorder = std::make_unique<InputRecorder>(Opened{file, path});
    while (!header.empty()) {
        const std::size_t eol = header.find('\n');
        recorder->pending_ += "# " + std::string(header.substr(0, eol)) + "\n";
        header = eol == std::string_view::npos ? std::string_view{} : header.substr(eol + 1);
    }
    recorder->EndFrame();
    if (!recorder->recording()) {
        error = path.string() + ": cannot write the recording";
        return nullptr;
    }
    return recorder;
}

InputRecorder::InputRecorder(Opened opened) : file_(opened.file), path_(std::move(opened.path)) {}

// Events of a last frame that was never ended are still written. That write can fail and close the
// file, hence the null check after it.
InputRecorder::~InputRecorder() {
    EndFrame();
    if (file_ != nullptr) std::fclose(file_);
}

void InputRecorder::Record(const ScriptedInput& event) {
    if (file_ == nullptr) return;
    if (event.kind != ScriptedInput::Kind::Text) {
        pending_ += InputScript::FormatLine(event) + "\n";
        return;
    }
    // A script line holds no line break: text that has some goes out as one line per piece.
    std::size_t start = 0;
    // "ab\r\ncd" gives "ab", an empty piece between the two break characters, and "cd". The empty
    // piece is dropped, since Parse rejects a text event without text.
    while (start <= event.text.size()) {
        const std::size_t end = event.text.find_first_of("\r\n", start);
        ScriptedInput piece = event;
        piece.text = event.text.substr(start, end == std::string::npos ? end : end - start);
        if (!piece.text.empty()) pending_ += InputScript::FormatLine(piece) + "\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void InputRecorder::EndFrame() {
    if (file_ == nullptr || pending_.empty()) return;
    const bool written =
        std::fwrite(pending_.data(), 1, pending_.size(), file_) == pending_.size() &&
        std::fflush(file_) == 0;
    pending_.clear();
    if (!written) Stop(errno);
}

void InputRecorder::Stop(int errorNumber) {
    Debug::LogError("input recording stopped: " + path_.string() + ": " +
                    std::strerror(errorNumber));
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine
