#pragma once

#include "engine/platform/Device.h"

namespace engine::web {

// Device facts from the user agent; the screen kept awake through the Wake Lock API where the
// browser offers it (taken again when the page comes back, since a hidden page loses it).
class WebDevice final : public Device {
public:
    std::string model() override;
    DeviceType type() override;
    std::string applicationVersion() override;
    void KeepScreenAwake(bool awake) override;
};

}  // namespace engine::web
