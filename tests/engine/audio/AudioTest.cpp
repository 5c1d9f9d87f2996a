#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "scenes/audio/GameSounds.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

float Peak(const std::vector<float>& buffer) {
    float peak = 0;
    for (float v : buffer) peak = std::max(peak, std::fabs(v));
    return peak;
}

class AudioTest : public EngineFixture {
protected:
    AudioTest() : mixer(engine.AddModule(std::make_unique<AudioMixer>())) {}

    AudioSource& Source(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto& s = Make("source").AddComponent<AudioSource>();
        s.clip = std::move(clip);
        s.loop = loop;
        return s;
    }
    // Mixes `seconds` of sound and returns it (interleaved stereo).
    std::vector<float> Mix(double seconds) {
        std::vector<float> buffer(static_cast<std::size_t>(seconds * mixer.sampleRate()) * 2);
        mixer.Render(buffer);
        return buffer;
    }

    AudioMixer& mixer;
};

TEST_F(AudioTest, APlayingClipIsNotSilentAndEndsWithTheClip) {
    auto& click = Source(scenes::GameSounds::ButtonClick());
    EXPECT_EQ(Peak(Mix(0.05)), 0.0f) << "nothing plays before Play";
    click.Play();
    EXPECT_TRUE(click.isPlaying());
    const auto sound = Mix(0.03);
    EXPECT_GT(Peak(sound), 0.1f);
    EXPECT_EQ(sound[0], sound[1]) << "a mono clip lands on both channels";
    Mix(0.05);
    EXPECT_FALSE(click.isPlaying());
    EXPECT_EQ(Peak(Mix(0.05)), 0.0f);
}

TEST_F(AudioTest, AMutedSourceIsSilentWhileItKeepsPlaying) {
    auto& click = Source(scenes::GameSounds::ButtonClick());
    click.mute = true;
    click.Play();
    EXPECT_EQ(Peak(Mix(0.03)), 0.0f);
    EXPECT_TRUE(click.isPlaying());
    EXPECT_NEAR(click.time(), 0.03, 1e-3) << "muted playback still moves on";
    click.mute = false;
    EXPECT_GT(Peak(Mix(0.02)), 0.0f) << "unmuting mid-clip is heard at once";
    Mix(0.05);
    EXPECT_FALSE(click.isPlaying()) << "a muted one-shot still ends";

    auto& music = Source(scenes::GameSounds::BackgroundTune(), true);
    music.mute = true;
    music.Play();
    Mix(9);
    EXPECT_TRUE(music.isPlaying()) << "muted music keeps running";
}

TEST_F(AudioTest, ALoopingClipKeepsGoing) {
    auto& hiss = Source(scenes::GameSounds::SprayHiss(), true);
    hiss.Play();
    for (int i = 0; i < 35; ++i) Mix(0.1);  // three and a half loops
    EXPECT_TRUE(hiss.isPlaying());
    EXPECT_GT(Peak(Mix(0.1)), 0.05f);
    EXPECT_NEAR(hiss.time(), 0.6, 1e-3);
}

TEST_F(AudioTest, StopSilencesAtOnce) {
    auto& music = Source(scenes::GameSounds::BackgroundTune(), true);
    music.Play();
    Mix(0.5);
    EXPECT_GT(Peak(Mix(0.1)), 0.0f);
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(Peak(Mix(0.1)), 0.0f);
    EXPECT_EQ(music.time(), 0.0);
}

TEST_F(AudioTest, VolumeScalesTheMixAndIsClamped) {
    auto& a = Source(scenes::GameSounds::CarCrash());
    a.Play();
    const float full = Peak(Mix(0.2));
    a.SetVolume(0.5f);
    a.Play();
    EXPECT_NEAR(Peak(Mix(0.2)), full * 0.5f, 1e-4);
    a.SetVolume(3);
    EXPECT_EQ(a.volume(), 1.0f);
    a.SetVolume(-1);
    EXPECT_EQ(a.volume(), 0.0f);
}

TEST_F(AudioTest, PlayOnAwakeStartsOnActivationAndDeactivationStops) {
    auto& go = Make("music");
    go.SetActive(false);
    auto& s = go.AddComponent<AudioSource>();
    s.clip = scenes::GameSounds::BackgroundTune();
    s.loop = true;
    s.playOnAwake = true;
    EXPECT_FALSE(s.isPlaying());
    go.SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    go.SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(Peak(Mix(0.1)), 0.0f);
}

TEST_F(AudioTest, HeadlessFramesAdvanceSourcesWithoutADevice) {
    EXPECT_FALSE(mixer.hasDevice());
    auto& chime = Source(scenes::GameSounds::BucketChime());
    auto& hiss = Source(scenes::GameSounds::SprayHiss(), true);
    chime.Play();
    hiss.Play();
    EXPECT_EQ(mixer.voiceCount(), 2u);
    Frames(30);  // half a second
    EXPECT_TRUE(chime.isPlaying());
    EXPECT_NEAR(chime.time(), 0.5, 1e-3);
    Frames(30);
    EXPECT_FALSE(chime.isPlaying());
    EXPECT_TRUE(hiss.isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST_F(AudioTest, ADestroyedSourceLeavesTheMix) {
    auto& music = Source(scenes::GameSounds::BackgroundTune(), true);
    music.Play();
    scene().Destroy(music.gameObject());
    Frames(1);
    EXPECT_EQ(Peak(Mix(0.1)), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
}  // namespace engine
