#pragma once

#include <string>

#include "engine/platform/Device.h"

namespace engine::desktop {

// A desktop computer: the model from the firmware's DMI table, else the kernel's name for
// the machine.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(std::string dmiDirectory);

    std::string model() override { return model_; }
    DeviceType type() override { return DeviceType::Desktop; }
    std::string applicationVersion() override { return SPLOTCHLY_VERSION; }
    void KeepScreenAwake(bool awake) override;

    // "<vendor> <product>" from a DMI folder, or empty when it has neither.
    static std::string ModelFromDmi(const std::string& directory);

private:
    std::string model_;
};

}  // namespace engine::desktop
