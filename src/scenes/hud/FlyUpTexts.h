#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class TextLabel;
}

namespace scenes {

// Short texts that pop up at a point in the world, rise and fade ("+1" at a pickup, "-3" for
// paint lost): a few labels made once and used in turn, so showing one builds nothing.
class FlyUpTexts : public engine::Component {
public:
    static constexpr int kLabels = 6;
    // How long a text lives, how far it rises and how big it is.
    float seconds = 0.9f;
    float rise = 1.3f;
    float fontSize = 0.62f;

    // Shows `text` rising from `at` in `color` (the outline follows the colour).
    void Show(std::string_view text, engine::Vector3 at, engine::Color color);
    // The labels, for tests: each shows while its object is on.
    const std::array<engine::Ref<engine::TextLabel>, kLabels>& labels() const { return labels_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Flight {
        engine::Vector3 from{};
        engine::Color color{};
        float age = 0;
    };
    std::array<engine::Ref<engine::TextLabel>, kLabels> labels_;
    std::array<Flight, kLabels> flights_{};
    int next_ = 0;
};

}  // namespace scenes
