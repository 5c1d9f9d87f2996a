#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/runtime/EngineModule.h"

namespace engine {
class Engine;
}

namespace engine::android {

class AndroidAnalytics;

// The app's own Java classes the backends call, in JNI spelling ("com/example/Analytics").
struct AndroidPlatformDef {
    // The broadcast receiver that posts a reminder when its alarm goes off.
    std::string reminderReceiverClass;
    // The bridge whose static methods the analytics SDKs fill in.
    std::string analyticsBridgeClass;
};

// Wiring of the Android backends: every device service through JNI on the activity; quitting
// stays the engine's own (SDL's activity finishes when the game's main returns). The module
// polls the analytics bridge each frame.
class AndroidPlatform : public EngineModule {
public:
    // Installs the services into engine.platform() and adds this module.
    static AndroidPlatform& Install(Engine& engine, JNIEnv* env, jobject activity,
                                    const AndroidPlatformDef& def);

    void BeginFrame(Engine& engine) override;

private:
    std::shared_ptr<AndroidAnalytics> analytics_;
};

}  // namespace engine::android
