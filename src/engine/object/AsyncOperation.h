#pragma once

namespace engine {

// Progress of an asynchronous scene load, shared between the loader and the caller.
class AsyncOperation {
public:
    // 0..1; reaches 1 when the new scene is active.
    float progress() const { return progress_; }
    // True once the scene switch has happened.
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine
