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
                          "--input", "in.txt", "--screenshot", "s.png"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.logPath, "-");
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.inputPath, "in.txt");
    EXPECT_EQ(r.options.screenshotPath, "s.png");
}

TEST(CommandLineTest, RejectsBadInput) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--seed", "1x"}, {"--wat"}, {"--log"}};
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

}  // namespace
}  // namespace app
