#pragma once

#include <jni.h>

#include <memory>

#include "engine/runtime/EngineModule.h"

namespace engine {
class Engine;
}

namespace engine::android {

class AndroidAnalytics;

// Wiring of the Android backends: every device service through JNI on the activity; quitting
// stays the engine's own (SDL's activity finishes when the game's main returns). The module
// polls the analytics bridge each frame.
class AndroidPlatform : public EngineModule {
public:
    // Installs the services into engine.platform() and adds this module.
    static AndroidPlatform& Install(Engine& engine, JNIEnv* env, jobject activity);

    void BeginFrame(Engine& engine) override;

private:
    std::shared_ptr<AndroidAnalytics> analytics_;
};

}  // namespace engine::android
