/*
 * Checks that StderrCapture holds back what is printed to stderr, also when captures are nested,
 * and that opening a sound device leaves nothing on the stream but at most one logged warning.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/log/Debug.h"
#include "engine/log/StderrCapture.h"
#include "engine/platform/desktop/SdlAudioDevice.h"

namespace engine {
namespace {

TEST(StderrCaptureTest, HoldsBackWhatIsPrintedAndGivesTheStreamBack) {
    StderrCapture outer;
    {
        StderrCapture inner;
        std::fputs("ALSA lib conf.c:5180: noise\nALSA lib pcm.c:2666: Unknown PCM default\n\n",
                   stderr);
        const std::string held = inner.Release();
        EXPECT_EQ(StderrCapture::LastLine(held), "ALSA lib pcm.c:2666: Unknown PCM default");
        // Printed after the inner Release, so it must land in the outer capture.
        std::fputs("after", stderr);
    }
    EXPECT_EQ(outer.Release(), "after") << "the inner capture gave back the outer one's stream";
    EXPECT_EQ(StderrCapture::LastLine("  " + std::string(300, 'x') + " \n", 10), "xxxxxxxxxx...");
    EXPECT_EQ(StderrCapture::LastLine("\n \n"), "");
}

// The sound back-ends' own error lines do not reach the terminal: a failed device is one warning.
TEST(StderrCaptureTest, AMissingSoundDeviceIsOneWarningAndNothingElse) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    Debug::UseNoSink();
    LogCapture log;
    StderrCapture terminal;
    const bool opened = desktop::SdlAudioDevice::Open(48000) != nullptr;
    const std::string printed = terminal.Release();
    // Sink and variable are restored before the checks, because GTEST_SKIP and a failed ASSERT
    // leave the test at once.
    Debug::UseStderr();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(printed, "");
    if (opened) GTEST_SKIP() << "this machine has a sound device";
    // Reached only when no device could be opened.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no audio: ", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
