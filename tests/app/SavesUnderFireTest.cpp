// The game's own saves under fire: the real game, as a separate process, renames the player,
// flips the sound switch and goes to the background (each of which saves), and is killed
// without warning at random moments, runs out of disk, or finds its folder read-only. After
// each, the next start must find the last save or a later one, whole. SPLOTCHLY_KILLS sets the
// number of kills (scripts/save-under-fire runs many; the default keeps the suite quick).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/data/GameData.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDirectory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Run n's script: name "RunN" (saved), open the settings and flip the sound (saved), then a
// trip to the background (saved, and logged once written).
std::string Script(int n) {
    return "120 click 270 275\n125 text Run" + std::to_string(n) +
           "\n140 key Return\n160 click 475 890\n190 click 140 535\n230 pause\n240 resume\n";
}

pid_t Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

// Exit status, or minus the signal that ended it.
int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::vector<std::string> GameArgs(const fs::path& data, const fs::path& log, const fs::path& input,
                                  int frames) {
    return {SPLOTCHLY_BINARY, "--headless",           "--seed",     "1",
            "--frames",       std::to_string(frames), "--data-dir", data.string(),
            "--log",          log.string(),           "--input",    input.string()};
}

// What the next start finds, checked the way the game reads it.
struct Saved {
    bool torn = false;  // the store was not readable, or the record did not parse
    int run = -1;       // N of the saved name "RunN", -1 for none
    int sound = -1;
    std::string why;
};

Saved ReadSaved(const fs::path& data) {
    Saved saved;
    {
        engine::PreferenceStore store(engine::PreferenceStoreDef{.directory = data});
        saved.sound = store.GetInt("Sound", -1);
        const std::string record = store.GetString("gameData", "");
        if (!record.empty()) {
            std::string error;
            const auto game = engine::JsonUtility::FromJson<GameData>(record, error);
            if (!game) {
                saved.torn = true;
                saved.why = "record " + record + ": " + error;
            } else if (game->playerName.rfind("Run", 0) == 0) {
                saved.run = std::stoi(game->playerName.substr(3));
            }
        }
    }
    // A store that could not be read is moved aside; none may be.
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".bad-") != std::string::npos) {
            saved.torn = true;
            saved.why = "moved aside: " + entry.path().string();
        }
    return saved;
}

int KillCount() {
    const char* text = std::getenv("SPLOTCHLY_KILLS");
    return text != nullptr ? std::max(1, std::atoi(text)) : 12;
}

TEST(SavesUnderFireTest, KillsAtRandomMomentsNeverTearOrLoseASave) {
    test::TempDirectory dir;
    const fs::path data = dir / "data";
    std::mt19937 random(20261224);
    // One whole run first, start-up to the saving trip to the background and a little more:
    // the kills fall anywhere in that time (this build's speed, this machine's load), and a
    // little beyond so that some runs finish their saves.
    std::ofstream(dir / "input.txt") << Script(0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Wait(Spawn(GameArgs(dir / "timing", dir / "log.txt", dir / "input.txt", 260))), 0);
    const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::uniform_int_distribution<int> killAfterMs(0, static_cast<int>(whole.count() * 6 / 5));
    int lastSavedRun = -1, lastSound = -1, savesSeen = 0, killed = 0;
    for (int n = 0; n < KillCount(); ++n) {
        std::ofstream(dir / "input.txt") << Script(n);
        const fs::path log = dir / "log.txt";
        fs::remove(log);  // a run killed before it opens its log must not show the last one's
        const pid_t pid = Spawn(GameArgs(data, log, dir / "input.txt", 1'000'000));
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        kill(pid, SIGKILL);
        const int status = Wait(pid);
        killed += status == -SIGKILL;
        ASSERT_TRUE(status == -SIGKILL) << "run " << n << " ended by itself: " << status;
        // The log line comes after the write, so a run that logged it has saved its state.
        const bool saved = ReadFile(log).find("Paused: progress saved") != std::string::npos;
        if (!fs::exists(data)) continue;  // killed before the folder was made
        const Saved found = ReadSaved(data);
        ASSERT_FALSE(found.torn) << "after run " << n << ": " << found.why;
        EXPECT_GE(found.run, lastSavedRun) << "run " << n << " lost a saved name";
        if (saved) {
            ++savesSeen;
            EXPECT_EQ(found.run, n) << "run " << n << " logged its save";
            EXPECT_EQ(found.sound, lastSound == 1 ? 0 : 1) << "run " << n << " flipped the sound";
        }
        lastSavedRun = std::max(lastSavedRun, found.run);
        lastSound = found.sound;
    }
    std::printf(
        "%d kills within %lld ms of the start, %d runs saved before their kill, last "
        "saved name Run%d\n",
        killed, static_cast<long long>(whole.count() * 6 / 5), savesSeen, lastSavedRun);
}

// Runs `commands` as root of a user and mount namespace of its own, where a small tmpfs can
// be mounted without privileges; false when this machine allows no such namespace.
bool InOwnMountNamespace(const std::string& commands, int& status) {
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0) return false;
    status = Wait(Spawn({"unshare", "-rm", "sh", "-ec", commands}));
    return true;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The game's command line for the shell, writing its log to `log`.
std::string GameCommand(const fs::path& data, const fs::path& log, const fs::path& input) {
    std::string command;
    for (const std::string& a : GameArgs(data, log, input, 400)) command += "'" + a + "' ";
    return command;
}

class SavesOnABadDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A first run leaves a saved state: Run0, sound on.
        std::ofstream(dir / "first.txt") << Script(0);
        ASSERT_EQ(Wait(Spawn(GameArgs(dir / "good", dir / "first.log", dir / "first.txt", 300))),
                  0);
        ASSERT_EQ(ReadSaved(dir / "good").run, 0);
        std::ofstream(dir / "input.txt") << Script(1);
        fs::create_directories(dir / "mnt");
    }
    test::TempDirectory dir;
};

TEST_F(SavesOnABadDiskTest, AFullDiskKeepsTheLastSaveAndTheGameRunningAndSaysSo) {
    // A 256 KiB tmpfs holding the saved state, then filled to the last byte.
    const fs::path mnt = dir / "mnt", data = mnt / "data";
    const std::string commands =
        "mount -t tmpfs -o size=256k tmpfs " + Quoted(mnt) + "\ncp -a " + Quoted(dir / "good") +
        " " + Quoted(data) + "\n(cat /dev/zero > " + Quoted(mnt / "filler") +
        ") 2>/dev/null || true\nset +e\n" + GameCommand(data, dir / "full.log", dir / "input.txt") +
        "\necho $? > " + Quoted(dir / "full.status") + "\nset -e\ncp -a " + Quoted(data) + " " +
        Quoted(dir / "after-full") + "\nrm " + Quoted(mnt / "filler") + "\n" +
        GameCommand(data, dir / "freed.log", dir / "input.txt") + "\ncp -a " + Quoted(data) + " " +
        Quoted(dir / "after-freed") + "\n";
    int status = 0;
    if (!InOwnMountNamespace(commands, status))
        GTEST_SKIP() << "no user and mount namespace here (unshare -rm), so no tmpfs to fill";
    ASSERT_EQ(status, 0) << "the namespace's commands failed";
    const std::string log = ReadFile(dir / "full.log");
    EXPECT_EQ(ReadFile(dir / "full.status"), "0\n") << log;
    EXPECT_NE(log.find("Name Complete: Run1"), std::string::npos) << log;
    EXPECT_NE(log.find("exits after 400 frames"), std::string::npos) << log;
    EXPECT_NE(log.find("could not be saved"), std::string::npos) << log;
    const Saved full = ReadSaved(dir / "after-full");
    EXPECT_FALSE(full.torn) << full.why;
    EXPECT_GE(full.run, 0) << "the save made before the disk filled is kept";
    // With room again, the next start saves as usual.
    const Saved freed = ReadSaved(dir / "after-freed");
    EXPECT_FALSE(freed.torn) << freed.why;
    EXPECT_EQ(freed.run, 1);
}

TEST_F(SavesOnABadDiskTest, AReadOnlyFolderKeepsTheSaveAndTheGameRunningAndSaysSo) {
    const fs::path mnt = dir / "mnt", data = mnt / "data";
    const std::string commands = "mount -t tmpfs -o size=1m tmpfs " + Quoted(mnt) + "\ncp -a " +
                                 Quoted(dir / "good") + " " + Quoted(data) +
                                 "\nmount -o remount,ro " + Quoted(mnt) + "\nset +e\n" +
                                 GameCommand(data, dir / "ro.log", dir / "input.txt") +
                                 "\necho $? > " + Quoted(dir / "ro.status") + "\nset -e\ncp -a " +
                                 Quoted(data) + " " + Quoted(dir / "after-ro") + "\n";
    int status = 0;
    if (!InOwnMountNamespace(commands, status))
        GTEST_SKIP() << "no user and mount namespace here (unshare -rm), so no read-only mount";
    ASSERT_EQ(status, 0) << "the namespace's commands failed";
    const std::string log = ReadFile(dir / "ro.log");
    EXPECT_EQ(ReadFile(dir / "ro.status"), "0\n") << log;
    EXPECT_NE(log.find("Name Complete: Run1"), std::string::npos) << log;
    EXPECT_NE(log.find("exits after 400 frames"), std::string::npos) << log;
    EXPECT_NE(log.find("can only be read"), std::string::npos) << log;
    const Saved after = ReadSaved(dir / "after-ro");
    EXPECT_FALSE(after.torn) << after.why;
    EXPECT_EQ(after.run, 0);
}

}  // namespace
