/*
 * Starts child programs with posix_spawnp and turns their wait status into a ProcessResult. Run
 * blocks: it drains the child's standard error through a pipe, then reaps it. Spawn returns the
 * process id at once, and Poll must later be called with that id until it gives a result, which is
 * what reaps the child.
 */
#include "engine/platform/desktop/ProcessRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine::desktop {
namespace {

// Follows the shell's convention for signals: a child killed by SIGKILL (9) gives 128 + 9 = 137. A
// status that is neither an exit nor a signal gives -1.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Starts argv with stdin and stdout on /dev/null and stderr on `stderrFd` (or /dev/null).
pid_t Start(const std::vector<std::string>& argv, int stderrFd, std::string& error) {
    if (argv.empty()) {
        error = "no program given";
        return 0;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow argv's strings, which outlive the spawn call; the null added below marks
    // the end of the list.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (stderrFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so rc is read here and not errno.
    if (rc != 0) {
        error = argv[0] + ": " + std::strerror(rc);
        return 0;
    }
    return pid;
}

}  // namespace

ProcessResult PosixProcessRunner::Run(const std::vector<std::string>& argv) {
    ProcessResult result;
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the started program; the copy that dup2 puts on
    // its standard error stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.error = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    const pid_t pid = Start(argv, pipeFds[1], result.error);
    // The parent's write end must close before the loop below, or read would never report end of
    // file.
    close(pipeFds[1]);
    if (pid == 0) {
        close(pipeFds[0]);
        return result;
    }
    result.started = true;
    char buffer[512];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Reading goes on past the cap so that a talkative child does not block on a full pipe.
        // The size is tested before appending, so at most 4095 + 512 = 4607 bytes are kept.
        if (result.error.size() < 4096) result.error.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = ExitCodeOf(status);
    while (!result.error.empty() && (result.error.back() == '\n' || result.error.back() == ' '))
        result.error.pop_back();
    return result;
}

// With -1 as the descriptor the child's standard error goes to /dev/null, as nobody would be
// reading a pipe.
long PosixProcessRunner::Spawn(const std::vector<std::string>& argv, std::string& error) {
    return static_cast<long>(Start(argv, -1, error));
}

std::optional<ProcessResult> PosixProcessRunner::Poll(long id) {
    int status = 0;
    const pid_t done = waitpid(static_cast<pid_t>(id), &status, WNOHANG);
    if (done == 0) return std::nullopt;
    ProcessResult result{.started = true};
    // A failed waitpid also counts as ended: exitCode stays -1, ok() is false, and the caller can
    // stop polling this id.
    if (done < 0)
        result.error = std::string("waitpid: ") + std::strerror(errno);
    else
        result.exitCode = ExitCodeOf(status);
    return result;
}

}  // namespace engine::desktop
