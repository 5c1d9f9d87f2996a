// The desktop settings reader: any file gives settings in range and at most a few short,
// printable problem lines; the text it keeps is the file's own, line for line, and writing the
// window's place into it changes only those values.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "app/DesktopSettings.h"

namespace {

bool Printable(std::string_view line) {
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::SettingsFile::Read read = app::SettingsFile::FromText(text);
    // Eight problems, then one line that counts the rest.
    FUZZ_CHECK(read.problems.size() <= 9);
    for (const std::string& p : read.problems) {
        FUZZ_CHECK(Printable(p));
        FUZZ_CHECK(p.size() < 300);
    }
    const app::DesktopSettings& s = read.settings;
    FUZZ_CHECK(s.windowWidth >= 200 && s.windowWidth <= 16384);
    FUZZ_CHECK(s.windowHeight >= 200 && s.windowHeight <= 16384);
    FUZZ_CHECK(!s.up.empty() && !s.down.empty() && !s.left.empty() && !s.right.empty());

    // The kept text is the file's, each line ended by a line feed.
    std::string kept = read.file.Text();
    FUZZ_CHECK(kept == std::string(text) + (text.empty() || text.back() == '\n' ? "" : "\n"));
    FUZZ_CHECK(engine::desktop::ConfigFile::Parse(kept).Text() == kept);

    // A write-back sets the window's values and keeps every other setting as it was.
    if (!app::SettingsFile::NotSettingsText(text).empty()) return 0;
    engine::desktop::ConfigFile file = read.file;
    file.Set("window.x", "12");
    file.Set("window.width", "600");
    const engine::desktop::ConfigFile again = engine::desktop::ConfigFile::Parse(file.Text());
    FUZZ_CHECK(again.Get("window.x") == "12");
    FUZZ_CHECK(again.Get("window.width") == "600");
    for (const std::string& name : read.file.Names())
        if (name != "window.x" && name != "window.width")
            FUZZ_CHECK(again.Get(name) == read.file.Get(name));
    return 0;
}
