#pragma once

#include <string>

#include "engine/platform/DeviceType.h"

namespace engine {

// Facts about the device and the installed application, and the screen's sleep.
class Device {
public:
    virtual ~Device() = default;
    // The device model as the system names it (outside input: may hold any byte).
    virtual std::string model() = 0;
    // The kind of device.
    virtual DeviceType type() = 0;
    // The application's version string.
    virtual std::string applicationVersion() = 0;
    // Keeps the display from dimming or sleeping while `awake` is true; nothing by default,
    // for a device whose screen does not sleep on its own.
    virtual void KeepScreenAwake([[maybe_unused]] bool awake) {}
};

}  // namespace engine
