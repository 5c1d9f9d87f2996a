/*
 * Attaches a virtual game controller to SDL and stores the rumble requests that reach it. The
 * constructor starts the controller subsystem before attaching, and the destructor undoes both in
 * reverse order. Check ok before using the pad.
 */
#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace testing_support {

struct Motors {
    Uint16 low, high;
    bool operator==(const Motors&) const = default;
};

// A rumble-capable game controller made by SDL itself, recording what it is asked to play.
class VirtualPad {
public:
    VirtualPad() {
        // Lets controller events arrive although no window of the test has focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ok = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!ok) return;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        // SDL hands this pointer back to the rumble callback, so the pad must stay at the same
        // address while attached.
        desc.userdata = this;
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            // A request with both motors at zero means stop and is not recorded.
            if (low != 0 || high != 0)
                static_cast<VirtualPad*>(self)->received.push_back({low, high});
            return 0;
        };
        index = SDL_JoystickAttachVirtualEx(&desc);
        ok = index >= 0;
    }
    ~VirtualPad() {
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    bool ok = false;
    int index = -1;
    std::vector<Motors> received;
};

}  // namespace testing_support
