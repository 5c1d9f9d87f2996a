#pragma once

#include <functional>

#include "engine/object/Ref.h"
#include "screens/manager/BaseScreen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class IdleHub;

// The result of a time travel: a loading popup while the travel animation runs, then the span
// and the cells gained, closed with OK or the back key. Made by the shop, destroyed 0.5 s after
// it closes.
// KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
class TimeTraveledView : public UIScreenManager::BaseScreen {
public:
    // --- Filled by the scene ----------------------------------------------------------------
    engine::Ref<engine::GameObject> timeTravelLoadingPopup;
    engine::Ref<engine::GameObject> timeTravelPopup;
    engine::Ref<engine::Button> okButtonView;
    engine::Ref<engine::Text> cellText;
    engine::Ref<engine::Text> timeTravelTimeText;
    engine::Ref<engine::Image> timeTravelEffectImage;
    // Set by the shop.
    engine::Ref<IdleHub> gameManager;
    // Run once when the player confirms.
    std::function<void()> onPopupClosed;

    void Init();
    void InitTimeTravelled();
    void Release();
    void ReleaseTimeTravelled();
    void OkButtonClicked();
    void PlaySound() {}

    // True once the view has been released (it is on its way out).
    bool released() const { return released_; }
    // The back key, while shown: the OK button.
    void OnBackKey() override;

private:
    bool released_ = false;
};
