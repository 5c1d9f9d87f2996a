/*
 * Wraps button clicks in one sequence of log, sound, pop and work. Screens attach handlers with
 * Bind, and those handlers call Run, usually with ParentOf as the target.
 */
#include "screens/ButtonPop.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "managers/sound/SoundController.h"
#include "screens/manager/EffectsUtil.h"

void ButtonPop::Run(engine::GameObject* target, std::string_view clickLog,
                    std::function<void()> work) {
    // Checked before the log and the sound, so an ignored click leaves no trace.
    if (target != nullptr && EffectsUtil::IsPopInFlight(*target)) return;
    if (!clickLog.empty()) engine::Debug::Log(clickLog);
    SoundController::PlaySound(SoundController::ButtonClick);
    if (target == nullptr) {
        if (work) work();
        return;
    }
    EffectsUtil::ButtonClickEffect(*target, std::move(work), kSeconds);
}

void ButtonPop::Bind(engine::Button* button, engine::Component& owner,
                     std::function<void()> handler) {
    if (button == nullptr) return;
    // Clearing first lets a screen bind again each time it is shown without its handler running
    // twice.
    button->onClick.RemoveAllListeners();
    const engine::Ref<engine::Component> alive(owner);
    button->onClick.AddListener([alive, handler = std::move(handler)] {
        if (alive) handler();
    });
}

void ButtonPop::Unbind(engine::Button* button) {
    if (button != nullptr) button->onClick.RemoveAllListeners();
}

engine::GameObject* ButtonPop::ParentOf(engine::Button* button) {
    if (button == nullptr) return nullptr;
    engine::Transform* parent = button->transform().parent();
    // A button without a parent pops its own object.
    return parent != nullptr ? &parent->gameObject() : &button->gameObject();
}
