#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/AsyncOperation.h"
#include "engine/object/Scene.h"

namespace engine {

class Engine;

// Knows the program's scenes by build index and switches between them. One scene is
// active at a time; a switch happens at the end of a frame, after pending destroys.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();

    // Registers the builder of scene `buildIndex`.
    void AddScene(int buildIndex, std::string name, Builder build);
    // Number of registered scenes.
    int sceneCount() const { return static_cast<int>(entries_.size()); }

    // The active scene, or nullptr before the first load.
    Scene* activeScene() const { return active_.get(); }
    // Makes an empty active scene (tests, tools); replaces the current one at once.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    // Loads a registered scene now (outside a frame) or at the end of this frame (inside).
    void LoadScene(int buildIndex);
    // Starts a load that reports progress over `frames` frames, then switches.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Frames an asynchronous load takes (at least 1).
    void SetAsyncLoadFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }

    // End of frame: advances pending loads and carries out a due switch.
    void EndOfFrame();
    // Destroys the active scene (shutdown).
    void UnloadAll();

private:
    struct Entry {
        int buildIndex;
        std::string name;
        Builder build;
    };
    const Entry* FindEntry(int buildIndex) const;
    void SwitchTo(const Entry& entry);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncOperation> pendingOp_;
    int asyncFrames_ = 10;
    int asyncElapsed_ = 0;
};

}  // namespace engine
