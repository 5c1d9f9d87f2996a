#pragma once

#include <string>

#include "engine/render/UiPainter.h"
#include "engine/runtime/Screen.h"

namespace app {

// A short message over the game at the bottom of the window ("Screenshot saved to …"), drawn
// after the game's own UI and gone after a few seconds.
class Toast {
public:
    // Shows `text` from `now` (seconds, unscaled) for `seconds`.
    void Show(std::string text, double now, double seconds = 3.0);
    // Draws it, fading out over its last half second; nothing once it is over.
    void Draw(engine::UiPainter& painter, const engine::Screen& screen, double now) const;
    bool visible(double now) const { return !text_.empty() && now < until_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    double until_ = 0;
};

}  // namespace app
