#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

// Writes the input a run receives as an input script (the README's "Scripted input"), one
// frame's lines at a time, so that replaying the file with the same seed plays the same run and
// a run that is killed keeps what it recorded up to its last whole frame.
class InputRecorder {
public:
    // Creates (or empties) the file at `path` and writes each line of `header` as a comment;
    // nothing when the file cannot be written, with `error` saying why.
    static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& path,
                                               std::string_view header, std::string& error);
    // Only Open makes one.
    struct Opened {
        std::FILE* file;
        std::filesystem::path path;
    };
    explicit InputRecorder(Opened opened);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Keeps one event until its frame ends.
    void Record(const ScriptedInput& event);
    // Writes the kept events. A failed write stops the recording and logs one error.
    void EndFrame();

    // True until a write failed.
    bool recording() const { return file_ != nullptr; }

private:
    void Stop(int errorNumber);

    std::FILE* file_;
    std::filesystem::path path_;
    std::string pending_;
};

}  // namespace engine
