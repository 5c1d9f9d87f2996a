#pragma once

#include <memory>

#include "engine/platform/Device.h"
#include "engine/platform/android/Jni.h"

namespace engine::android {

// A phone: the model from android.os.Build.MODEL, the type Handheld, the version of the build;
// keeping the screen awake is the window's keep-screen-on flag. (On a device the window flags
// belong to the UI thread; SDL's activity forwards them there.)
class AndroidDevice final : public Device {
public:
    explicit AndroidDevice(std::shared_ptr<Jni> jni);

    std::string model() override;
    DeviceType type() override { return DeviceType::Handheld; }
    std::string applicationVersion() override { return SPLOTCHLY_VERSION; }
    void KeepScreenAwake(bool awake) override;

private:
    std::shared_ptr<Jni> jni_;
};

}  // namespace engine::android
