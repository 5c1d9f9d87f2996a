#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

template <class Int>
bool ParseInt(std::string_view text, Int& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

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

           "  --seed S             seed of the random source (default: the clock)\n"
           "  --log FILE|-         write the log to FILE, or to standard output with -\n"
           "  --data-dir DIR       where saved data lives (default: $XDG_DATA_HOME/splotchly)\n"
           "  --input FILE         replay scripted input from FILE\n"
           "  --screenshot FILE    render off-screen and write a PNG after the last frame\n"
           "  --size WxH           window (or headless screen) size in points (default 540x960)\n";
}

ParseResult ParseCommandLine(std::span<const char* const> args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) {
                result.error = std::string(arg) + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) break;
            if (!ParseInt(v, o.frames) || o.frames < 0) result.error = "--frames needs a whole number >= 0";
        } else if (arg == "--seed") {
            if (!value(v)) break;
            std::uint64_t seed = 0;
            if (!ParseInt(v, seed))
                result.error = "--seed needs a whole number >= 0";
            else
                o.seed = seed;
        } else if (arg == "--log") {
            if (!value(v)) break;
            o.logPath = std::string(v);
        } else if (arg == "--data-dir") {
            if (!value(v)) break;
            o.dataDir = std::string(v);
        } else if (arg == "--input") {
            if (!value(v)) break;
            o.inputPath = std::string(v);
        } else if (arg == "--screenshot") {
            if (!value(v)) break;
            o.screenshotPath = std::string(v);
        } else if (arg == "--size") {
            if (!value(v)) break;
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192)
                result.error = "--size needs WIDTHxHEIGHT, each 64 to 8192 (for example 1080x1920)";
            else
                o.width = w, o.height = h;
        } else {
            result.error = "unknown option " + std::string(arg) + " (see --help)";
        }
        if (!result.ok()) break;
    }
    return result;
}

}  // namespace app
