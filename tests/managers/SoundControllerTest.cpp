/*
 * Builds the sound controller as the game's scene does and checks which sources its static calls
 * play, stop, mute or set in volume, and how a fade moves a volume over frames. Music and effects
 * are handled apart: one source for the music, four for the effects. Some checks read the state of
 * the sources, others render the mixer to hear whether anything comes out. The sources are held in
 * static references that turn empty when their object is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/data/Constants.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Debug.h"
#include "managers/sound/FadeAudioSource.h"
#include "managers/sound/SoundController.h"
#include "scenes/managers/ManagersBuilder.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSource;
using engine::Ref;

class SoundControllerTest : public testing_support::EngineFixture {
protected:
    SoundControllerTest() {
        // The engine takes ownership of the mixer; the fixture keeps only a plain pointer to it.
        mixer = &engine.AddModule(std::make_unique<engine::AudioMixer>());
        scenes::BuildSoundController(scene());
    }
    // Peak of the next 0.1 s of the mix.
    float MixPeak() {
        // 4800 sample frames of two channels, so 9600 values.
        std::vector<float> buffer(4800 * 2);
        mixer->Render(buffer);
        float peak = 0;
        // Takes the absolute value, as a wave's largest swing can be negative.
        for (float v : buffer) peak = std::max(peak, std::abs(v));
        return peak;
    }
    // Reads the static references at each call and leaves out the music, which the effect
    // operations must not touch.
    static std::vector<Ref<AudioSource>> Effects() {
        return {SoundController::ButtonClick, SoundController::SpraySound,
                SoundController::BucketCollect, SoundController::CarAccident};
    }
    engine::AudioMixer* mixer = nullptr;
};

// A host for routines under test.
class Host : public engine::Component {};

TEST_F(SoundControllerTest, WakeTakesTheFiveSourcesAndTheMusicPlaysByItself) {
    // Must keep the same order as the fields below, since the two arrays are compared by index.
    const char* names[] = {"BGSound", "ButtonClick", "SpraySound", "BucketCollect", "CarAccident"};
    const Ref<AudioSource> fields[] = {SoundController::BgPlay, SoundController::ButtonClick,
                                       SoundController::SpraySound, SoundController::BucketCollect,
                                       SoundController::CarAccident};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(fields[i]) << names[i];
        EXPECT_EQ(fields[i]->gameObject().name, names[i]);
        EXPECT_EQ(fields[i]->transform().parent()->gameObject().name, "SoundController");
    }
    Frames(2);
    EXPECT_TRUE(SoundController::isplaying(SoundController::BgPlay));
    EXPECT_TRUE(SoundController::BgPlay->loop);
    EXPECT_TRUE(SoundController::SpraySound->loop);
    // The spray loops like the music but must not start by itself.
    for (const auto& effect : Effects()) EXPECT_FALSE(effect->isPlaying());
}

TEST_F(SoundControllerTest, MutedSourcesStillPlayAndTheMixIsSilent) {
    // "Sound" = 1 and "Music" = 1 as the settings apply them.
    SoundController::SFXSound(true);
    // As with the effects, true means muted.
    SoundController::BGSound(true);
    SoundController::PlaySound(SoundController::ButtonClick);
    SoundController::PlaySound(SoundController::CarAccident);
    Frames(1);
    // Muting does not stop a source: it still counts as playing while the mix stays at exactly
    // zero.
    EXPECT_TRUE(SoundController::isplaying(SoundController::ButtonClick));
    EXPECT_TRUE(SoundController::isplaying(SoundController::BgPlay));
    for (const auto& effect : Effects()) EXPECT_TRUE(effect->mute);
    EXPECT_EQ(MixPeak(), 0.0f);

    // Passing false lifts the mute, so the accident sound played next must be heard.
    SoundController::SoundOnVideo(false);
    SoundController::PlaySound(SoundController::CarAccident);
    EXPECT_GT(MixPeak(), 0.05f);
}

TEST_F(SoundControllerTest, VolumesGoToTheMusicOrToTheFourEffects) {
    SoundController::SetSFXVolume(0.25f);
    // Above the range on purpose: the music must end at 1, and the effects must keep their 0.25.
    SoundController::SetBGVolume(1.5f);
    for (const auto& effect : Effects()) EXPECT_EQ(effect->volume(), 0.25f);
    EXPECT_EQ(SoundController::BgPlay->volume(), 1.0f);
}

TEST_F(SoundControllerTest, OnlyThePlayersOwnStopSilencesTheSpray) {
    SoundController::PlaySound(SoundController::SpraySound);
    // Stops asked for by the two AI painters are ignored, so the sound goes on until the player's
    // own stop.
    SoundController::StopSprayOf(Constants::AI_0_INDEX);
    SoundController::StopSprayOf(Constants::AI_1_INDEX);
    EXPECT_TRUE(SoundController::SpraySound->isPlaying());
    SoundController::StopSprayOf(Constants::PLAYER_INDEX);
    EXPECT_FALSE(SoundController::SpraySound->isPlaying());
}

TEST_F(SoundControllerTest, PlayAndStopIgnoreMissingOrDestroyedSources) {
    Ref<AudioSource> click = SoundController::ButtonClick;
    scene().Destroy(click->gameObject());
    Frames(1);
    // The local reference turns empty too once the object is gone, so the calls below pass a dead
    // source and then a null one.
    EXPECT_FALSE(click);
    SoundController::PlaySound(click);
    SoundController::StopSound(click);
    SoundController::PlaySound(nullptr);
    SoundController::StopSound(nullptr);
    // Opened only after those calls, so the error found here comes from the muting.
    engine::LogCapture log;
    SoundController::SFXSound(true);  // a scene fault: logged, the other three still muted
    EXPECT_TRUE(log.Contains("no effect source", engine::LogLevel::Error));
    EXPECT_TRUE(SoundController::SpraySound->mute);
}

TEST(SoundControllerSceneTest, AMissingSoundObjectIsLoggedNotFatal) {
    // Uses a bare engine without the scene builder, so the controller finds none of its sound
    // objects.
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("s");
    engine::LogCapture log;
    scene.CreateGameObject("Holder").AddComponent<SoundController>();
    EXPECT_TRUE(
        log.Contains("no active \"SoundController/BGSound\" object", engine::LogLevel::Error));
    EXPECT_FALSE(SoundController::BgPlay);
    EXPECT_FALSE(SoundController::isplaying(SoundController::BgPlay));
}

TEST_F(SoundControllerTest, AOneSecondFadeAtSixtyFramesLandsExactlyOnItsTarget) {
    Ref<AudioSource> music = SoundController::BgPlay;
    music->SetVolume(0.3f);
    Host& host = Make("host").AddComponent<Host>();
    Frames(1);
    // The arguments after the source are the duration in seconds and the target volume. The
    // routine runs up to its first wait inside this call.
    host.StartCoroutine(FadeAudioSource::StartFade(music, 1.0f, 0.7f));
    // The first step changes the volume at once, by one frame's share.
    EXPECT_NEAR(music->volume(), 0.3f + 0.4f / 60, 1e-6);
    int frames = 0;
    float last = music->volume();
    // Waits for exact equality, so a fade that only came close would run into the limit of 100
    // frames. Each step adds about 0.4 / 60, or 0.0067.
    while (music->volume() != 0.7f && frames < 100) {
        Frames(1);
        ++frames;
        EXPECT_GE(music->volume(), last);
        last = music->volume();
    }
    // 60 steps in all: the first at the start, then one per frame.
    EXPECT_EQ(frames, 59);
    EXPECT_EQ(music->volume(), 0.7f);
    // Further frames show that the finished fade leaves the volume alone.
    Frames(5);
    EXPECT_EQ(music->volume(), 0.7f);
}

TEST_F(SoundControllerTest, AFadeOfNoDurationChangesNothingAndAGoneSourceEndsIt) {
    Ref<AudioSource> click = SoundController::ButtonClick;
    click->SetVolume(0.5f);
    Host& host = Make("host").AddComponent<Host>();
    Frames(1);
    // A zero or negative duration does not jump to the target: the volume stays at 0.5.
    host.StartCoroutine(FadeAudioSource::StartFade(click, 0.0f, 0.1f));
    host.StartCoroutine(FadeAudioSource::StartFade(click, -1.0f, 0.1f));
    Frames(2);
    EXPECT_EQ(click->volume(), 0.5f);
    // A two-second fade is still under way after three frames, when its source is destroyed.
    host.StartCoroutine(FadeAudioSource::StartFade(click, 2.0f, 0.0f));
    Frames(3);
    scene().Destroy(click->gameObject());
    Frames(3);  // the fade ends quietly
    EXPECT_FALSE(click);
}

}  // namespace
