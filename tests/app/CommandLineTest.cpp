/*
 * Checks the program's options at two levels: by calling the parser in this process and by running
 * the built binary through a shell. The in-process tests read either the filled options or the
 * one-line error that comes back. The binary tests append "echo rc=$?" to the command, so the exit
 * status arrives as the last line of the captured text and can be matched with the rest. Each of
 * those tests makes its own data folder, and where it runs the binary more than once the runs
 * share that folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/RunCommand.h"
#include "support/TempDirectory.h"

namespace app {
namespace {

// The list holds the arguments alone, without a program name in front, so an empty list stands for
// a run with no options. The pointers are borrowed and have to stay valid during the call.
ParseResult Parse(std::vector<const char*> args) { return ParseCommandLine(args); }

TEST(CommandLineTest, ParsesEveryOption) {
    const auto r = Parse({"--headless", "--frames",   "600",
                          "--seed",     "42",         "--log",
                          "-",          "--data-dir", "/tmp/x",
                          "--input",    "in.txt",     "--screenshot",
                          "s.png",      "--now",      "2026-12-24T15:30:00Z",
                          "--network",  "off",        "--services-log",
                          "req.jsonl",  "--scene",    "toolkit",
                          "--idle"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.logPath, "-");
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.inputPath, "in.txt");
    EXPECT_EQ(r.options.screenshotPath, "s.png");
    EXPECT_EQ(r.options.now, engine::CalendarClock::ParseIso8601("2026-12-24T15:30:00Z"));
    // Comparing the optional with false also proves that it is set, since an empty optional is not
    // equal to false.
    EXPECT_EQ(r.options.network, false);
    EXPECT_EQ(r.options.servicesLogPath, "req.jsonl");
    EXPECT_EQ(r.options.scene, "toolkit");
    EXPECT_TRUE(r.options.idle);
    EXPECT_FALSE(Parse({}).options.idle);
    EXPECT_EQ(Parse({"--network", "on"}).options.network, true);
    // The network option has three states: on, off, and not given. Giving it a plain bool would
    // lose the last one.
    EXPECT_FALSE(Parse({}).options.network.has_value());
}

TEST(CommandLineTest, RejectsBadInput) {
    // clang-format off
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},       {"--frames", "ten"},        {"--frames", "-1"},
        {"--frames", "-0"}, {"--frames", "+5"},         {"--frames", "0"},
        {"--frames", " 5"}, {"--frames", "1000000001"}, {"--frames", "99999999999999999999"},
        {"--seed", "1x"},   {"--seed", "-1"},           {"--seed", "18446744073709551616"},
        {"--wat"},          {"--log"},
        {"--now"},          {"--now", "yesterday"},     {"--now", "2026-12-24T15:30:00"},
        {"--now", "2026-02-30T00:00:00Z"},
        {"--network", "yes"}, {"--network"}, {"--services-log"},
        {"--scene"},        {"--scene", ""},            {"--scene", "Toolkit"},
        {"--scene", "../game"},
        {"--levels"},       {"--levels", "0"},          {"--levels", "-3"},
        {"--levels", "2x"}, {"--levels", "1000001"},
        {"--data-dir", ""}, {"--config", ""},           {"--record", ""},
        {"--log", ""},      {"--input", ""},            {"--screenshot", ""},
        {"--services-log", ""},
        {"--now", "0001-01-01T23:59:59.999999Z"},      {"--now", "9999-12-31T00:00:00Z"},
        {"--now", "0001-01-01T00:00:00Z"},             {"--now", "9999-12-31T23:59:59Z"},
        {"--bot-speed"},    {"--bot-speed", "1.5"},     {"--bot-speed", "-0.5"},
        {"--bot-speed", ".5"}, {"--bot-speed", "0.5x"}, {"--bot-speed", "nan"},
        {"--level-cap"},    {"--level-cap", "0"},       {"--level-cap", "1e9"},
        {"--level-cap", "600s"}};
    // clang-format on
    for (const auto& args : bad) {
        // Each list is wrong in one way: a missing value, a malformed one, or one just outside its
        // range. Signs and leading spaces count as malformed, so "+5" and " 5" are refused
        // although some number readers would take them.
        const auto r = Parse(args);
        EXPECT_FALSE(r.ok()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        // An error has to fit on one line whatever the argument contained, because the program
        // prints it as a single line.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
    // Arguments come from outside and can be any length, so the error quotes the first 40
    // characters and then three dots.
    const std::string huge(100000, 'x');
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and "\x011" would be a different character. Control bytes are written out in the message:
    // the byte 1 becomes \x01, followed by the plain digit 1, and each newline becomes \x0a.
    EXPECT_EQ(Parse({"--seed\x01"
                     "1\n\n2"})
                  .error,
              "unknown option --seed\\x011\\x0a\\x0a2 (see --help)");
    EXPECT_EQ(Parse({huge.c_str()}).error,
              "unknown option " + huge.substr(0, 40) + "... (see --help)");
    // The message gives the accepted range instead of echoing the value, so a malformed number and
    // one out of range can share the same words.
    const auto range = Parse({"--frames", "-0"});
    EXPECT_EQ(range.error, "--frames needs a whole number from 1 to 1000000000");
}

TEST(CommandLineTest, CountsAreTakenUpToTheirLimits) {
    // The seed here is 2^64 - 1, the largest value 64 unsigned bits hold; one more is among the
    // refused inputs above. It must not pass through a signed or narrower type on the way.
    const auto r = Parse({"--frames", "1000000000", "--seed", "18446744073709551615", "--levels",
                          "1000000", "--autoplay"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.frames, 1000000000);
    EXPECT_EQ(r.options.seed, 18446744073709551615u);
    EXPECT_EQ(r.options.levels, 1000000);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(Parse({"--levels", "0"}).error, "--levels needs a whole number from 1 to 1000000");
    // A day of room at both ends of the four-digit years, for the dates saved around now.
    EXPECT_TRUE(Parse({"--now", "0001-01-02T00:00:00Z"}).ok());
    // The last accepted instant is one microsecond before 9999-12-31T00:00:00Z, which the next
    // check shows is refused.
    EXPECT_TRUE(Parse({"--now", "9999-12-30T23:59:59.999999Z"}).ok());
    EXPECT_EQ(Parse({"--now", "9999-12-31T00:00:00Z"}).error,
              "--now needs a time from 0001-01-02T00:00:00Z to 9999-12-30T23:59:59Z, so that "
              "every saved date reads back");
    EXPECT_EQ(Parse({"--data-dir", ""}).error, "--data-dir needs a path, not an empty one");
}

TEST(CommandLineTest, TakesTheMeasuringOptions) {
    const auto r = Parse({"--bot-speed", "0.25", "--level-cap", "600", "--close-race"});
    // The check is fatal because the following lines dereference botSpeed, which is undefined on
    // an empty optional.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_FLOAT_EQ(*r.options.botSpeed, 0.25f);
    EXPECT_FLOAT_EQ(r.options.levelCapSeconds, 600);
    EXPECT_TRUE(r.options.closeRace);
    // Both ends of the range are included, and a speed of 0 is a real choice, distinct from
    // leaving the option out.
    EXPECT_FLOAT_EQ(*Parse({"--bot-speed", "0"}).options.botSpeed, 0);
    EXPECT_FLOAT_EQ(*Parse({"--bot-speed", "1"}).options.botSpeed, 1);
    const auto none = Parse({});
    EXPECT_FALSE(none.options.botSpeed.has_value());
    // Zero stands for no limit given. It can't be confused with a value from the command line,
    // because "--level-cap 0" is refused.
    EXPECT_EQ(none.options.levelCapSeconds, 0);
    EXPECT_FALSE(none.options.closeRace);
}

// What the program says on standard error, and its exit status, for a scripted run.
std::string RunWithInput(const std::string& input, const test::TempDirectory& data) {
    // The order of the redirections matters: standard error is first pointed at the captured
    // output, and only then is standard output discarded. The other way round both would be thrown
    // away. The input path is put in single quotes for the shell, so it must not contain one
    // itself.
    return test::RunCommand(
        std::string(SPLOTCHLY_BINARY) + " --headless --frames 5 --log /dev/null --data-dir " +
        data.Path().string() + " --input '" + input + "' 2>&1 >/dev/null; echo rc=$?");
}

TEST(CommandLineTest, ABadInputFileStopsTheStartWithOneLine) {
    test::TempDirectory data;
    const auto bad = data / "bad.txt";
    std::FILE* f = std::fopen(bad.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The first line is a valid event, which makes the reported line number 2 a real count and not
    // just the first line.
    std::fputs("1 click 10 10\n2 ", f);
    for (int i = 0; i < 100000; ++i) std::fputc('z', f);
    std::fputs(" 1 2\n", f);
    std::fclose(f);
    const auto big = data / "big.txt";
    f = std::fopen(big.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Each line is 2 + 1021 + 1 = 1024 bytes, so 4097 of them make 4 MiB plus 1024 bytes, just
    // over the limit. They are all comments, which leaves size as the one thing to refuse.
    const std::string comment = "# " + std::string(1021, 'x') + "\n";
    for (int i = 0; i < 4 * 1024 + 1; ++i) std::fputs(comment.c_str(), f);
    std::fclose(f);

    // The device never ends and the folder can't be read as text, so both must be turned down for
    // what they are before any reading starts.
    const std::pair<std::string, std::string> cases[] = {
        {bad.string(),
         bad.string() + ":2: unknown event 'zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...'"},
        {big.string(), big.string() + ": the input script is larger than 4 MiB"},
        {"/dev/zero", "/dev/zero: the input script is not a regular file"},
        {data.Path().string(), data.Path().string() + ": the input script is not a regular file"},
        {(data / "missing.txt").string(), "cannot open the input script"},
    };
    for (const auto& [input, message] : cases) {
        const std::string out = RunWithInput(input, data);
        EXPECT_NE(out.find(message), std::string::npos) << out;
        EXPECT_NE(out.find("rc=1"), std::string::npos) << out;
        // Counting the newlines shows that nothing else was printed, which the searches above
        // would not notice.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;  // the line and rc
    }
}

TEST(CommandLineTest, HeadlessRunIsRepeatable) {
    test::TempDirectory data;
    const std::string command = std::string(SPLOTCHLY_BINARY) +
                                " --headless --frames 600 --seed 1 --log - --data-dir " +
                                data.Path().string() + " ; echo rc=$?";
    const std::string first = test::RunCommand(command);
    // The second run uses the folder the first one left behind, so the log must not depend on
    // anything saved there either.
    const std::string second = test::RunCommand(command);
    EXPECT_NE(first.find("rc=0"), std::string::npos) << first;
    EXPECT_NE(first.find("exits after 600 frames"), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

TEST(CommandLineTest, WithoutADisplayThePlayerGetsOneLineAndAnExit) {
    test::TempDirectory data;
    // The variables are removed for the child process alone, so the test gives the same answer
    // when it is run from a desktop session.
    const std::string out = test::RunCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(SPLOTCHLY_BINARY) +
        " --frames 600 --data-dir " + data.Path().string() + " 2>&1; echo rc=$?");
    EXPECT_EQ(
        out,
        "splotchly: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
        "run it from a desktop session, or with --headless or --screenshot FILE, which need "
        "none\nrc=1\n");
}

TEST(CommandLineTest, AHeadlessRunLogsItsStartTheGamesOwnLinesAndItsEndAndNoError) {
    test::TempDirectory data;
    const std::string out = test::RunCommand(
        std::string(SPLOTCHLY_BINARY) + " --headless --frames 3000 --seed 3 --log - --data-dir " +
        data.Path().string() + " 2>&1; echo rc=$?");
    // The version and source folder are macros that expand to string literals, joined to their
    // neighbours at compile time.
    const std::string start = "[info] splotchly " SPLOTCHLY_VERSION
                              " headless (assets from " SPLOTCHLY_SOURCE_DIR "/assets)\n";
    const std::string end = "[info] splotchly exits after 3000 frames\nrc=0\n";
    EXPECT_EQ(out.substr(0, start.size()), start) << out;
    // The subtraction below is unsigned. Output shorter than the expected ending would wrap to a
    // huge offset and make substr throw, so the test stops here first.
    ASSERT_GE(out.size(), end.size()) << out;
    EXPECT_EQ(out.substr(out.size() - end.size()), end) << out;
    // Between them only the game's own lines: the loader's waits and the start routine's.
    EXPECT_NE(out.find("[info] GameInit: loading scene 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[info] Sound: 0\n[info] Music: 0\n[info] Haptic: 0\n"), std::string::npos)
        << out;
    // Standard error is merged into the output, so an error line is caught on either stream.
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
}

TEST(CommandLineTest, NowStartsTheCalendarClockOrFailsInOneLine) {
    test::TempDirectory data;
    // The text ends with "--now " so that each run below only has to add its time.
    const std::string run = std::string(SPLOTCHLY_BINARY) +
                            " --headless --frames 1 --log - --data-dir " + data.Path().string() +
                            " --now ";
    const std::string good = test::RunCommand(run + "2026-12-24T15:30:00Z 2>&1; echo rc=$?");
    EXPECT_NE(good.find("calendar clock starts at 2026-12-24T15:30:00Z"), std::string::npos)
        << good;
    EXPECT_NE(good.find("rc=0"), std::string::npos) << good;
    // Hour 25 has the right shape but is no time of day. Comparing the whole output shows that the
    // run stops before it logs anything, with status 2 where a bad input script gives 1.
    const std::string bad = test::RunCommand(run + "2026-12-24T25:00:00Z 2>&1; echo rc=$?");
    EXPECT_EQ(bad, "splotchly: --now needs a UTC time such as 2026-12-24T15:30:00Z\nrc=2\n");
}

TEST(CommandLineTest, ASceneOpensByNameAndAnUnknownNameStopsTheStartInOneLine) {
    test::TempDirectory data;
    std::FILE* f = std::fopen((data / "taps.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Both clicks land on the same point, at 10 and 19, close enough together for the toolkit
    // scene to log one double tap.
    std::fputs("10 click 270 760\n19 click 270 760\n", f);
    std::fclose(f);
    const std::string run = std::string(SPLOTCHLY_BINARY) + " --headless --frames 40 --log - " +
                            "--data-dir " + data.Path().string() + " --scene ";
    const std::string toolkit = test::RunCommand(
        run + "toolkit --input " + (data / "taps.txt").string() + " 2>&1; echo rc=$?");
    EXPECT_NE(toolkit.find("[info] toolkit: double tap (camera: none)\n"), std::string::npos)
        << toolkit;
    EXPECT_NE(toolkit.find("rc=0"), std::string::npos) << toolkit;
    EXPECT_EQ(toolkit.find("[error]"), std::string::npos) << toolkit;
    // The name is lower case like the real ones, so it is refused for being unknown and not for
    // its spelling. The message lists the scenes that do exist.
    const std::string unknown = test::RunCommand(run + "town 2>&1; echo rc=$?");
    EXPECT_EQ(unknown,
              "splotchly: there is no scene 'town' (the scenes are loader, game, preview, "
              "toolkit)\nrc=2\n");
}

}  // namespace
}  // namespace app
