#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace scenes {

// Every picture the game's screens show, drawn once when the game scene is built.
struct ScreenArt {
    std::shared_ptr<const engine::Sprite> gear, sound, soundOff, music, musicOff, haptics,
        hapticsOff;
    std::shared_ptr<const engine::Sprite> share, privacy, close, gems, cells;
    std::shared_ptr<const engine::Sprite> addBucket, star, video, hand, pencil, splotch;

    // Draws them all.
    static ScreenArt Draw();
};

}  // namespace scenes
