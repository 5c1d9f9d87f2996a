#include "scenes/level/TownLayout.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace scenes {

engine::Vector3 TownLayout::SafeStandingPlace(engine::Vector3 p) {
    engine::Vector3 at{engine::Mathf::Clamp(p.x, kAreaMin.x, kAreaMax.x), kAreaMin.y,
                       engine::Mathf::Clamp(p.z, kAreaMin.z, kAreaMax.z)};
    // A body that came to rest on a carriageway stands up on the nearer kerb, a runner's
    // width and a hand clear of the cars' lane, which lies off the street's middle.
    const float half = kStreetWidth / 2 + 0.5f;
    for (float street : kStreetZ)
        if (std::fabs(at.z - street) < half) at.z = at.z < street ? street - half : street + half;
    return at;
}

}  // namespace scenes
