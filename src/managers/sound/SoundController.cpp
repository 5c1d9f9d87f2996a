/*
 * Finds the game's five audio sources by name and plays, stops, mutes or adjusts them through
 * static calls. Awake fills the shared references, so it has to run before the other calls can
 * take effect. Playing and stopping pass over an empty reference silently, while the mute, volume
 * and isplaying calls log it through Expect.
 */
#include "managers/sound/SoundController.h"

#include <array>
#include <string_view>

#include "core/data/Constants.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"

namespace {

// The four effects without the music, which has its own mute and volume calls.
std::array<engine::Ref<engine::AudioSource>*, 4> Effects() {
    return {&SoundController::ButtonClick, &SoundController::SpraySound,
            &SoundController::BucketCollect, &SoundController::CarAccident};
}

// Every caller below expects the scene to provide the five sources; a missing one is a scene
// fault, logged once per call instead of crashing the game.
engine::AudioSource* Expect(const engine::Ref<engine::AudioSource>& source, std::string_view what) {
    engine::AudioSource* s = source.Get();
    if (s == nullptr)
        engine::Debug::LogError(std::string("SoundController: no ") + std::string(what) +
                                " source; add it under the \"SoundController\" object");
    return s;
}

}  // namespace

void SoundController::Awake() {
    auto take = [&](std::string_view child) -> engine::Ref<engine::AudioSource> {
        engine::GameObject* root = scene().Find(kObjectName);
        engine::Transform* t = root != nullptr ? root->transform().Find(child) : nullptr;
        // An inactive object counts as missing: it is logged and its reference stays empty.
        if (t == nullptr || !t->gameObject().activeInHierarchy()) {
            engine::Debug::LogError("SoundController: the scene has no active \"SoundController/" +
                                    std::string(child) + "\" object");
            return nullptr;
        }
        // An object without an AudioSource is not reported here but later, when Expect meets the
        // empty reference.
        return t->gameObject().GetComponent<engine::AudioSource>();
    };
    BgPlay = take("BGSound");
    ButtonClick = take("ButtonClick");
    SpraySound = take("SpraySound");
    BucketCollect = take("BucketCollect");
    CarAccident = take("CarAccident");
}

void SoundController::PlaySound(const engine::Ref<engine::AudioSource>& audioSourceSound) {
    if (engine::AudioSource* s = audioSourceSound.Get()) s->Play();
}

void SoundController::StopSound(const engine::Ref<engine::AudioSource>& audioSourceSound) {
    if (engine::AudioSource* s = audioSourceSound.Get()) s->Stop();
}

void SoundController::StopSprayOf(int runnerIndex) {
    // Other runners' indexes are ignored, so they cannot cut off the player's spray sound.
    if (runnerIndex == Constants::PLAYER_INDEX) StopSound(SpraySound);
}

void SoundController::BGSound(bool isMute) {
    // Only the mute flag changes, so a volume set earlier still holds after unmuting.
    if (engine::AudioSource* s = Expect(BgPlay, "music")) s->mute = isMute;
}

void SoundController::SFXSound(bool isMute) {
    // Sources are checked one by one, so a missing effect does not keep the others from being set.
    for (auto* effect : Effects())
        if (engine::AudioSource* s = Expect(*effect, "effect")) s->mute = isMute;
}

bool SoundController::isplaying(const engine::Ref<engine::AudioSource>& As) {
    const engine::AudioSource* s = Expect(As, "asked-for");
    // A missing source counts as not playing.
    return s != nullptr && s->isPlaying();
}

void SoundController::SetBGVolume(float volume) {
    if (engine::AudioSource* s = Expect(BgPlay, "music")) s->SetVolume(volume);
}

void SoundController::SetSFXVolume(float volume) {
    for (auto* effect : Effects())
        if (engine::AudioSource* s = Expect(*effect, "effect")) s->SetVolume(volume);
}

// Earlier separate settings are not remembered: after BGSound(true), a call with false here
// unmutes the music too.
void SoundController::SoundOnVideo(bool isMute) {
    BGSound(isMute);
    SFXSound(isMute);
}
