/*
 * Points the standard error descriptor at an unnamed temporary file and later puts the original
 * back, returning the text collected. The constructor fills both descriptors or leaves both at -1,
 * and Release() uses saved_ to tell whether a redirection is active.
 */
#include "engine/log/StderrCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

StderrCapture::StderrCapture() {
    std::fflush(stderr);
    char path[] = "/tmp/splotchly-stderr-XXXXXX";
    held_ = mkstemp(path);
    if (held_ < 0) return;
    // The open descriptor keeps the file usable without a name, and the system frees it on close.
    unlink(path);
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        close(held_);
        saved_ = held_ = -1;
    }
}

StderrCapture::~StderrCapture() { Release(); }

std::string StderrCapture::Release() {
    // Makes a second call harmless, such as the destructor's after an explicit Release().
    if (saved_ < 0) return {};
    // Must precede dup2(), or text still buffered would go to the real standard error.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    std::string text;
    // held_ shares its file offset with the redirected descriptor, so it stands at the end of the
    // written text until rewound.
    if (lseek(held_, 0, SEEK_SET) == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while (text.size() < 64 * 1024 && (n = read(held_, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(n));
    }
    close(held_);
    held_ = -1;
    return text;
}

std::string StderrCapture::LastLine(const std::string& text, std::size_t limit) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t end = text.size();
    while (end > 0 && blank(text[end - 1])) --end;
    // For "a\n  b \n", `end` becomes 5, the newline at 1 puts `begin` at 2, and skipping blanks
    // gives "b".
    if (end == 0) return {};
    std::size_t begin = text.rfind('\n', end - 1);
    begin = begin == std::string::npos ? 0 : begin + 1;
    while (begin < end && blank(text[begin])) ++begin;
    std::string line = text.substr(begin, end - begin);
    if (line.size() > limit) line = line.substr(0, limit) + "...";
    return line;
}

}  // namespace engine
