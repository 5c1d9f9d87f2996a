#pragma once

#include "engine/math/Color.h"

namespace scenes {

// The game's look in one place: the brand palette and the type scale every screen uses.
// Why these: a warm coral for the main action, a teal for calm actions and a sunny yellow
// for rewards read well on phones in daylight and match the paint-race theme; the ink is a
// deep violet rather than black so shadows and text stay soft.
struct Brand {
    static constexpr engine::Color coral{1.0f, 0.42f, 0.33f, 1};
    static constexpr engine::Color coralDark{0.82f, 0.27f, 0.22f, 1};
    static constexpr engine::Color teal{0.13f, 0.69f, 0.72f, 1};
    static constexpr engine::Color tealDark{0.07f, 0.50f, 0.55f, 1};
    static constexpr engine::Color sun{1.0f, 0.80f, 0.18f, 1};
    static constexpr engine::Color grape{0.49f, 0.35f, 0.87f, 1};
    static constexpr engine::Color ink{0.17f, 0.14f, 0.29f, 1};
    static constexpr engine::Color inkSoft{0.42f, 0.39f, 0.55f, 1};
    static constexpr engine::Color card{1.0f, 0.99f, 0.97f, 1};
    static constexpr engine::Color field{0.95f, 0.93f, 0.98f, 1};
    static constexpr engine::Color mist{0.86f, 0.84f, 0.92f, 1};
    static constexpr engine::Color white{1, 1, 1, 1};
    // The dim layer behind every modal card.
    static constexpr engine::Color backdrop{0.09f, 0.06f, 0.18f, 0.62f};
    // Soft drop shadows.
    static constexpr engine::Color shadow{0.10f, 0.05f, 0.22f, 0.35f};
    // Sky of the loader and of the game's backdrop, top and bottom.
    static constexpr engine::Color skyTop{0.44f, 0.36f, 0.90f, 1};
    static constexpr engine::Color skyBottom{1.0f, 0.55f, 0.45f, 1};

    // Type scale in canvas units of the 1080x1920 reference layout.
    static constexpr float display = 150;
    static constexpr float title = 84;
    static constexpr float heading = 64;
    static constexpr float body = 52;
    static constexpr float button = 56;
    static constexpr float caption = 38;

    // Corner radii.
    static constexpr float cardRadius = 56;
    static constexpr float pillRadius = 60;
};

}  // namespace scenes
