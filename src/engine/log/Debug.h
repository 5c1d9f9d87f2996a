#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Severity of a log line; the text form ("info", "warning", "error") prefixes every line.
enum class LogLevel { Info, Warning, Error };

// One captured log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log. Lines go to one sink (stderr by default, or a file) and to every
// active capture; the game's debug lines are behaviour, so tests read them through
// `LogCapture`. Single-threaded like the rest of the engine.
//
// Two kinds of warning and error lines: problems (LogWarning, LogError: what went wrong with
// the program or the machine, such as a failed save or a missing device), which a player who
// started the game from a terminal should see, and traces (TraceWarning, TraceError: the
// program's own record of what it did, written at that level because the program says so),
// which stay in the log.
class Debug {
public:
    // Writes an info line.
    static void Log(std::string_view text);
    // Writes a warning line.
    static void LogWarning(std::string_view text);
    // Writes an error line.
    static void LogError(std::string_view text);
    // Writes a line at the given level.
    static void Write(LogLevel level, std::string_view text);
    // The same for a line given in pieces, written one after the other: a line that names
    // an object is logged without first being put together on the heap.
    static void Log(std::initializer_list<std::string_view> pieces);
    static void LogWarning(std::initializer_list<std::string_view> pieces);
    static void LogError(std::initializer_list<std::string_view> pieces);
    static void Write(LogLevel level, std::initializer_list<std::string_view> pieces);
    // A warning or error line that is part of the program's own record, not a problem: it goes
    // to the sink and the captures at its level but is never echoed to stderr.
    static void TraceWarning(std::string_view text);
    static void TraceError(std::string_view text);
    static void TraceWarning(std::initializer_list<std::string_view> pieces);
    static void TraceError(std::initializer_list<std::string_view> pieces);
    // An info line that also reaches stderr while the sink is a file that echoes problems:
    // the one line a run says to its terminal when nothing is wrong.
    static void Announce(std::string_view text);

    // Sends lines to stderr (the default).
    static void UseStderr();
    // Sends lines to stdout.
    static void UseStdout();
    // Sends lines to a file (truncated); false, with the sink unchanged, if it cannot be opened.
    static bool UseFile(const std::string& path);
    // Drops lines (captures still see them).
    static void UseNoSink();
    // While the sink is a file, also copies warnings and errors to stderr, so that a player
    // who started the game from a terminal sees what went wrong.
    static void EchoProblemsToStderr(bool echo);
    // A file sink takes at most this many bytes per run, then one line saying so and no more
    // (0: no limit), so a fault that logs every frame cannot fill the disk.
    static void LimitFileBytes(std::size_t bytes);

    static std::string_view LevelName(LogLevel level);

private:
    friend class LogCapture;
    struct Sink;
    // Where a line may go besides the sink: problems and announcements reach the terminal.
    enum class Echo { Problems, Never, Always };
    static void Emit(LogLevel level, std::initializer_list<std::string_view> pieces, Echo echo);
    static Sink& sink();
};

// Collects every line logged while it lives; captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some line of the level contains the text.
    bool Contains(std::string_view text, LogLevel level = LogLevel::Info) const;
    // Number of lines of the level that contain the text.
    int Count(std::string_view text, LogLevel level = LogLevel::Info) const;
    void Clear() { lines_.clear(); }

private:
    friend class Debug;
    std::vector<LogLine> lines_;
};

}  // namespace engine
