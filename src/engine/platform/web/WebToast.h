#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Engine;
}

namespace engine::web {

// A short line over the game near the bottom ("Copied to clipboard", a link the browser would
// not open), the same box the desktop's clipboard toast is; a new one replaces the old.
class WebToast {
public:
    explicit WebToast(Engine& engine);

    void Show(const std::string& text, double seconds);
    // Removes the toast once its time is up (the services module calls it per frame).
    void Step();
    Ref<GameObject> toast() const { return toast_; }

private:
    Engine& engine_;
    Ref<GameObject> toast_;
    double ends_ = 0;
};

}  // namespace engine::web
