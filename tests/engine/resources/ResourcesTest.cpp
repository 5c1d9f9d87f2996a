/*
 * Checks how text resources are found, read and refused, and how the asset folder is chosen. Each
 * fixture test builds a fresh scratch folder, points the process-wide asset folder at it and
 * clears that setting afterwards. The last test sets no folder, so it reads whatever assets the
 * default lookup gives.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A separator at the very end adds no empty part: "a,b\n" split at '\n' gives one line, and "a,b,"
// split at ',' gives two fields. Empty parts in the middle are kept, and empty text gives no
// parts.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
    return parts;
}

// A scratch asset folder, used in place of the shipped one while the test runs, with a
// file beside it that no resource path may reach.
class ResourcesTest : public ::testing::Test {
protected:
    // The folders must exist before the writes, because an ofstream does not create them.
    ResourcesTest() {
        fs::create_directories(dir / "UserData");
        fs::create_directories(outside);
        Write(dir / "UserData" / "names.txt", "a,b\r\nc,d\n");
        Write(dir / "notes.md", "# notes");
        Write(outside / "secret.txt", "do not read");
        Resources::SetAssetDir(dir);
    }
    // The setting is static and outlives the fixture, so an empty path clears it before the
    // scratch folder goes.
    ~ResourcesTest() override { Resources::SetAssetDir({}); }
    static void Write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    // Declared first because the two paths below are built from it.
    test::TempDirectory root{"splotchly-assets"};
    fs::path dir = root / "assets";
    fs::path outside = root / "outside";
};

TEST_F(ResourcesTest, LoadsTextAsStoredWithOrWithoutItsTxtExtension) {
    EXPECT_EQ(Resources::LoadText("UserData/names"), "a,b\r\nc,d\n");  // line ends untouched
    EXPECT_EQ(Resources::LoadText("UserData/names.txt"), "a,b\r\nc,d\n");
    EXPECT_EQ(Resources::LoadText("notes.md"), "# notes");
}

TEST_F(ResourcesTest, AMissingResourceLogsAClearErrorAndGivesEmptyText) {
    // "notes" fails although notes.md exists, so only the txt extension may be left out. A folder
    // is no resource either, with or without the slash.
    for (const char* path : {"UserData/missing", "notes", "UserData", "UserData/"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), "");
        EXPECT_EQ(log.Count("not found in '" + dir.string() + "'", LogLevel::Error), 1);
    }
}

TEST_F(ResourcesTest, PathsLeavingTheAssetFolderAreRefused) {
    const std::string escape = "../outside/secret";
    // The third path ends inside the folder at an existing file and is refused all the same. The
    // explicit length 10 keeps the null character and the x after it in the last one.
    for (const std::string& path :
         {escape, (outside / "secret.txt").string(), std::string("UserData/../notes.md"),
          std::string(""), std::string("notes.md\0x", 10)}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), "");
        EXPECT_EQ(log.Count("is not inside the asset folder", LogLevel::Error), 1);
    }
}

TEST_F(ResourcesTest, TheAssetFolderComesFromTheSetterThenTheEnvironmentThenTheBuild) {
    EXPECT_EQ(Resources::AssetDir(), dir);
    Resources::SetAssetDir({});
    ::setenv("SPLOTCHLY_ASSETS", dir.c_str(), 1);
    EXPECT_EQ(Resources::AssetDir(), dir);
    EXPECT_EQ(Resources::LoadText("notes.md"), "# notes");
    ::unsetenv("SPLOTCHLY_ASSETS");
    EXPECT_EQ(Resources::AssetDir(), fs::path(SPLOTCHLY_ASSET_DIR));
}

// The shipped text resources have the shapes their readers rely on.
TEST(ShippedAssetsTest, FactsAreOnePerLineAndRivalLinesHaveFourFieldsWithDistinctNames) {
    const std::string facts = Resources::LoadText("facts");
    std::vector<std::string> lines;
    for (const std::string& line : Split(facts, '\n'))
        if (!line.empty()) lines.push_back(line);
    EXPECT_GE(lines.size(), 20u);
    for (const std::string& line : lines) EXPECT_EQ(line.find('\r'), std::string::npos) << line;

    const std::string profiles = Resources::LoadText("UserData/profileData");
    std::set<std::string> firstNames;
    int count = 0;
    for (const std::string& line : Split(profiles, '\n')) {
        const std::vector<std::string> fields = Split(line, ',');
        // Must stop the test here, since the next lines index the second field.
        ASSERT_EQ(fields.size(), 4u) << line;
        ASSERT_FALSE(fields[1].empty()) << line;
        // Without a space, find gives npos and the whole field is taken.
        firstNames.insert(fields[1].substr(0, fields[1].find(' ')));
        ++count;
    }
    EXPECT_GE(count, 40);
    EXPECT_EQ(firstNames.size(), static_cast<std::size_t>(count));
}

}  // namespace
}  // namespace engine
