/*
 * Keeps a table of scene builders and replaces the single active scene, either at once or at the
 * end of a frame. A request made inside a frame, or an asynchronous one, only records a pending
 * index; EndOfFrame then does the work, so it must run each frame for such loads to finish. A
 * staged load builds a second, held scene beside the active one, while a plain load counts frames
 * and builds at the switch. Either way the old scene is destroyed before the new one wakes.
 */
#include "engine/object/SceneManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"

namespace engine {

SceneManager::~SceneManager() { UnloadAll(); }

// Erasing first keeps one entry per index, so the last registration wins. It can also move
// entries, so a pointer from FindEntry must not be kept across a registration.
void SceneManager::AddScene(int buildIndex, std::string name, Builder build) {
    std::erase_if(entries_, [&](const Entry& e) { return e.buildIndex == buildIndex; });
    entries_.push_back({buildIndex, std::move(name), std::move(build), nullptr});
}

void SceneManager::AddStagedScene(int buildIndex, std::string name, StagedBuilder steps) {
    std::erase_if(entries_, [&](const Entry& e) { return e.buildIndex == buildIndex; });
    entries_.push_back({buildIndex, std::move(name), nullptr, std::move(steps)});
}

std::unique_ptr<Scene> SceneManager::BuildHeld(const Entry& entry,
                                               std::vector<SceneBuildStep> steps) const {
    auto scene = std::make_unique<Scene>(engine_, entry.name, entry.buildIndex);
    scene->Hold();
    for (SceneBuildStep& step : steps)
        if (step.run) step.run(*scene);
    return scene;
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
    for (const Entry& e : entries_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

Scene& SceneManager::CreateScene(std::string name, int buildIndex) {
    active_.reset();
    active_ = std::make_unique<Scene>(engine_, std::move(name), buildIndex);
    return *active_;
}

void SceneManager::SwitchTo(const Entry& entry) {
    // The old scene is torn down completely (its OnDestroy steps run) before the new one
    // is built, as a single-scene load does.
    loading_.reset();
    active_.reset();
    if (entry.staged) {
        // The steps run while active_ is still empty, so they must use the scene passed to them;
        // in the plain path below, activeScene() already returns the new scene.
        active_ = BuildHeld(entry, entry.staged());
        active_->Release();
        return;
    }
    active_ = std::make_unique<Scene>(engine_, entry.name, entry.buildIndex);
    if (entry.build) entry.build(*active_);
}

void SceneManager::LoadScene(int buildIndex) {
    const Entry* entry = FindEntry(buildIndex);
    if (entry == nullptr) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings");
        return;
    }
    if (engine_.inFrame()) {
        // With no operation set, EndOfFrame skips the frame count and switches on its next call; a
        // staged load under way is dropped.
        pendingIndex_ = buildIndex;
        pendingOp_.reset();
        loading_.reset();
        steps_.clear();
        return;
    }
    SwitchTo(*entry);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (FindEntry(buildIndex) == nullptr) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings");
        return op;
    }
    pendingIndex_ = buildIndex;
    pendingOp_ = op;
    asyncElapsed_ = 0;
    loading_.reset();
    steps_.clear();
    if (const Entry* entry = FindEntry(buildIndex); entry->staged) {
        loading_ = std::make_unique<Scene>(engine_, entry->name, entry->buildIndex);
        loading_->Hold();
        steps_ = entry->staged();
        nextStep_ = 0;
        weightDone_ = 0;
        weightTotal_ = 0;
        for (const SceneBuildStep& step : steps_) weightTotal_ += step.weight > 0 ? step.weight : 0;
    }
    return op;
}

void SceneManager::EndOfFrame() {
    if (pendingIndex_ < 0) return;
    if (loading_) {
        // One step per frame; the switch itself is the last tenth.
        if (nextStep_ < steps_.size()) {
            SceneBuildStep& step = steps_[nextStep_++];
            if (step.run) step.run(*loading_);
            weightDone_ += step.weight > 0 ? step.weight : 0;
            // Weights 1, 2 and 1 report 0.225, 0.675 and 0.9, and the switch follows on the fourth
            // call. Negative weights count as zero; a total of zero reports 0.9 from the first
            // step.
            if (pendingOp_)
                pendingOp_->progress_ = weightTotal_ > 0 ? 0.9f * weightDone_ / weightTotal_ : 0.9f;
            return;
        }
        // The pending state is cleared before the switch, so that a load requested while the new
        // scene wakes is kept for a later call.
        auto op = std::move(pendingOp_);
        pendingIndex_ = -1;
        steps_.clear();
        active_.reset();
        active_ = std::move(loading_);
        active_->Release();
        if (op) {
            op->progress_ = 1.0f;
            op->done_ = true;
        }
        return;
    }
    if (pendingOp_) {
        ++asyncElapsed_;
        // The last step before the switch reports 0.9, as the switch itself is the rest.
        pendingOp_->progress_ =
            std::min(0.9f, 0.9f * static_cast<float>(asyncElapsed_) / asyncFrames_);
        // With ten frames, the tenth call reports 0.9 and goes straight on to the switch, so 1.0
        // is set within that same call.
        if (asyncElapsed_ < asyncFrames_) return;
    }
    const Entry* entry = FindEntry(pendingIndex_);
    auto op = std::move(pendingOp_);
    pendingIndex_ = -1;
    if (entry != nullptr) SwitchTo(*entry);
    if (op) {
        op->progress_ = 1.0f;
        op->done_ = true;
    }
}

void SceneManager::UnloadAll() {
    loading_.reset();
    steps_.clear();
    active_.reset();
    pendingIndex_ = -1;
    pendingOp_.reset();
}

}  // namespace engine
