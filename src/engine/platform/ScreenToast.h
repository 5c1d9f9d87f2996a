#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class Engine;

// A short line over the game near the bottom ("Copied to clipboard", a link the browser would
// not open), for backends whose device shows no message of its own; a new one replaces the old.
class ScreenToast {
public:
    explicit ScreenToast(Engine& engine);

    // Shows text for seconds of real time over the active scene, in place of any toast on screen.
    void Show(const std::string& text, double seconds);
    // Removes the toast once its time is up (the services module calls it per frame).
    void Step();
    // The toast on screen, if any.
    Ref<GameObject> toast() const { return toast_; }

private:
    Engine& engine_;
    Ref<GameObject> toast_;
    double ends_ = 0;
};

}  // namespace engine
