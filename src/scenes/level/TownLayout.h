#pragma once

#include <array>

#include "engine/math/Vector3.h"

namespace scenes {

// Where things stand in the town block. The camera looks toward -z, so a stick pushed up
// walks a runner toward -z, to the row of houses at the top of the screen; their fronts
// face the camera on the z = kHouseFrontZ line. The player's house stands in the middle so
// that its front contact point is (0.35, 0.1, -4.15); a rival paints facing +x (yaw 90),
// from the pocket of lawn on the west side of its house.
struct TownLayout {
    // The houses' fronts.
    static constexpr float kHouseFrontZ = -4.6f;
    // House parents by runner index: first rival, second rival, player.
    static constexpr std::array<engine::Vector3, 3> kHouseParents = {
        engine::Vector3{-5.95f, 0, kHouseFrontZ}, engine::Vector3{6.65f, 0, kHouseFrontZ},
        engine::Vector3{0.35f, 0, kHouseFrontZ}};
    // Their names, by which each runner knows its own house's collider.
    static constexpr std::array<const char*, 3> kHouseNames = {"HouseAI_0", "HouseAI_1",
                                                               "HousePlayer"};
    // Where the player's runner is moved to when it runs into its house.
    static constexpr engine::Vector3 kPlayerContact{0.35f, 0.1f, -4.15f};
    // What the runners can reach (inside the fences), at their height.
    static constexpr engine::Vector3 kAreaMin{-9.0f, 0.1f, -4.25f};
    static constexpr engine::Vector3 kAreaMax{9.6f, 0.1f, 11.7f};
    // The fences around the block.
    static constexpr float kFenceWest = -9.6f, kFenceEast = 10.2f, kFenceSouth = 12.2f,
                           kBackZ = -8.6f;
    // Two streets cross the block along x; cars drive east on the first, west on the second.
    static constexpr std::array<float, 2> kStreetZ = {0.8f, 7.6f};
    static constexpr float kStreetWidth = 2.5f;
    static constexpr float kPavementWidth = 0.75f;
    // Cars run from -kCarRun to kCarRun along their street, well beyond the fences.
    static constexpr float kCarRun = 34;
    // Where a new player stands: on the open lane in front of its house.
    static constexpr engine::Vector3 kPlayerStart{0.35f, 0.1f, -1.9f};

    // The nearest place to `p` where a runner may stand up: inside the fences, on the ground,
    // and off the roadway (on the nearer pavement), where no car runs it over.
    static engine::Vector3 SafeStandingPlace(engine::Vector3 p);
};

}  // namespace scenes
