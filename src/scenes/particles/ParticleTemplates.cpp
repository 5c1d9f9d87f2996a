#include "scenes/particles/ParticleTemplates.h"

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "toolkit/ParticleAutoDestroy.h"

namespace scenes {

engine::Prefab ParticleTemplates::BucketBurst() {
    return engine::Prefab("BucketBurst", [](engine::GameObject& root) {
        auto& ps = root.AddComponent<engine::ParticleSystem>();
        ps.playOnAwake = true;
        ps.duration = 0.6f;
        ps.bursts = {{0, 26}};
        ps.shape = engine::ParticleShape::Sphere;
        ps.shapeRadius = 0.25f;
        ps.startSpeed = 3.2f;
        ps.startLifetime = 0.6f;
        ps.startSize = 0.2f;
        ps.gravityModifier = 1.1f;
        root.AddComponent<ParticleAutoDestroy>();
    });
}

engine::Prefab ParticleTemplates::PaintSplash() {
    return engine::Prefab("PaintSplash", [](engine::GameObject& root) {
        root.transform().SetLocalEulerAngles({-90, 0, 0});  // the cone points up
        auto& ps = root.AddComponent<engine::ParticleSystem>();
        ps.playOnAwake = true;
        ps.duration = 0.8f;
        ps.bursts = {{0, 40}};
        ps.shapeAngle = 70;
        ps.startSpeed = 4.5f;
        ps.startLifetime = 0.9f;
        ps.startSize = 0.24f;
        ps.gravityModifier = 1.4f;
        root.AddComponent<ParticleAutoDestroy>();
    });
}

}  // namespace scenes
