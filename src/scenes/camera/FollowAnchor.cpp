#include "scenes/camera/FollowAnchor.h"

#include "engine/object/Transform.h"

namespace scenes {

void FollowAnchor::Update() {
    if (!runner) return;
    const engine::Vector3 p = runner->position();
    transform().SetPosition({p.x * sideways, p.y, p.z});
}

}  // namespace scenes
