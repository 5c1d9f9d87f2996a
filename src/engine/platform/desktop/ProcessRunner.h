#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::desktop {

// The outcome of a program run to its end.
struct ProcessResult {
    // False when the program could not be started at all (`error` says why).
    bool started = false;
    // The exit status; 128 + N after signal N.
    int exitCode = -1;
    // Why it did not start, or what it wrote to its standard error.
    std::string error{};

    bool ok() const { return started && exitCode == 0; }
};

// Starts helper programs from an argument vector, never through a shell, so no argument can
// change what runs. argv[0] is looked up on PATH. The children's standard input and output are
// /dev/null; their standard error is kept for the log.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Runs the program and waits for it.
    virtual ProcessResult Run(const std::vector<std::string>& argv) = 0;
    // Starts the program without waiting; an id > 0, or 0 with `error` set.
    virtual long Spawn(const std::vector<std::string>& argv, std::string& error) = 0;
    // The result once the spawned program has ended (and was reaped), else nothing.
    virtual std::optional<ProcessResult> Poll(long id) = 0;
};

// The real runner: posix_spawnp and waitpid.
class PosixProcessRunner final : public ProcessRunner {
public:
    ProcessResult Run(const std::vector<std::string>& argv) override;
    long Spawn(const std::vector<std::string>& argv, std::string& error) override;
    std::optional<ProcessResult> Poll(long id) override;
};

}  // namespace engine::desktop
