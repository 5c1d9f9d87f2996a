#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/AsyncOperation.h"
#include "engine/object/Scene.h"

namespace engine {

class Engine;

// One piece of a scene's build. An asynchronous load runs one step per frame, with the
// scene held (nothing wakes) until the last one, and reports the share of the steps' weight
// done as its progress; a plain load runs them all at once.
struct SceneBuildStep {
    // For logs and benchmarks ("meshes", "screens").
    std::string name;
    // Share of the whole build (any positive scale).
    float weight = 1;
    std::function<void(Scene&)> run;
};

// Knows the program's scenes by build index and switches between them. One scene is
// active at a time; a switch happens at the end of a frame, after pending destroys.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Makes the steps of one build (called once per load, so steps may share state).
    using StagedBuilder = std::function<std::vector<SceneBuildStep>()>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();

    // Registers the builder of scene `buildIndex`.
    void AddScene(int buildIndex, std::string name, Builder build);
    // Registers a scene built in steps: its asynchronous load reports real progress.
    void AddStagedScene(int buildIndex, std::string name, StagedBuilder steps);
    // Number of registered scenes.
    int sceneCount() const { return static_cast<int>(entries_.size()); }

    // The active scene, or nullptr before the first load.
    Scene* activeScene() const { return active_.get(); }
    // Makes an empty active scene (tests, tools); replaces the current one at once.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    // Loads a registered scene now (outside a frame) or at the end of this frame (inside).
    void LoadScene(int buildIndex);
    // Starts a load that reports progress, then switches: a staged scene builds one step per
    // frame; a plain one reports progress over `frames` frames and builds at the switch.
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
        StagedBuilder staged;
    };
    // The scene built from every step of a staged entry, still held.
    std::unique_ptr<Scene> BuildHeld(const Entry& entry, std::vector<SceneBuildStep> steps) const;
    const Entry* FindEntry(int buildIndex) const;
    void SwitchTo(const Entry& entry);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncOperation> pendingOp_;
    int asyncFrames_ = 10;
    int asyncElapsed_ = 0;
    // A staged load under way: the held scene and the steps still to run.
    std::unique_ptr<Scene> loading_;
    std::vector<SceneBuildStep> steps_;
    std::size_t nextStep_ = 0;
    float weightDone_ = 0;
    float weightTotal_ = 0;
};

}  // namespace engine
