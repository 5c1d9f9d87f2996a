#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/ShakeParams.h"
#include "engine/tween/TweenId.h"

namespace engine {

// The state of one tween in a TweenSystem's pool. Slots are reused once their tween has
// ended, so a running game makes no allocation per frame; callbacks are set once, when
// the tween is made. Only TweenSystem and the Tween builder touch it.
struct TweenSlot {
    // What the tween drives.
    enum class Kind {
        Position,       // world position of a transform (one axis or all)
        LocalPosition,  // local position
        LocalScale,     // local scale
        LocalEuler,     // local rotation as Euler angles in degrees
        Alpha,          // alpha of a ColorTarget
        Tint,           // whole colour of a ColorTarget
        Float,          // values handed to a setter
        Vector2,
        Vector3,
        Color,
        ShakePosition,  // local position wobbling about where it was
        ShakeRotation,  // local rotation wobbling about where it was
    };
    using Values = std::array<float, 4>;
    using Setter =
        std::variant<std::monostate, std::function<void(float)>,
                     std::function<void(engine::Vector2)>, std::function<void(engine::Vector3)>,
                     std::function<void(engine::Color)>>;

    TweenId id = 0;
    Kind kind = Kind::Float;
    // For vector kinds of a transform: the one axis driven (0..2), or -1 for all.
    int axis = -1;

    // The object whose destruction ends the tween quietly, if any.
    Ref<Object> target;
    bool hasTarget = false;
    // The colour side of `target`; read only after `target` was found alive.
    ColorTarget* colorTarget = nullptr;

    Values from{};
    Values to{};
    float duration = 0;
    double delayLeft = 0;
    double elapsed = 0;  // within the current pass
    int loops = 1;       // passes in all; negative: for ever
    long long pass = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool started = false;  // the delay is over and the start values are taken
    bool done = false;     // finished or cancelled; the slot is freed after the pass
    std::int64_t createdFrame = 0;

    ShakeParams shake;
    std::uint64_t shakeSeed = 0;

    Setter setter;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace engine
