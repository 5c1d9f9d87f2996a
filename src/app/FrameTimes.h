#pragma once

#include <cstddef>
#include <string>

#include "engine/render/UiPainter.h"
#include "engine/runtime/Screen.h"

namespace app {

// The frame-time overlay (F3, --show-fps): frames per second, and what a frame costs the
// processor, split into the game's own work and the graphics driver's, so that a player or a
// bug report can say whether the machine keeps up. The figures are averages over half a
// second, so they can be read.
class FrameTimes {
public:
    // What one frame cost, in seconds: from its start to the next frame's start (`wall`),
    // CPU on the game's thread (`thread`), the part of that spent handing work to the
    // graphics driver and swapping (`driver`), and CPU on every other thread of the process
    // (`others`: a software rasteriser's workers, the sound mixer).
    struct Sample {
        double wall = 0;
        double thread = 0;
        double driver = 0;
        double others = 0;
    };

    // Adds one frame; the shown figures change once half a second has gathered.
    void Add(const Sample& sample);
    // Shows or hides the overlay.
    void Toggle() { visible_ = !visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool visible() const { return visible_; }
    // The overlay's lines ("" until the first half second is in).
    const std::string& text() const { return text_; }
    // Draws the overlay in the top left corner when it is visible.
    void Draw(engine::UiPainter& painter, const engine::Screen& screen) const;

    // The lines for averages of `frames` frames.
    static std::string Text(int frames, const Sample& sum);
    // The same written into `out` (cut to `size` - 1 bytes); answers the length.
    static std::size_t Format(int frames, const Sample& sum, char* out, std::size_t size);

private:
    bool visible_ = false;
    int frames_ = 0;
    Sample sum_;
    std::string text_;
};

}  // namespace app
