/*
 * Passes each log line through Emit, which copies it to the active captures, may echo it to
 * stderr, and then writes it to the current stream within the file's byte limit. The Use functions
 * switch that stream, and all of them work on one shared Sink. A LogCapture registers its own
 * address there for its lifetime, and Emit appends straight to its lines.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <memory>

namespace engine {

struct Debug::Sink {
    std::FILE* out = stderr;
    // Owns the stream only while the sink is a file. The out pointer merely borrows it, so stderr
    // and stdout are not closed from here.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
    bool enabled = true;
    bool echoProblems = false;
    std::size_t fileLimit = 0;
    std::size_t fileBytes = 0;
    bool fileFull = false;
    std::vector<LogCapture*> captures;
};

// The log is process-wide by nature, like stderr itself.
Debug::Sink& Debug::sink() {
    // Built on the first call, so code that logs during static initialisation still finds a
    // working sink.
    static Sink instance;
    return instance;
}

std::string_view Debug::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Log(std::initializer_list<std::string_view> pieces) { Write(LogLevel::Info, pieces); }
void Debug::LogWarning(std::initializer_list<std::string_view> pieces) {
    Write(LogLevel::Warning, pieces);
}
void Debug::LogError(std::initializer_list<std::string_view> pieces) {
    Write(LogLevel::Error, pieces);
}

void Debug::Write(LogLevel level, std::string_view text) { Write(level, {text}); }

namespace {
void PrintLine(std::FILE* out, std::string_view name,
               std::initializer_list<std::string_view> pieces) {
    // The precision bounds the read, since a string_view need not end in a null character.
    std::fprintf(out, "[%.*s] ", static_cast<int>(name.size()), name.data());
    for (std::string_view piece : pieces) std::fwrite(piece.data(), 1, piece.size(), out);
    std::fputc('\n', out);
}
}  // namespace

void Debug::Write(LogLevel level, std::initializer_list<std::string_view> pieces) {
    Emit(level, pieces, Echo::Problems);
}

void Debug::TraceWarning(std::string_view text) { Emit(LogLevel::Warning, {text}, Echo::Never); }
void Debug::TraceError(std::string_view text) { Emit(LogLevel::Error, {text}, Echo::Never); }
void Debug::TraceWarning(std::initializer_list<std::string_view> pieces) {
    Emit(LogLevel::Warning, pieces, Echo::Never);
}
void Debug::TraceError(std::initializer_list<std::string_view> pieces) {
    Emit(LogLevel::Error, pieces, Echo::Never);
}
void Debug::Announce(std::string_view text) { Emit(LogLevel::Info, {text}, Echo::Always); }

void Debug::Emit(LogLevel level, std::initializer_list<std::string_view> pieces, Echo echo) {
    Sink& s = sink();
    // Comes before the enabled check, so captures get lines even when the sink is off. The pieces
    // are joined only when a capture needs them.
    if (!s.captures.empty()) {
        std::string text;
        for (std::string_view piece : pieces) text += piece;
        for (LogCapture* capture : s.captures) capture->lines_.push_back({level, text});
    }
    if (!s.enabled) return;
    const std::string_view name = LevelName(level);
    const bool toFile = s.file != nullptr;
    const bool echoed = echo == Echo::Always || (echo == Echo::Problems && level != LogLevel::Info);
    // Runs before the full check, so problems still reach the terminal after the file has stopped
    // taking lines.
    if (toFile && s.echoProblems && echoed) PrintLine(stderr, name, pieces);
    if (toFile && s.fileFull) return;
    std::size_t length = 0;
    for (std::string_view piece : pieces) length += piece.size();
    const std::size_t bytes = name.size() + length + 4;  // "[", "] ", "\n"
    // An info line "ready" takes 4 + 5 + 4 = 13 bytes; with a limit of 100 and 90 written, 103 is
    // too many. The file then counts as full, so even a shorter later line is dropped.
    if (toFile && s.fileLimit > 0 && s.fileBytes + bytes > s.fileLimit) {
        s.fileFull = true;
        std::fprintf(s.out,
                     "[warning] the log reached its limit of %zu bytes; later lines are dropped\n",
                     s.fileLimit);
        std::fflush(s.out);
        return;
    }
    s.fileBytes += bytes;
    PrintLine(s.out, name, pieces);
    // Flushing each line to a file or stdout keeps it from being lost in the buffer if the process
    // crashes.
    if (level == LogLevel::Error || s.out != stderr) std::fflush(s.out);
}

void Debug::EchoProblemsToStderr(bool echo) { sink().echoProblems = echo; }

void Debug::LimitFileBytes(std::size_t bytes) { sink().fileLimit = bytes; }

void Debug::UseStderr() {
    Sink& s = sink();
    // Closes a log file if one was open, which leaves out dangling until the next line replaces
    // it.
    s.file.reset();
    s.out = stderr;
    s.enabled = true;
}

void Debug::UseStdout() {
    Sink& s = sink();
    s.file.reset();
    s.out = stdout;
    s.enabled = true;
}

bool Debug::UseFile(const std::string& path) {
    // Opened before the sink is touched, so a failure leaves the old one working. Success restarts
    // the byte count for the new file.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    Sink& s = sink();
    s.file.reset(f);
    s.out = f;
    s.enabled = true;
    s.fileBytes = 0;
    s.fileFull = false;
    return true;
}

void Debug::UseNoSink() {
    Sink& s = sink();
    s.file.reset();
    s.out = stderr;
    s.enabled = false;
}

LogCapture::LogCapture() { Debug::sink().captures.push_back(this); }

// Removes by address, so captures may end in any order and Emit is never left with a pointer to a
// dead one.
LogCapture::~LogCapture() { std::erase(Debug::sink().captures, this); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return Count(text, level) > 0;
}

int LogCapture::Count(std::string_view text, LogLevel level) const {
    // Counts lines, not occurrences: a line holding the text twice adds one. The match is
    // case-sensitive, and empty text matches each line of the level.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    }));
}

}  // namespace engine
