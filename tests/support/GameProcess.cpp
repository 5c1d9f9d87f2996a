/*
 * Starts a program with its output going to files, then follows it by polling. The constructor
 * stores the child's pid, or -1 when the spawn fails, and Wait stores the status once it has
 * collected the child. Signal, Wait and the destructor act only while there is a pid and no
 * status, because a collected pid may already belong to another process.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace test {

GameProcess::GameProcess(std::vector<std::string> args, const std::filesystem::path& out,
                         const std::filesystem::path& err, std::vector<std::string> environment) {
    // These pointers lead into the by-value parameters, so the strings must stay unmoved until the
    // spawn call; both arrays need a closing null.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        // Collects the killed child so that no zombie is left behind.
        waitpid(pid_, nullptr, 0);
    }
}

void GameProcess::Signal(int signal) const {
    if (pid_ > 0 && !status_) kill(pid_, signal);
}

std::optional<int> GameProcess::Wait(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0 && !status_) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Exit code 3 gives 3, while death by SIGKILL gives -9.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            break;
        }
        // Tested after the check above, so a zero timeout still polls once.
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

bool GameProcess::WaitForText(const std::filesystem::path& file, const std::string& text,
                              std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (ReadText(file).find(text) != std::string::npos) return true;
        // Tests for a status being present, so exit code 0 counts too. The file is read again
        // because the child may have written the text between the first read and its end.
        if (Wait(std::chrono::milliseconds(0)))
            return ReadText(file).find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace test
