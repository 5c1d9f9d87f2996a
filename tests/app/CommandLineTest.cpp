#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/RunCommand.h"
#include "support/TempDirectory.h"

namespace app {
namespace {

ParseResult Parse(std::vector<const char*> args) { return ParseCommandLine(args); }

TEST(CommandLineTest, ParsesEveryOption) {
    const auto r = Parse({"--headless", "--frames", "600", "--seed", "42", "--log", "-", "--data-dir", "/tmp/x",
                          "--input", "in.txt", "--screenshot", "s.png", "--now", "2026-12-24T15:30:00Z"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.logPath, "-");
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.inputPath, "in.txt");
    EXPECT_EQ(r.options.screenshotPath, "s.png");
    EXPECT_EQ(r.options.now, engine::CalendarClock::ParseIso8601("2026-12-24T15:30:00Z"));
}

TEST(CommandLineTest, RejectsBadInput) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--seed", "1x"}, {"--wat"}, {"--log"},
        {"--now"}, {"--now", "yesterday"}, {"--now", "2026-12-24T15:30:00"}, {"--now", "2026-02-30T00:00:00Z"}};
    for (const auto& args : bad) EXPECT_FALSE(Parse(args).ok()) << args[0];
}

TEST(CommandLineTest, HeadlessRunIsRepeatable) {
    test::TempDirectory data;
    const std::string command = std::string(SPLOTCHLY_BINARY) + " --headless --frames 600 --seed 1 --log - --data-dir " +
                                data.Path().string() + " ; echo rc=$?";
    const std::string first = test::RunCommand(command);
    const std::string second = test::RunCommand(command);
    EXPECT_NE(first.find("rc=0"), std::string::npos) << first;
    EXPECT_NE(first.find("exits after 600 frames"), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

TEST(CommandLineTest, NowStartsTheCalendarClockOrFailsInOneLine) {
    test::TempDirectory data;
    const std::string run = std::string(SPLOTCHLY_BINARY) + " --headless --frames 1 --log - --data-dir " +
                            data.Path().string() + " --now ";
    const std::string good = test::RunCommand(run + "2026-12-24T15:30:00Z 2>&1; echo rc=$?");
    EXPECT_NE(good.find("calendar clock starts at 2026-12-24T15:30:00Z"), std::string::npos) << good;
    EXPECT_NE(good.find("rc=0"), std::string::npos) << good;
    const std::string bad = test::RunCommand(run + "2026-12-24T25:00:00Z 2>&1; echo rc=$?");
    EXPECT_EQ(bad,
              "splotchly: --now needs a UTC time such as 2026-12-24T15:30:00Z, not '2026-12-24T25:00:00Z'\nrc=2\n");
}

}  // namespace
}  // namespace app
