/*
 * Runs the settings panel: showing it binds the close, privacy and share buttons and focuses
 * close, and hiding it unbinds them. The sound, music and haptic switches are stored as integers
 * in which 0 means on and 1 means off. A switch click flips the stored value, saves it, then reads
 * it back to set the icon and the matching manager, so the stored value is the single source for
 * both.
 */
#include "screens/SettingView.h"

#include <string>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "managers/haptics/HapticTouchManager.h"
#include "managers/sound/SoundController.h"
#include "managers/store/StoreScript.h"
#include "screens/ButtonPop.h"
#include "screens/ScreenHub.h"
#include "screens/manager/UIManagerExtension.h"

namespace {

// The image may be missing from the scene; the switch itself still takes effect, only without an
// icon.
void ShowSprite(const engine::Ref<engine::Image>& image,
                const std::shared_ptr<const engine::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

void SettingView::PrepareForInAnimation(DataBundle* /*hashtable*/) { Init(); }

void SettingView::PrepareForOutAnimation(DataBundle* /*hashtable*/) { Release(); }

void SettingView::Init() {
    ButtonPop::Bind(closedButtonView.Get(), *this, [this] { OnClose(); });
    ButtonPop::Bind(privacyButtonView.Get(), *this, [this] { OnPrivacyButtonClicked(); });
    ButtonPop::Bind(shareButtonView.Get(), *this, [this] { OnShareButtonClicked(); });
    if (auto* events = engine::EventSystem::Current(scene()))
        events->SetSelected(closedButtonView.Get());
}

void SettingView::Release() {
    ButtonPop::Unbind(closedButtonView.Get());
    ButtonPop::Unbind(privacyButtonView.Get());
    ButtonPop::Unbind(shareButtonView.Get());
}

// A key that was never written reads as 0, so every switch starts out on.
int SettingView::ReadSwitch(std::string_view key, std::string_view logPrefix) {
    const int v = DataManager::GetInt(key, 0);
    engine::Debug::Log(std::string(logPrefix) + std::to_string(v));
    return v;
}

// The controller's argument follows the stored value: 1 shows the off icon and passes true, 0
// shows the on icon and passes false. Any other value changes neither icon nor sound.
void SettingView::SoundInit() {
    const int v = ReadSwitch(Constants::SOUND, "Sound: ");
    if (v == 1) {
        ShowSprite(soundImage, soundOffSprite);
        SoundController::SFXSound(true);
    } else if (v == 0) {
        ShowSprite(soundImage, soundOnSprite);
        SoundController::SFXSound(false);
    }
}

// Works like SoundInit, with true again standing for off.
void SettingView::MusicInit() {
    const int v = ReadSwitch(Constants::MUSIC, "Music: ");
    if (v == 1) {
        ShowSprite(musicImage, musicOffSprite);
        SoundController::BGSound(true);
    } else if (v == 0) {
        ShowSprite(musicImage, musciOnSprite);
        SoundController::BGSound(false);
    }
}

// The haptic flag runs the other way round from the two sound calls: it is an enable flag, so a
// stored 1 sets it to false.
void SettingView::HapticInit() {
    const int v = ReadSwitch(Constants::HAPTIC, "Haptic: ");
    if (v == 1) {
        ShowSprite(hapticImage, hapticOffSprite);
        HapticTouchManager::isHpaticEnable = false;
    } else if (v == 0) {
        ShowSprite(hapticImage, hapticOnSprite);
        HapticTouchManager::isHpaticEnable = true;
    }
}

// Turns 0 into 1 and 1 into 0. Any other stored value is left alone and nothing is saved, which
// the return value of false reports.
bool SettingView::Flip(std::string_view key) {
    const int v = DataManager::GetInt(key, 0);
    if (v != 0 && v != 1) return false;
    DataManager::SetInt(key, v == 0 ? 1 : 0);
    // A switch is a setting the player expects to stick, even if the app is killed next.
    if (gameManager) gameManager->SaveData();
    return true;
}

// The flip has to come first, because SoundInit applies whatever is stored. From a stored 0, one
// click writes 1, shows the off icon and passes true to the controller.
void SettingView::SoundClick() {
    Flip(Constants::SOUND);
    SoundInit();
}

void SettingView::MusicClick() {
    Flip(Constants::MUSIC);
    MusicInit();
}

void SettingView::HpaticClick() {
    Flip(Constants::HAPTIC);
    HapticInit();
}

// The hide is handed over as the action of the pop. A missing close button gives a null target.
void SettingView::OnClose() {
    ButtonPop::Run(closedButtonView ? &closedButtonView->gameObject() : nullptr, "",
                   [this] { UIScreenManager::UIManagerExtension::Hide(this); });
}

void SettingView::OnShareButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(shareButtonView.Get()), "", [this] {
        engine::Debug::Log("Share Button Clicked");
        // The store object is asked for when the action runs, not when the button is bound.
        // Without a hub or a store, the click is logged and nothing more happens.
        if (StoreScript* store = gameManager ? gameManager->storeScript() : nullptr)
            store->SocialSharing();
    });
}

void SettingView::OnPrivacyButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(privacyButtonView.Get()), "", [this] {
        engine::Debug::Log("Privacy Button Clicked");
        if (StoreScript* store = gameManager ? gameManager->storeScript() : nullptr)
            store->PrivacyPolicy();
    });
}

// The back key takes the same path as a click on the close button, pop included.
void SettingView::BackButtonAndroid() { OnClose(); }
