#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class ObjectPool;
}  // namespace engine

// Short decorative animations of the idle screens: floating images and texts that rise and
// fade from a button, a progress text that pops in and out, a text flying between two points,
// a light streak across a panel and two effects for a collected resource. Every effect starts
// its tweens and returns at once.
//
// Positions are points of this object's own rectangle, in canvas units measured from its
// lower-left corner (PointOf gives the one of any UI element); the object should lie over the
// screens it decorates, on the canvas above them. The floating instances come from one object
// pool per template and go back to it when their animation ends.
class UIEffects : public engine::Component {
public:
    using Action = std::function<void()>;

    // The effects' rises were tuned on a camera-space canvas whose view is 10 units tall over
    // the 1920-unit reference height: one of those units is 192 of ours.
    static constexpr float kCanvasUnitsPerCameraUnit = 1920.0f / 10.0f;

    // --- Filled by the scene ------------------------------------------------------------------
    // An image (its root carries an Image).
    engine::Prefab buttonEffect;
    // A label (its root carries a Text), also the flying text.
    engine::Prefab buttonTextEffect;
    engine::Prefab buttonTextGrowEffect;
    engine::Prefab progressTextDisplay;
    // A light streak (its root carries a RectTransform and a graphic); copied, not pooled.
    engine::Prefab shineEffect;
    engine::Prefab titaniumEffect;
    engine::Prefab titaniumGlowImage;
    // Seconds of the titanium move and fade, less 0.3.
    float time = 0.5f;

    // Does nothing.
    void Init() {}

    // The centre of a UI element as a point of this object's rectangle.
    engine::Vector2 PointOf(const engine::GameObject& element) const;

    // The sprite at its native size rises 0.7 over 0.8 s while fading out over 0.6 s.
    void DoImageEffectForButtonClick(std::shared_ptr<const engine::Sprite> sprite,
                                     engine::Vector2 position);
    // The text rises 0.7 over 0.8 s while fading to 0.2.
    void DoCostTextEffectForButtonClick(std::string_view text, engine::Vector2 position);
    // The coloured text rises 1.5 over 1.3 s while fading out.
    void DoGrowTextEffectForButtonClick(std::string_view text, engine::Vector2 position,
                                        engine::Color color);
    // The text grows in and fades in over 1 s (green from 100 percent on), stays 1 s, fades out
    // over 1 s.
    void DoTextProgressEffectForOrgans(std::string_view text, int percent, engine::Vector2 position,
                                       engine::Color _color);
    // The text flies from one point to another over 0.8 s.
    void DoFlyTextEffect(std::string_view text, engine::Vector2 from, engine::Vector2 to);
    // A streak crosses `obj` from left to right over `time` s, clipped at its edges.
    void DoShineEffect(engine::GameObject& obj, float time, Action onCompleted);
    // The image fades to 0.6 over time + 0.3 s from the start and moves to the end point over
    // as long after `delay`; `animationDone` runs when the fade ends.
    void DoImageEffectForTitanium(engine::Vector2 startPosition, engine::Vector2 endPosition,
                                  Action animationDone, float delay);
    // The image doubles in size over 0.5 s while fading to 0.1 over 0.4 s; `animationDone`
    // runs when the fade ends.
    void DoImageGlowEffectForTitanium(engine::Vector2 startPosition, Action animationDone);

    // Instances of a template handed out and not yet back (0 for a template never used).
    int TakenCount(const engine::Prefab& effect) const;

private:
    // The pool of a template (made on first use, under this object).
    engine::ObjectPool& PoolFor(const engine::Prefab& effect);
    // Takes an instance, puts it under this object at `position` with the given scale, and
    // activates it.
    engine::GameObject& Take(const engine::Prefab& effect, engine::Vector2 position, float scale);
    // What hands an instance back to its template's pool when called (nothing when the
    // instance or these effects are gone by then).
    Action ReturnLater(const engine::Prefab& effect, engine::GameObject& instance);
    static float Units(float cameraUnits) { return cameraUnits * kCanvasUnitsPerCameraUnit; }

    std::vector<std::pair<std::string, engine::Ref<engine::ObjectPool>>> pools_;
};
