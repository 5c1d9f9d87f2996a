#pragma once

#include <string>

namespace engine {

// Holds back what C libraries print straight to standard error while it lives (the sound
// back-ends' probing, the display probe), so that the engine can fold it into its own one
// line about the problem instead of letting it flood the terminal. Nothing the engine logs
// should happen while one is active. Single-threaded like the rest of the engine.
class StderrCapture {
public:
    // Starts holding back standard error; does nothing when it cannot be redirected.
    StderrCapture();
    // Gives standard error back, dropping what was held.
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Gives standard error back and answers what was written meanwhile (at most 64 KiB).
    std::string Release();
    // The last non-blank line of `text`, trimmed and cut to `limit` bytes: the line that
    // usually says what went wrong.
    static std::string LastLine(const std::string& text, std::size_t limit = 160);

private:
    int saved_ = -1;
    int held_ = -1;
};

}  // namespace engine
