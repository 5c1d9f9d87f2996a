#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

// The game (or any program) as a child process, its standard output and error in files, for
// tests that signal it, race two copies or watch what it prints while it runs.
class GameProcess {
public:
    // Starts `args` (args[0] is the program) with `environment` ("NAME=value") added to ours.
    GameProcess(std::vector<std::string> args, const std::filesystem::path& out,
                const std::filesystem::path& err, std::vector<std::string> environment = {});
    // Kills a child still running.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    void Signal(int signal) const;
    // The exit status (minus the signal that ended it), or nothing if it still runs after
    // `timeout`.
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    // Waits until `file` holds `text`, or the child ended, or `timeout` passed.
    bool WaitForText(const std::filesystem::path& file, const std::string& text,
                     std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// A whole file's bytes ("" when it cannot be read).
std::string ReadText(const std::filesystem::path& file);

}  // namespace test
