#include "scenes/ui/PopIn.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/tween/Tween.h"

namespace scenes {

void PopIn::OnEnable() {
    // Not quite nothing: a zero scale has no inverse for the UI's hit tests.
    transform().SetLocalScale({0.01f, 0.01f, 1});
    tween_ = engine::Tween::Scale(transform(), {1, 1, 1}, seconds)
                 .SetDelay(delay)
                 .SetEase(engine::Ease::OutBack);
}

void PopIn::OnDisable() {
    // Hidden half way, it starts whole the next time rather than from where it stopped.
    if (tween_ != 0) engine::Tween::Cancel(scene(), tween_);
    tween_ = 0;
    transform().SetLocalScale({1, 1, 1});
}

}  // namespace scenes
