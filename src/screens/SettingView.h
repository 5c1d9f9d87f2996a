#pragma once

#include <memory>
#include <string_view>

#include "engine/object/Ref.h"
#include "screens/manager/BaseScreen.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

class ScreenHub;

// The settings panel over the current screen: sound, music and haptics switches (stored as
// integer preferences, 0 on and 1 off, shown as on/off pictures), share, privacy and close.
// Start-up applies the stored switches through the three init steps.
class SettingView : public UIScreenManager::BaseScreen {
public:
    // --- Filled by the scene ----------------------------------------------------------------
    engine::Ref<engine::Button> closedButtonView, privacyButtonView, shareButtonView;
    engine::Ref<engine::Image> soundImage, musicImage, hapticImage;
    std::shared_ptr<const engine::Sprite> musciOnSprite, musicOffSprite;
    std::shared_ptr<const engine::Sprite> soundOnSprite, soundOffSprite;
    std::shared_ptr<const engine::Sprite> hapticOnSprite, hapticOffSprite;
    // The hub, which saves after a switch changes.
    engine::Ref<ScreenHub> gameManager;
    float moveTime = 0.3f;

    void PrepareForInAnimation(DataBundle* hashtable) override;
    void PrepareForOutAnimation(DataBundle* hashtable) override;
    void Init();
    void Release();

    // Apply a stored switch: log it, show its picture, mute or unmute.
    void SoundInit();
    void MusicInit();
    void HapticInit();
    // Flip a stored switch (a value other than 0 or 1 is left alone), then apply it.
    void SoundClick();
    void MusicClick();
    // KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
    void HpaticClick();

    void OnClose();
    void OnShareButtonClicked();
    void OnPrivacyButtonClicked();
    // The back key, while shown: closes the panel.
    void BackButtonAndroid();
    void OnBackKey() override { BackButtonAndroid(); }

private:
    // Logs the switch and answers its value.
    static int ReadSwitch(std::string_view key, std::string_view logPrefix);
    // Flips 0 and 1; answers whether it stored anything.
    bool Flip(std::string_view key);
};
