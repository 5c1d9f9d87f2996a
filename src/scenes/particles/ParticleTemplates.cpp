#include "scenes/particles/ParticleTemplates.h"

#include <cstdint>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "race/ParticleColorUpdate.h"
#include "toolkit/ParticleAutoDestroy.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::ParticleShape;
using engine::ParticleSystem;

// A second system under an effect's root, for a layer of the same effect.
ParticleSystem& Layer(GameObject& root, const char* name, engine::Vector3 euler) {
    GameObject& go = root.scene().CreateGameObject(name, &root.transform());
    go.layer = root.layer;
    go.transform().SetLocalEulerAngles(euler);
    return go.AddComponent<ParticleSystem>();
}

// Copies are tinted before they play (ParticleColorUpdate::PlayCopy), so none plays on
// waking, and each removes itself once its particles are gone.
void Finish(GameObject& root, ParticleSystem& main, ParticleSystem& second) {
    main.playOnAwake = false;
    second.playOnAwake = false;
    auto& tint = root.AddComponent<ParticleColorUpdate>();
    tint.particle_0 = main;
    tint.particle_1 = second;
    root.AddComponent<ParticleAutoDestroy>();
}

// Each copy of a template throws its own pattern, in the same order from run to run.
std::uint32_t Seed(std::uint32_t layer, std::uint32_t copy) { return layer + copy * 7919u; }

}  // namespace

engine::Prefab ParticleTemplates::BucketBurst() {
    return engine::Prefab("BucketBurst",
                          [copies = std::make_shared<std::uint32_t>(0)](GameObject& root) {
                              const std::uint32_t copy = (*copies)++;
                              // Drops thrown up and out of the pail...
                              auto& drops = root.AddComponent<ParticleSystem>();
                              drops.duration = 0.7f;
                              drops.bursts = {{0, 30}};
                              drops.shape = ParticleShape::Sphere;
                              drops.shapeRadius = 0.2f;
                              drops.startSpeed = 3.4f;
                              drops.startLifetime = 0.7f;
                              drops.startSize = 0.22f;
                              drops.gravityModifier = 1.2f;
                              drops.randomSeed = Seed(1201, copy);
                              // ...over a quick soft pop of big blobs that swell and fade where it
                              // stood.
                              ParticleSystem& pop = Layer(root, "Pop", {-90, 0, 0});
                              pop.duration = 0.35f;
                              pop.bursts = {{0, 10}};
                              pop.shapeAngle = 60;
                              pop.startSpeed = 1.1f;
                              pop.startLifetime = 0.38f;
                              pop.startSize = 0.5f;
                              pop.endSizeFactor = 1.8f;
                              pop.randomSeed = Seed(1202, copy);
                              Finish(root, drops, pop);
                          });
}

engine::Prefab ParticleTemplates::PaintSplash() {
    return engine::Prefab(
        "PaintSplash", [copies = std::make_shared<std::uint32_t>(0)](GameObject& root) {
            const std::uint32_t copy = (*copies)++;
            root.transform().SetLocalEulerAngles({-90, 0, 0});  // the cones point up
            // A fountain of paint from the body...
            auto& fountain = root.AddComponent<ParticleSystem>();
            fountain.duration = 0.8f;
            fountain.bursts = {{0, 34}};
            fountain.shapeAngle = 55;
            fountain.startSpeed = 4.5f;
            fountain.startLifetime = 0.9f;
            fountain.startSize = 0.24f;
            fountain.gravityModifier = 1.4f;
            fountain.randomSeed = Seed(1301, copy);
            // ...and a low ring of splats thrown along the ground.
            ParticleSystem& ring = Layer(root, "Ring", {0, 0, 0});
            ring.duration = 0.5f;
            ring.bursts = {{0, 18}};
            ring.shapeAngle = 85;
            ring.shapeRadius = 0.2f;
            ring.startSpeed = 2.6f;
            ring.startLifetime = 0.55f;
            ring.startSize = 0.3f;
            ring.gravityModifier = 0.6f;
            ring.randomSeed = Seed(1302, copy);
            Finish(root, fountain, ring);
        });
}

engine::ObjectPool& ParticleTemplates::Pool(engine::Scene& scene, const engine::Prefab& effect,
                                            int ahead) {
    GameObject& holder = scene.CreateGameObject(effect.name() + " pool");
    return holder.AddComponent<engine::ObjectPool>(
        engine::ObjectPoolDef{.prefab = effect, .prewarm = ahead});
}

engine::ParticleSystem& ParticleTemplates::Spray(GameObject& nozzle) {
    // A narrow jet out of the nozzle that widens into mist; the runner gives it the paint's
    // colour each time it starts spraying.
    auto& spray = nozzle.AddComponent<ParticleSystem>();
    spray.looping = true;
    spray.duration = 1;
    spray.rateOverTime = 150;
    spray.shapeAngle = 14;
    spray.startSpeed = 3.5f;
    spray.startLifetime = 0.35f;
    spray.startSize = 0.11f;
    spray.endSizeFactor = 3.0f;
    spray.gravityModifier = 0.3f;
    spray.maxParticles = 80;
    spray.randomSeed = 1401;
    return spray;
}

}  // namespace scenes
