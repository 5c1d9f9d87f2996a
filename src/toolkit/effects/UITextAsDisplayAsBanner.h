#pragma once

#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

// A text that scrolls across its box like a news banner: its anchored x runs from range.x to
// range.y once per pass, a pass taking 100 / speed seconds. With listeners on
// onTextAnimationCompleted each pass starts again as it reaches the end (and raises the
// event); without, the text rests at the end for the last tenth of the cycle.
class UITextAsDisplayAsBanner : public engine::Component {
public:
    // The moving text; it carries the Text label.
    engine::Ref<engine::RectTransform> targetTextRT;
    // Anchored x at the start (x) and at the end (y) of a pass.
    engine::Vector2 range{};
    // Progress of the pass.
    float totalTime = 0;
    // At 100 a pass takes 1 s.
    float speed = 100;
    // Raised at the end of each pass.
    engine::UiEvent<> onTextAnimationCompleted;

    // Shows `data` and sets the range from this box's width and the text's: a pass starts
    // with the text 10 units past the box's right edge and ends 10 units past its left one
    // (for a text anchored at the box's centre, pivot at its left edge).
    void Recalculate(std::string_view data);

protected:
    void LateUpdate() override;
};
