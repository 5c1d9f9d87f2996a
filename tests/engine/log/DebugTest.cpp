#include <gtest/gtest.h>

#include "engine/log/Debug.h"

namespace engine {
namespace {

TEST(DebugTest, CaptureSeesLinesByLevelWhileSinkIsOff) {
    Debug::UseNoSink();
    LogCapture capture;
    Debug::Log("Game Complete");
    Debug::LogError("bad data");
    EXPECT_TRUE(capture.Contains("Game Complete"));
    EXPECT_FALSE(capture.Contains("bad data"));
    EXPECT_TRUE(capture.Contains("bad data", LogLevel::Error));
    EXPECT_EQ(capture.Lines().size(), 2u);
    Debug::UseStderr();
}

}  // namespace
}  // namespace engine
