#pragma once

#include <cstdint>

namespace scenes {

// The game's pictures, drawn by GameIcons. The *Off forms carry a slash for a switched-off setting.
enum class Icon : std::uint8_t {
    Gear,
    Sound,
    SoundOff,
    Music,
    MusicOff,
    Haptics,
    HapticsOff,
    Share,
    Privacy,
    Close,
    Gems,
    Cells,
    Count
};

}  // namespace scenes
