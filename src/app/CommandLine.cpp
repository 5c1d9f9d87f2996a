/*
 * Turns the program's arguments into an Options value, or into one line of error text that says
 * what was wrong. ParseCommandLine walks the arguments once from left to right; its two local
 * helpers fetch the value that follows an option, and ParseCount and ParseNumber check numbers for
 * form and range. The walk ends at the first error, so the options read before it are already
 * filled in. Nothing here prints or touches a file: whether a path can be opened or a scene exists
 * is settled later, when Application starts.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <string>

namespace app {
namespace {

// A count written as plain digits within [lo, hi]. Signs are refused: "-0" would read as 0,
// and a count is never negative.
template <class Int>
bool ParseCount(std::string_view text, Int lo, Int hi, Int& out) {
    // The empty test has to come first, as front() on an empty view is undefined. from_chars would
    // itself accept a leading minus for a signed Int, hence the look at the first character.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    Int value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use: "12x" yields 12 with end at the x,
    // and only the comparison of end with the text's end refuses it. A number too big for Int
    // comes back as an error in ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return false;
    // Written only on success, so after a refusal the caller's variable still holds what it held
    // before.
    out = value;
    return true;
}

// A plain decimal number (digits, at most one point) within [lo, hi].
bool ParseNumber(std::string_view text, float lo, float hi, float& out) {
    // Letting through only digits and points keeps out signs, exponents, "inf" and "nan". ".5" is
    // refused as well, since the first character must be a digit. "1.2.3" passes this test but
    // fails below, where from_chars stops at the second point.
    if (text.empty() || text.size() > 16 ||
        text.find_first_not_of("0123456789.") != std::string_view::npos ||
        (text.front() < '0' || text.front() > '9'))
        return false;
    float value = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The range is tested as "not inside" rather than "below or above", a form that a NaN fails
    // too, as its comparisons are false.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= lo && value <= hi))
        return false;
    out = value;
    return true;
}

// In seconds. The error text of --level-cap spells this number out by hand, so the two must change
// together.
constexpr float kMaxLevelCap = 1'000'000;

constexpr long long kMaxFrames = 1'000'000'000;
constexpr int kMaxLevels = 1'000'000;

// The saved dates are written with four-digit years (0001 to 9999) and lie up to a day from
// the clock (yesterday at the first start, the next free time travel 23.5 hours on, the local
// time zone's offset): a day of room at each end keeps every one of them readable.
constexpr engine::CalendarClock::TimePoint kFirstNow = std::chrono::sys_days(
    std::chrono::year_month_day(std::chrono::year(1), std::chrono::January, std::chrono::day(2)));
// Midnight at the start of 31 December less one second is 9999-12-30T23:59:59, which leaves the
// whole of the last day free.
constexpr engine::CalendarClock::TimePoint kLastNow =
    std::chrono::sys_days(std::chrono::year_month_day(
        std::chrono::year(9999), std::chrono::December, std::chrono::day(31))) -
    std::chrono::seconds(1);

// An argument as it may appear in a one-line message: at most 40 bytes, control and non-ASCII
// bytes escaped.
std::string Quoted(std::string_view arg) {
    // Counts bytes of the argument, not of the result: an escaped byte takes four characters, so
    // the longest result is 40 * 4 plus the three dots, 163.
    constexpr std::size_t kLimit = 40;
    std::string out;
    for (std::size_t i = 0; i < arg.size() && i < kLimit; ++i) {
        // Where char is signed, a byte such as 0xc3 would be negative and c >> 4 would index
        // before the start of kHex. As unsigned it gives 12 and 3, written \xc3.
        const auto c = static_cast<unsigned char>(arg[i]);
        if (c < 0x20 || c >= 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (arg.size() > kLimit) out += "...";
    return out;
}

}  // namespace

// The pieces are joined into one literal that lives as long as the program, so returning a view of
// it is fine. The defaults and ranges named in it are plain text: a change to an option below has
// to be repeated here.
std::string_view UsageText() {
    return "Usage: splotchly [options]\n"
           "\n"
           "Paint your house before the rivals finish theirs.\n"
           "\n"
           "Options:\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "  --headless           no window and no audio device; fixed 1/60 s frames\n"
           "  --frames N           stop after N frames\n"
           "  --idle               show the idle gameplay screen once the game has started\n"

           "  --seed S             seed of the random source (default: the clock)\n"
           "  --log FILE|-         write the log to FILE, or to standard output with -\n"
           "                       (default: logs/splotchly.log in the data folder, the last\n"
           "                       five runs kept, with warnings and errors also on stderr)\n"
           "  --data-dir DIR       where saved data lives (default: $XDG_DATA_HOME/splotchly)\n"
           "  --input FILE         replay scripted input from FILE\n"
           "  --record FILE        write the run's input to FILE as a script for --input\n"
           "                       (frames then step 1/60 s also in a window)\n"
           "  --screenshot FILE    render off-screen and write a PNG after the last frame\n"
           "  --network on|off     answer every network check with on or off\n"
           "  --services-log FILE  write device requests (links, sharing, haptics, reminders,\n"
           "                       analytics) to FILE as JSON lines instead of acting on them\n"
           "  --config FILE        desktop settings (default: "
           "$XDG_CONFIG_HOME/splotchly/settings.conf)\n"
           "  --now TIME           start the calendar clock at the UTC time TIME\n"
           "                       (2026-12-24T15:30:00Z); it then runs with the frames\n"
           "  --size WxH           window (or headless screen) size in points (default 540x960)\n"
           "  --scene NAME         open the scene NAME instead of the loader: loader, game,\n"
           "                       preview (the town on its own) or toolkit (the touch and\n"
           "                       effect helpers, each logging what it sees)\n"
           "  --autoplay           a bot plays: taps to start, collects, paints, dodges cars\n"
           "  --show-fps           show the frame times from the start (F3 toggles them)\n"
           "  --levels N           play N levels, print a line for each and a summary on\n"
           "                       standard output, then exit (with --headless: exact runs)\n"
           "  --bot-speed F        how far the autoplay bot pushes the stick, 0 to 1 (0: it\n"
           "                       taps through the screens and never moves)\n"
           "  --level-cap SECONDS  with --levels, a level undecided after SECONDS game\n"
           "                       seconds ends with no winner (winner=none)\n"
           "  --close-race         buckets that come back go to the three runners alike\n"
           "\n"
           "Controls (settings.conf can change the walking keys and the screenshot key):\n"
           "  walk                 WASD or the arrow keys, a gamepad stick, or a drag on the\n"
           "                       lower half of the window\n"
           "  menus                the arrow keys or Tab (Shift+Tab back) move, Return presses;\n"
           "                       on a gamepad the d-pad moves and A presses\n"
           "  start a level        Space, Return, or the gamepad's A or Start on the main screen\n"
           "  back                 Escape, or the gamepad's B\n"
           "  quit                 Escape, then Yes (or close the window)\n"
           "  screenshot           F12, saved to the pictures folder (a toast says where)\n"
           "  fullscreen           F11 or Alt+Enter\n"
           "  frame times          F3 shows or hides them (or start with --show-fps)\n";
}

// The arguments must come without the program's name, which would be read as an unknown option,
// and none may be null. When an option with a value is repeated the last one wins: "--seed 1
// --seed 2" gives 2. The options are meant to be used only if the result is ok.
ParseResult ParseCommandLine(std::span<const char* const> args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the next argument whatever it looks like, which is what lets "-" be the value of
        // --log. It moves the loop's own i, captured by reference, so the walk does not read the
        // value again as an option.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) {
                result.error = std::string(arg) + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // An empty path would quietly mean the default one (or the working folder).
        auto path = [&](std::string& out) {
            std::string_view text;
            // The error is already set here; the check at the foot of the loop ends the walk.
            if (!value(text)) return;
            if (text.empty())
                result.error = std::string(arg) + " needs a path, not an empty one";
            else
                out = std::string(text);
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            // Does not end the walk, so a bad option after --help is still reported as an error.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--idle") {
            o.idle = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) break;
            // The bounds and the target must share one type for Int to be deduced, hence 1LL. Zero
            // is refused because Application takes a frame count of 0 as no limit.
            if (!ParseCount(v, 1LL, kMaxFrames, o.frames))
                result.error =
                    "--frames needs a whole number from 1 to " + std::to_string(kMaxFrames);
        } else if (arg == "--seed") {
            if (!value(v)) break;
            std::uint64_t seed = 0;
            // The whole 64-bit range is allowed: 18446744073709551615 is accepted, and one more
            // overflows in from_chars and is refused.
            if (!ParseCount(v, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(), seed))
                result.error = "--seed needs a whole number from 0 to " +
                               std::to_string(std::numeric_limits<std::uint64_t>::max());
            else
                o.seed = seed;
        } else if (arg == "--log") {
            // "-" is kept as it stands; ConfigureLog later takes it to mean standard output.
            path(o.logPath);
        } else if (arg == "--data-dir") {
            path(o.dataDir);
        } else if (arg == "--input") {
            path(o.inputPath);
        } else if (arg == "--record") {
            path(o.recordPath);
        } else if (arg == "--screenshot") {
            path(o.screenshotPath);
        } else if (arg == "--network") {
            if (!value(v)) break;
            if (v == "on")
                o.network = true;
            else if (v == "off")
                o.network = false;
            else
                result.error = "--network needs on or off";
        } else if (arg == "--services-log") {
            path(o.servicesLogPath);
        } else if (arg == "--config") {
            path(o.configPath);
        } else if (arg == "--now") {
            if (!value(v)) break;
            o.now = engine::CalendarClock::ParseIso8601(v);
            if (!o.now)
                result.error = "--now needs a UTC time such as 2026-12-24T15:30:00Z";
            else if (*o.now < kFirstNow || *o.now >= kLastNow + std::chrono::seconds(1))
                result.error = "--now needs a time from " +
                               engine::CalendarClock::FormatIso8601(kFirstNow) + " to " +
                               engine::CalendarClock::FormatIso8601(kLastNow) +
                               ", so that every saved date reads back";
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--show-fps") {
            o.showFps = true;
        } else if (arg == "--levels") {
            if (!value(v)) break;
            if (!ParseCount(v, 1, kMaxLevels, o.levels))
                result.error =
                    "--levels needs a whole number from 1 to " + std::to_string(kMaxLevels);
        } else if (arg == "--bot-speed") {
            if (!value(v)) break;
            float speed = 0;
            if (!ParseNumber(v, 0, 1, speed))
                result.error = "--bot-speed needs a number from 0 to 1 (for example 0.5)";
            else
                o.botSpeed = speed;
        } else if (arg == "--level-cap") {
            if (!value(v)) break;
            if (!ParseNumber(v, 1, kMaxLevelCap, o.levelCapSeconds))
                result.error = "--level-cap needs a number of seconds from 1 to 1000000";
        } else if (arg == "--close-race") {
            o.closeRace = true;
        } else if (arg == "--size") {
            if (!value(v)) break;
            // Splits at the first x: "1080x1920" gives 1080 and 1920, while "100x200x300" leaves
            // "200x300", which ParseCount refuses. The npos test must stay ahead of the others:
            // npos + 1 wraps to 0, so a bare "1080" would otherwise be read as both width and
            // height.
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !ParseCount(v.substr(0, x), 64, 8192, w) ||
                !ParseCount(v.substr(x + 1), 64, 8192, h))
                result.error = "--size needs WIDTHxHEIGHT, each 64 to 8192 (for example 1080x1920)";
            else
                o.width = w, o.height = h;
        } else if (arg == "--scene") {
            if (!value(v)) break;
            // Only a plain name reaches the program (and its messages).
            const bool plain = !v.empty() && v.size() <= 32 &&
                               v.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") ==
                                   std::string_view::npos;
            // Checks only the spelling; Application::Start looks the name up and prints it
            // unescaped if there is no such scene. An empty name is refused here because Start
            // takes it to mean the first scene.
            if (!plain)
                result.error = "--scene needs a scene name such as toolkit (see --help)";
            else
                o.scene = std::string(v);
        } else {
            // Options are compared whole, so "--seed=5" and stray words without dashes end up here
            // too.
            result.error = "unknown option " + Quoted(arg) + " (see --help)";
        }
        // One check serves all the branches that set an error without leaving the loop, and keeps
        // a later argument from replacing the first message.
        if (!result.ok()) break;
    }
    return result;
}

}  // namespace app
