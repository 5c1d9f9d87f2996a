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
// frame's lines at a time, so that replaying the file with the same seed plays the same run.
// The lines go to a temporary file beside the target, which takes the target's place when the
// recording finishes: the file named is never cut short before the run has its replacement,
// and a run that is killed keeps what it recorded up to its last whole frame in the temporary
// file.
class InputRecorder {
public:
    // Starts a recording for `path` (followed through symbolic links) and writes each line of
    // `header` as a comment; nothing when it cannot be written or `path` names something other
    // than a regular file (a pipe, a device, a folder), with `error` saying why.
    static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& path,
                                               std::string_view header, std::string& error);
    // The file a recording for `path` replaces: `path` with each symbolic link followed.
    static std::filesystem::path Target(const std::filesystem::path& path);
    // Only Open makes one.
    struct Opened {
        std::FILE* file;
        std::filesystem::path path;
        std::filesystem::path temporary;
    };
    explicit InputRecorder(Opened opened);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Keeps one event until its frame ends.
    void Record(const ScriptedInput& event);
    // Writes the kept events. A failed write stops the recording and logs one error.
    void EndFrame();

    // Writes what is kept and puts the recording in the target's place; false, with `error`
    // set, when any write failed (the target is then left as it was). Once only; the
    // destructor finishes a recording not finished yet.
    bool Finish(std::string& error);

    // True until a write failed.
    bool recording() const { return file_ != nullptr; }

private:
    void Stop(int errorNumber);

    std::FILE* file_;
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::string pending_;
    std::string failure_;
    bool finished_ = false;
};

}  // namespace engine
