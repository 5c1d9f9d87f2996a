/*
 * Plays the idle screens' decorative effects by configuring an instance, starting tweens on it and
 * leaving cleanup to a completion callback. Most effects take their instance from a pool found by
 * template name and hand it back through ReturnLater; the light streak is instantiated and
 * destroyed instead, and shares a counted mask on its panel. An instance is anchored at its start
 * point with local position zero, so the move tweens work with offsets from that point. An effect
 * whose template is not set starts nothing.
 */
#include "idle/effects/UIEffects.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "idle/effects/ShineMask.h"

using engine::GameObject;
using engine::Ref;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

// Places a taken instance by its pivot at a point of its parent's rectangle, measured from
// the lower-left corner.
void PlaceAt(GameObject& instance, Vector2 position) {
    auto* rect = instance.GetComponent<engine::RectTransform>();
    if (rect == nullptr) rect = &instance.AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition(position);
    // Local position is the displacement the move tweens animate, so the one left by the previous
    // use must be cleared or the next rise would start where the last one ended.
    instance.transform().SetLocalPosition({});
}

}  // namespace

Vector2 UIEffects::PointOf(const GameObject& element) const {
    const auto target = engine::UiTree::SpaceOf(element);
    const auto self = engine::UiTree::SpaceOf(gameObject());
    // An element without a UI space gives the point (0, 0) rather than an error.
    if (!target || !self) return {};
    // Screen space is the common frame of the two elements. The result is then shifted from this
    // object's pivot to its lower-left corner: with rect.x at -540, a local x of 0 becomes 540.
    const Vector2 local = self->ToLocal(target->ToScreen(target->rect.center()));
    return {local.x - self->rect.x, local.y - self->rect.y};
}

engine::ObjectPool& UIEffects::PoolFor(const engine::Prefab& effect) {
    // An entry whose pool has been destroyed is passed over, and a new pool is built below.
    for (auto& [name, pool] : pools_)
        if (name == effect.name() && pool) return *pool;
    GameObject& holder = scene().CreateGameObject("Pool " + effect.name(), &transform());
    auto& pool = holder.AddComponent<engine::ObjectPool>(engine::ObjectPoolDef{.prefab = effect});
    // Drops the dead entry of this name first, so that the list holds one entry per template.
    std::erase_if(pools_, [&](const auto& entry) { return entry.first == effect.name(); });
    pools_.emplace_back(effect.name(), Ref<engine::ObjectPool>(pool));
    return pool;
}

int UIEffects::TakenCount(const engine::Prefab& effect) const {
    for (const auto& [name, pool] : pools_)
        if (name == effect.name() && pool) return pool->takenCount();
    return 0;
}

GameObject& UIEffects::Take(const engine::Prefab& effect, Vector2 position, float scale) {
    GameObject& instance = PoolFor(effect).Take(&transform(), false);
    instance.transform().SetLocalScale({scale, scale, 1});
    PlaceAt(instance, position);
    // Activation comes last, after scale and place are set, so the instance does not appear with
    // the values of its previous use.
    instance.SetActive(true);
    return instance;
}

UIEffects::Action UIEffects::ReturnLater(const engine::Prefab& effect, GameObject& instance) {
    // The callback runs after this call has returned, so it holds Refs and a copy of the name
    // instead of references. The pool is looked up again at that time, and if it has been
    // destroyed nothing happens.
    return
        [effects = Ref<UIEffects>(*this), name = effect.name(), self = Ref<GameObject>(instance)] {
            if (!effects || !self) return;
            for (auto& [poolName, pool] : effects->pools_)
                if (poolName == name && pool) {
                    pool->Give(*self);
                    return;
                }
        };
}

void UIEffects::DoImageEffectForButtonClick(std::shared_ptr<const engine::Sprite> sprite,
                                            Vector2 position) {
    if (!buttonEffect.valid()) return;
    GameObject& instance = Take(buttonEffect, position, 1);
    auto* image = instance.GetComponent<engine::Image>();
    if (image != nullptr) {
        image->sprite = std::move(sprite);
        image->SetNativeSize();
        // A reused image still has the alpha its last fade ended on, so it is made opaque before
        // the new fade starts.
        image->SetAlpha(1);
        Tween::Alpha(*image, 0, 0.6f);
    }
    // The instance goes back when the rise ends, not the fade, because the rise is the longer of
    // the two (0.8 s against 0.6 s). Units(0.7) is 0.7 * 192 = 134.4 canvas units.
    Tween::MoveLocalY(instance.transform(), Units(0.7f), 0.8f)
        .OnComplete(ReturnLater(buttonEffect, instance));
}

void UIEffects::DoCostTextEffectForButtonClick(std::string_view text, Vector2 position) {
    if (!buttonTextEffect.valid()) return;
    GameObject& instance = Take(buttonTextEffect, position, 1);
    if (auto* label = instance.GetComponent<engine::Text>()) {
        label->text = std::string(text);
        label->SetAlpha(1);
        Tween::Alpha(*label, 0.2f, 0.8f);
    }
    Tween::MoveLocalY(instance.transform(), Units(0.7f), 0.8f)
        .OnComplete(ReturnLater(buttonTextEffect, instance));
}

void UIEffects::DoGrowTextEffectForButtonClick(std::string_view text, Vector2 position,
                                               engine::Color color) {
    if (!buttonTextGrowEffect.valid()) return;
    GameObject& instance = Take(buttonTextGrowEffect, position, 1);
    if (auto* label = instance.GetComponent<engine::Text>()) {
        label->text = std::string(text);
        // The alpha of the given colour is ignored: the text starts opaque whatever the caller
        // passes.
        label->SetColor(color.WithAlpha(1));
        Tween::Alpha(*label, 0, 1.3f);
    }
    Tween::MoveLocalY(instance.transform(), Units(1.5f), 1.3f)
        .OnComplete(ReturnLater(buttonTextGrowEffect, instance));
}

void UIEffects::DoTextProgressEffectForOrgans(std::string_view text, int percent, Vector2 position,
                                              engine::Color _color) {
    if (!progressTextDisplay.valid()) return;
    // Taken at scale 0 so that the tween below can grow it to full size.
    GameObject& instance = Take(progressTextDisplay, position, 0);
    auto* label = instance.GetComponent<engine::Text>();
    Tween::Scale(instance.transform(), Vector3::one(), 1);
    if (label == nullptr) return;
    label->text = std::string(text);
    const engine::Color tint = percent >= 100 ? engine::Color(0, 1, 0) : _color;
    // Starts transparent in the chosen tint; the fades below change only the alpha.
    label->SetColor(tint.WithAlpha(0));
    const Ref<engine::Text> shown(*label);
    // Fade in, pause and fade out are chained, so the instance is back in its pool about 3 s after
    // the call. The callback that returns it is made now and handed to the second fade.
    Tween::Alpha(*label, 1, 1)
        .OnComplete([giveBack = ReturnLater(progressTextDisplay, instance), shown] {
            if (!shown) return;
            Tween::Alpha(*shown, 0, 1).SetDelay(1).OnComplete(giveBack);
        });
}

void UIEffects::DoFlyTextEffect(std::string_view text, Vector2 from, Vector2 to) {
    if (!buttonTextEffect.valid()) return;
    GameObject& instance = Take(buttonTextEffect, from, 1);
    if (auto* label = instance.GetComponent<engine::Text>()) {
        label->text = std::string(text);
        label->SetAlpha(1);
    }
    // The target is an offset because the instance is already anchored at from: flying from (100,
    // 200) to (400, 250) moves it by (300, 50).
    Tween::MoveLocal(instance.transform(), {to.x - from.x, to.y - from.y, 0}, 0.8f)
        .OnComplete(ReturnLater(buttonTextEffect, instance));
}

void UIEffects::DoShineEffect(GameObject& obj, float time, Action onCompleted) {
    if (!shineEffect.valid()) {
        // Without a streak there is nothing to wait for, so the callback runs at once and a caller
        // that continues from it is not left hanging.
        if (onCompleted) onCompleted();
        return;
    }
    // Paired with the Release in the completion callback below.
    ShineMask::Acquire(obj);
    GameObject& streak = scene().Instantiate(shineEffect, &obj.transform());
    streak.transform().SetLocalScale({10, 50, 1});
    auto* rect = streak.GetComponent<engine::RectTransform>();
    if (rect == nullptr) rect = &streak.AddComponent<engine::RectTransform>();
    const auto* panel = obj.GetComponent<engine::RectTransform>();
    const auto space = engine::UiTree::SpaceOf(obj);
    // The laid-out width is preferred; sizeDelta is the fallback when the panel has no UI space,
    // and 0 when it has no RectTransform either.
    const float panelWidth =
        space ? space->rect.width : (panel != nullptr ? panel->sizeDelta().x : 0);
    // The streak's centre travels from one streak width outside the left edge to one outside the
    // right. For a panel 600 wide and a streak 100 wide, w is 800 and x runs from -400 to 400.
    const float w = panelWidth + 2 * rect->sizeDelta().x;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition({-w / 2, 0});
    streak.SetActive(true);
    const Ref<GameObject> panelRef(obj), streakRef(streak);
    Tween::Value(scene(), -w / 2, w / 2, time,
                 [streakRef](float x) {
                     if (!streakRef) return;
                     if (auto* r = streakRef->GetComponent<engine::RectTransform>())
                         r->SetAnchoredPosition({x, r->anchoredPosition().y});
                 })
        .SetOwner(streak)
        .OnComplete([panelRef, streakRef, onCompleted = std::move(onCompleted)] {
            if (panelRef) ShineMask::Release(*panelRef);
            if (streakRef) streakRef->scene().Destroy(*streakRef);
            if (onCompleted) onCompleted();
        });
}

void UIEffects::DoImageEffectForTitanium(Vector2 startPosition, Vector2 endPosition,
                                         Action animationDone, float delay) {
    if (!titaniumEffect.valid()) return;
    GameObject& instance = Take(titaniumEffect, startPosition, 1);
    // Reads the member time: the default 0.5 gives 0.8 s.
    const float seconds = time + 0.3f;
    if (auto* image = instance.GetComponent<engine::Image>()) {
        image->SetNativeSize();
        image->SetAlpha(1);
        // Only the move waits for delay, so this callback comes that much before the arrival. With
        // 0.8 s and a delay of 0.2 it runs at 0.8 s and the image arrives at 1.0 s.
        Tween::Alpha(*image, 0.6f, seconds).OnComplete([animationDone = std::move(animationDone)] {
            if (animationDone) animationDone();
        });
    }
    const Vector2 offset{endPosition.x - startPosition.x, endPosition.y - startPosition.y};
    Tween::MoveLocal(instance.transform(), {offset.x, offset.y, 0}, seconds)
        .SetDelay(delay)
        .OnComplete(ReturnLater(titaniumEffect, instance));
}

void UIEffects::DoImageGlowEffectForTitanium(Vector2 startPosition, Action animationDone) {
    if (!titaniumGlowImage.valid()) return;
    GameObject& instance = Take(titaniumGlowImage, startPosition, 1);
    if (auto* image = instance.GetComponent<engine::Image>()) {
        image->SetNativeSize();
        image->SetAlpha(1);
        Tween::Alpha(*image, 0.1f, 0.4f).OnComplete([animationDone = std::move(animationDone)] {
            if (animationDone) animationDone();
        });
    }
    // The growth outlasts the fade by 0.1 s, so animationDone has already been started when the
    // instance returns to its pool.
    Tween::Scale(instance.transform(), {2, 2, 2}, 0.5f)
        .OnComplete(ReturnLater(titaniumGlowImage, instance));
}
