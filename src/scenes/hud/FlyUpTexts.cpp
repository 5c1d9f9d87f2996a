/*
 * Floats short texts up from a point in the world, using a fixed ring of labels that Awake creates
 * switched off. Show takes the next label and starts its flight, and LateUpdate moves, scales and
 * fades it until its time is up; a label's active state is what marks it as in flight.
 */
#include "scenes/hud/FlyUpTexts.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/render/TextLabel.h"
#include "engine/time/Time.h"

namespace scenes {

void FlyUpTexts::Awake() {
    for (auto& label : labels_) {
        engine::GameObject& go = scene().CreateGameObject("FlyUp", &transform());
        go.layer = gameObject().layer;
        auto& text = go.AddComponent<engine::TextLabel>();
        text.bold = true;
        text.fontSize = fontSize;
        text.outlineWidth = 0.3f;
        label = engine::Ref<engine::TextLabel>(text);
        go.SetActive(false);
    }
}

void FlyUpTexts::Show(std::string_view text, engine::Vector3 at, engine::Color color) {
    const auto i = static_cast<std::size_t>(next_);
    // The ring does not check whether a label is free: a seventh text within 0.9 s takes over the
    // oldest one.
    next_ = (next_ + 1) % kLabels;
    engine::TextLabel* label = labels_[i].Get();
    if (label == nullptr) return;
    if (label->text != text) label->text.assign(text.data(), text.size());
    label->color = color;
    flights_[i] = {at, color, 0};
    label->transform().SetPosition(at);
    label->gameObject().SetActive(true);
}

void FlyUpTexts::LateUpdate() {
    const float dt = time().deltaTime;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        engine::TextLabel* label = labels_[i].Get();
        if (label == nullptr || !label->gameObject().activeSelf()) continue;
        Flight& f = flights_[i];
        f.age += dt;
        const float t = std::min(1.0f, f.age / seconds);
        if (t >= 1) {
            label->gameObject().SetActive(false);
            continue;
        }
        // Quick out, slow at the top; a pop in size at the start; fading over the last part.
        const float up = 1 - (1 - t) * (1 - t);
        label->transform().SetPosition(f.from + engine::Vector3(0, rise * up, 0));
        const float pop = t < 0.15f ? 0.6f + 0.6f * (t / 0.15f)
                                    : 1.2f - 0.2f * std::min(1.0f, (t - 0.15f) / 0.2f);
        label->fontSize = fontSize * pop;
        label->color = f.color.WithAlpha(t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f);
        label->outlineAlpha = 0.85f * label->color.a;
    }
}

}  // namespace scenes
