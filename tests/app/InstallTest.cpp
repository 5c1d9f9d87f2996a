/*
 * Installs the built game into a scratch tree and runs it, to see that the layout is right and
 * that the program finds its assets. A fixture repeats the install for each of its tests, which
 * then inspect files or start the program and search its output. The install and the installed
 * runs echo their exit status, so success is read from the text. The last test needs no install
 * and runs the build's own binary against the source assets.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempDirectory.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using test::RunCommand;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Width and height from a PNG's header, or zeros when it is not a PNG.
std::array<std::uint32_t, 2> PngSize(const fs::path& file) {
    const std::string bytes = Read(file);
    // 24 bytes cover the 8-byte signature, the first chunk's length and type, and the two 4-byte
    // sizes, so reads up to byte 23 stay in range.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // The cast stops bytes above 127 from sign-extending; the bytes 00 00 01 00 build up to
        // 256.
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// Starts the installed program from the root folder, so nothing is found by the working folder.
std::string RunInstalled(const fs::path& binary, const test::TempDirectory& scratch) {
    // env -u keeps a value set in the caller's environment from reaching the program and changing
    // the result.
    return RunCommand("cd / && env -u SPLOTCHLY_ASSETS " + binary.string() +
                      " --headless --frames 2 --log - --data-dir " + (scratch / "data").string() +
                      " 2>&1; echo rc=$?");
}

class InstallTest : public ::testing::Test {
protected:
    // ASSERT macros cannot be used in a constructor, so the outcome is stored and each test
    // asserts it first. The members below are initialised before this body runs, so stage already
    // exists.
    InstallTest() {
        // DESTDIR goes in front of the prefix, so files meant for /usr land in stage/usr and the
        // real /usr is untouched.
        const std::string out =
            RunCommand("DESTDIR=" + (stage / "").string() + " '" CMAKE_COMMAND "' --install '" +
                       std::string(SPLOTCHLY_BUILD_DIR) + "' --prefix /usr 2>&1; echo rc=$?");
        installed = out.find("rc=0") != std::string::npos;
        log = out;
    }
    test::TempDirectory stage{"splotchly-stage"};
    test::TempDirectory scratch{"splotchly-run"};
    fs::path usr = stage / "usr";
    bool installed = false;
    std::string log;
};

TEST_F(InstallTest, StagedInstallLaysOutBinaryAssetsDesktopEntryAndIcons) {
    ASSERT_TRUE(installed) << log;
    EXPECT_TRUE(fs::is_regular_file(usr / "bin/splotchly"));
    EXPECT_TRUE(fs::is_regular_file(usr / "share/splotchly/assets/facts.txt"));
    EXPECT_TRUE(fs::is_regular_file(usr / "share/splotchly/assets/UserData/profileData.txt"));
    for (const std::uint32_t size : {48u, 128u, 256u}) {
        const fs::path icon = usr / "share/icons/hicolor" /
                              (std::to_string(size) + "x" + std::to_string(size)) /
                              "apps/splotchly.png";
        EXPECT_EQ(PngSize(icon), (std::array<std::uint32_t, 2>{size, size})) << icon;
    }
    const std::string svg = Read(usr / "share/icons/hicolor/scalable/apps/splotchly.svg");
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    const std::string entry = Read(usr / "share/applications/splotchly.desktop");
    // A leading newline ties a key to the start of a line and a trailing one ends its value, so
    // Exec must be exactly splotchly, while Categories may go on after Game.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nExec=splotchly\n",
                             "\nIcon=splotchly\n", "\nCategories=Game;"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
}

TEST_F(InstallTest, InstalledCopyFindsItsAssetsBesideItselfWhereverTheTreeGoes) {
    ASSERT_TRUE(installed) << log;
    const std::string here = RunInstalled(usr / "bin/splotchly", scratch);
    EXPECT_NE(here.find("assets from " + (usr / "share/splotchly/assets").string()),
              std::string::npos)
        << here;
    EXPECT_NE(here.find("rc=0"), std::string::npos) << here;

    // The same tree moved to another prefix still finds its own files.
    const fs::path moved = scratch / "opt";
    // The rename takes usr away from the stage, so the later runs cannot find the first tree. It
    // does not copy across filesystems, so both temporary folders must share one.
    fs::rename(usr, moved);
    const std::string there = RunInstalled(moved / "bin/splotchly", scratch);
    EXPECT_NE(there.find("assets from " + (moved / "share/splotchly/assets").string()),
              std::string::npos)
        << there;

    // Without them it says so and stops: an installed copy never falls back to the source tree.
    fs::remove_all(moved / "share/splotchly");
    const std::string missing = RunInstalled(moved / "bin/splotchly", scratch);
    EXPECT_NE(missing.find("splotchly: the game's files were not found in " +
                           (moved / "share/splotchly/assets").string()),
              std::string::npos)
        << missing;
    EXPECT_NE(missing.find("rc=1"), std::string::npos) << missing;
}

TEST(InstallLayoutTest, InTreeBinaryReadsTheSourceAssets) {
    test::TempDirectory data;
    const std::string out =
        RunCommand("cd / && env -u SPLOTCHLY_ASSETS " + std::string(SPLOTCHLY_BINARY) +
                   " --headless --frames 1 --log - --data-dir " + data.Path().string() + " 2>&1");
    EXPECT_NE(out.find("assets from " + std::string(SPLOTCHLY_SOURCE_DIR) + "/assets"),
              std::string::npos)
        << out;
}

}  // namespace
}  // namespace app
