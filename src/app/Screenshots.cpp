/*
 * Chooses the folder and an unused name for a screenshot; both functions only work out paths and
 * leave creating the folder and writing the picture to the caller.
 */
#include "app/Screenshots.h"

#include <cstdio>
#include <system_error>

#include "engine/platform/desktop/UserDirs.h"

namespace app {

namespace fs = std::filesystem;

fs::path Screenshots::Folder(const fs::path& dataDir) {
    if (fs::path pictures = engine::desktop::UserDirs::Pictures(); !pictures.empty())
        return pictures;
    return dataDir / "screenshots";
}

fs::path Screenshots::NextFile(const fs::path& folder, LocalDateTime when) {
    using namespace std::chrono;
    // Splits the time into its date and the remainder since midnight, which hh_mm_ss then breaks
    // into hours, minutes and seconds.
    const auto day = floor<days>(when);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(floor<seconds>(when - day));
    char stem[64];
    std::snprintf(stem, sizeof stem, "splotchly-%04d%02u%02u-%02d%02d%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    std::error_code ec;
    fs::path file = folder / (std::string(stem) + ".png");
    // The second picture within a second gets -2, and the numbers stop at -999 so the search ends.
    for (int n = 2; fs::exists(file, ec) && n < 1000; ++n)
        file = folder / (std::string(stem) + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace app
