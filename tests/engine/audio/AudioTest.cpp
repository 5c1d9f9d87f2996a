/*
 * Checks audio playback by mixing sound into memory and measuring it, with no real sound device.
 * The tests move time on in two main ways: Mix renders a stretch straight from the mixer, while
 * Frames steps the engine and lets a mixer without a device advance its sources silently. Loudness
 * is read as the peak of a buffer, position as the source's time. Later tests compare mixing with
 * advancing step by step, check when a deferred clip runs its maker, and put a recording device
 * under the mixer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "scenes/audio/GameSounds.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

// Takes the largest absolute sample, so a result of exactly 0 means that every sample is zero. An
// empty buffer gives 0 too.
float Peak(const std::vector<float>& buffer) {
    float peak = 0;
    for (float v : buffer) peak = std::max(peak, std::fabs(v));
    return peak;
}

class AudioTest : public EngineFixture {
protected:
    // The engine owns the mixer and the fixture keeps only a reference, which is valid as long as
    // the engine holds the module.
    AudioTest() : mixer(engine.AddModule(std::make_unique<AudioMixer>())) {}

    // Each call makes a new object with one stopped source; the test has to call Play itself.
    AudioSource& Source(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto& s = Make("source").AddComponent<AudioSource>();
        s.clip = std::move(clip);
        s.loop = loop;
        return s;
    }
    // Mixes `seconds` of sound and returns it (interleaved stereo).
    std::vector<float> Mix(double seconds) {
        // The length is cut to whole frames before it is doubled for the two channels: at 48000
        // Hz, 0.05 s is 2400 frames and 4800 floats. Doubling first could leave half a frame.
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
    // With the 0.03 s above this makes 0.08 s, which is past the end of the click.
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
    // Thirty-five mixes are 3.5 s of a one-second loop. The peak check below mixes 0.1 s more, so
    // the position ends at 3.6 s, which wraps to 0.6.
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
    // Stopping also rewinds, so the position is back at the start and not held at 0.6 s.
    EXPECT_EQ(music.time(), 0.0);
}

TEST_F(AudioTest, VolumeScalesTheMixAndIsClamped) {
    auto& a = Source(scenes::GameSounds::CarCrash());
    a.Play();
    const float full = Peak(Mix(0.2));
    a.SetVolume(0.5f);
    // The comparison holds only if this Play starts the clip over: both peaks must come from the
    // same first 0.2 s, or the ratio would depend on the sound as well as on the volume.
    a.Play();
    EXPECT_NEAR(Peak(Mix(0.2)), full * 0.5f, 1e-4);
    a.SetVolume(3);
    EXPECT_EQ(a.volume(), 1.0f);
    a.SetVolume(-1);
    EXPECT_EQ(a.volume(), 0.0f);
}

TEST_F(AudioTest, PlayOnAwakeStartsOnActivationAndDeactivationStops) {
    auto& go = Make("music");
    // The object is switched off before the source is added, so the clip and both flags are set by
    // the time activation reads them. On an active object the source would wake with no clip.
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
    // The chime is longer than these 30 frames but no longer than 60, so the second batch ends it
    // while the looping hiss stays as the one voice.
    Frames(30);  // half a second
    EXPECT_TRUE(chime.isPlaying());
    EXPECT_NEAR(chime.time(), 0.5, 1e-3);
    Frames(30);
    EXPECT_FALSE(chime.isPlaying());
    EXPECT_TRUE(hiss.isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST_F(AudioTest, IdleHeadlessFramesLeaveNoBacklogForTheNextSource) {
    auto& chime = Source(scenes::GameSounds::BucketChime());
    // If idle frames piled up time owed to the mixer, the chime would be carried past its end on
    // its first frame instead of standing at 0.5 s after 30.
    Frames(600);  // ten seconds with nothing playing
    chime.Play();
    Frames(30);
    EXPECT_NEAR(chime.time(), 0.5, 1e-3);
    Frames(600);  // it ends, and the mixer is idle again
    EXPECT_FALSE(chime.isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 0u);
    // Playing a clip that has ended starts it from zero, so 6 frames give 0.1 s.
    chime.Play();
    Frames(6);
    EXPECT_NEAR(chime.time(), 0.1, 1e-3);
}

// Headless frames only move a source on: a deferred clip stays unmade, and the source keeps
// the very position, loop and end that mixing the sound would give it, at a rate that is
// not the mixer's too.
TEST_F(AudioTest, AdvancingWithoutSoundMatchesMixingAndNeverMakesTheClip) {
    struct Case {
        int clipRate;
        bool loop;
        bool mute;
    };
    // Each case reaches its end or its loop point within the 90 steps. A step of 800 mixer frames
    // moves 800, 735 or 367.5 clip frames at the three rates, so 30011 frames run out in step 38,
    // 41 or 82, and always inside a step.
    for (const Case c : {Case{48000, false, false}, Case{44100, false, false},
                         Case{44100, true, false}, Case{22050, true, true}}) {
        const std::size_t frames = 30'011;
        auto eager = std::make_shared<AudioClip>();
        eager->sampleRate = c.clipRate;
        eager->samples.assign(frames, 0.25f);
        int made = 0;
        const auto deferred = AudioClip::Deferred("deferred", c.clipRate, frames, [&made, frames] {
            ++made;
            return std::vector<float>(frames, 0.25f);
        });
        auto& mixed = Source(eager, c.loop);
        auto& advanced = Source(deferred, c.loop);
        mixed.mute = advanced.mute = c.mute;
        mixed.Play();
        advanced.Play();
        std::vector<float> stereo(800 * 2);
        for (int frame = 0; frame < 90; ++frame) {
            // No engine frame or Render runs in this test, so these two calls alone move the
            // sources. 800 frames at 48000 Hz are one sixtieth of a second.
            mixed.MixInto(stereo, 48000);
            advanced.Advance(800, 48000);
            // The times are compared exactly, so Advance has to step and wrap the position with
            // the same arithmetic as MixInto; even a rounding difference fails here.
            ASSERT_EQ(advanced.time(), mixed.time()) << c.clipRate << " frame " << frame;
            ASSERT_EQ(advanced.isPlaying(), mixed.isPlaying()) << c.clipRate << " " << frame;
        }
        EXPECT_EQ(mixed.isPlaying(), c.loop) << c.clipRate;
        EXPECT_FALSE(deferred->isMade());
        EXPECT_EQ(made, 0);
        // The length follows from the declared frame count and rate, so asking for it needs no
        // samples.
        EXPECT_EQ(deferred->length(), eager->length());
    }
}

TEST_F(AudioTest, ADeferredClipIsMadeOnceOnFirstHearingAndKeepsItsLength) {
    // The clip is declared with 400 frames whatever its maker returns. A result of 100 is filled
    // up with silence and one of 1000 is cut, so the last sample, at 399, is 0 in the first case
    // and 0.5 in the others.
    for (const std::size_t made : {std::size_t{100}, std::size_t{400}, std::size_t{1000}}) {
        int calls = 0;
        const auto clip = AudioClip::Deferred("odd", 48000, 400, [&calls, made] {
            ++calls;
            return std::vector<float>(made, 0.5f);
        });
        auto& s = Source(clip);
        s.Play();
        EXPECT_EQ(calls, 0) << "playing alone makes nothing";
        // 0.001 s is 48 frames, which stays inside even the 100 samples of the short maker.
        EXPECT_GT(Peak(Mix(0.001)), 0.1f);
        EXPECT_EQ(calls, 1);
        ASSERT_EQ(clip->Samples().size(), 400u) << "a maker that returns " << made;
        EXPECT_EQ(clip->Samples()[399], made > 399 ? 0.5f : 0.0f);
        // 0.01 s is 480 frames, more than the 352 left, so the clip ends in this mix.
        Mix(0.01);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(s.isPlaying());
        s.gameObject().SetActive(false);
    }
}

// A device that keeps what it is sent.
class HeardDevice : public AudioDevice {
public:
    // The mixer takes ownership of the device, so the sound goes into a vector that belongs to the
    // test and must outlive the device's use of it.
    explicit HeardDevice(std::vector<float>& heard) : heard_(heard) {}
    // Reports nothing waiting, as if each block had been played the moment it was sent.
    std::size_t queuedFrames() const override { return 0; }
    bool Queue(std::span<const float> stereo) override {
        heard_.insert(heard_.end(), stereo.begin(), stereo.end());
        return true;
    }

private:
    std::vector<float>& heard_;
};

class AudioDeviceTest : public EngineFixture {
protected:
    AudioDeviceTest() {
        engine.AddModule(
            std::make_unique<AudioMixer>(AudioMixerDef{}, std::make_unique<HeardDevice>(heard)));
    }
    std::vector<float> heard;
};

TEST_F(AudioDeviceTest, ADeferredClipIsMadeWhenItsSourceWakesAndIsHeard) {
    const auto clip =
        AudioClip::Deferred("tone", 48000, 48000, [] { return std::vector<float>(48000, 0.5f); });
    // The source is prepared on an inactive object so that the check before activation can show
    // that setting a clip does not make it.
    GameObject& object = Make("source");
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    source.playOnAwake = true;
    EXPECT_FALSE(clip->isMade());
    object.SetActive(true);
    EXPECT_TRUE(clip->isMade()) << "made up front, not on the frame that first mixes it";
    Frames(1);
    EXPECT_GT(Peak(heard), 0.4f);
}

TEST_F(AudioTest, ADestroyedSourceLeavesTheMix) {
    auto& music = Source(scenes::GameSounds::BackgroundTune(), true);
    music.Play();
    scene().Destroy(music.gameObject());
    // The frame lets the scene carry out the destruction before the mix and the voice count are
    // checked.
    Frames(1);
    EXPECT_EQ(Peak(Mix(0.1)), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
}  // namespace engine
