/*
 * Runs PreferenceStore against real folders on disk. The usual path is to fill a store and let its
 * scope end so that it saves and closes, then change the files or their permissions, open a store
 * on the same folder again, and check its values, its log lines and any file that was moved aside.
 * The fixture gives each test a temporary directory and silences the log, while a LogCapture
 * counts what is logged. That capture has to be constructed before the store it watches, because
 * opening is when most of the errors checked here are logged. Tests about journal files copy them
 * while the store is still open, since closing removes them.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <fstream>
#include <iterator>

#include "engine/log/Debug.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for the before-and-after comparisons. A file that cannot be
// opened gives an empty string, so a caller that depends on content has to check for that itself.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation matters when the new bytes are shorter than the old: no tail of the former file
// remains. The stream closes on return, so a store opened next sees all the bytes.
void WriteFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Matches the marker anywhere in the name, so a journal moved aside with its database counts as a
// second file. Directory order is unspecified; callers check the size before they use an index.
std::vector<fs::path> BadFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".bad-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The sink is set through static calls and so outlives the fixture; TearDown has to put stderr
    // back for the tests that follow.
    void SetUp() override { Debug::UseNoSink(); }
    void TearDown() override { Debug::UseStderr(); }

    // No test creates this "data" folder before it opens a store with Def(), so the first open
    // also covers creating the folder.
    PreferenceStoreDef Def() const { return {.directory = dir / "data"}; }
    fs::path File() const { return dir / "data" / "preferences.db"; }

    test::TempDirectory dir;
};

TEST_F(PreferenceStoreTest, ValuesOfEachKindSurviveSaveAndReopen) {
    {
        PreferenceStore store(Def());
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("level", 7);
        store.SetFloat("volume", 0.1f);
        store.SetString("name", "Zoë");
        store.SetInt("kind", 3);
        store.SetString("kind", "now text");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_TRUE(store.Save());
    }
    PreferenceStore store(Def());
    EXPECT_EQ(store.GetInt("level"), 7);
    // 0.1f has no exact binary form, so strict equality would fail if the value had been rounded
    // on its way through the file.
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetString("name"), "Zoë");
    // A key replaced by another kind answers the default for the old kind.
    EXPECT_EQ(store.GetInt("kind", -1), -1);
    EXPECT_EQ(store.GetString("kind"), "now text");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    // The four keys are level, volume, name and kind. "gone" was deleted, and asking for "missing"
    // with a default does not add it.
    EXPECT_EQ(store.Count(), 4u);
}

TEST_F(PreferenceStoreTest, DestructorSavesWhatWasSetAfterTheLastSave) {
    {
        PreferenceStore store(Def());
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
        // No Save follows, so only the destructor can bring this value to the file.
        store.SetInt("b", 2);
    }
    PreferenceStore store(Def());
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetInt("b"), 2);
}

TEST_F(PreferenceStoreTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
    {
        PreferenceStore store(Def());
        for (int i = 0; i < 10; ++i) store.SetInt("old" + std::to_string(i), i);
        ASSERT_TRUE(store.Save());
        // The deletion and the new key go into the same save, so the order of the two calls must
        // survive: applied the other way round, the new key would vanish as well.
        store.DeleteAll();
        store.SetInt("DeleteAll", 1);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(Def());
    // Counted in a reopened store, so the ten old keys are gone from the file and not just from
    // memory.
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.GetInt("DeleteAll"), 1);
}

TEST_F(PreferenceStoreTest, FloatsKeepTheirBitsIncludingNaNPayloads) {
    const std::uint32_t patterns[] = {0x00000000u, 0x80000000u, 0x00000001u, 0x7f800000u,
                                      0xff800000u, 0x7fc00001u, 0xffbfffffu, 0x3dcccccdu};
    {
        PreferenceStore store(Def());
        for (std::uint32_t p : patterns) store.SetFloat(std::to_string(p), std::bit_cast<float>(p));
    }
    PreferenceStore store(Def());
    for (std::uint32_t p : patterns) {
        // Compared as bits because a NaN never equals itself, and because 0.0 == -0.0 would hide a
        // lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(std::to_string(p))), p) << p;
    }
}

// The browser copies the data folder after every save: with the rollback journal the folder
// holds the one database file between saves, and the copy is told of each save that wrote.
TEST_F(PreferenceStoreTest, WithARollbackJournalOnlyTheFileStaysAndEachSaveIsAnnounced) {
    int saves = 0;
    PreferenceStoreDef def = Def();
    def.journal = PreferenceStoreDef::Journal::Rollback;
    // Captures the counter by reference, so `saves` has to outlive both stores made from this
    // definition; the destructor's save calls it too.
    def.saved = [&saves] { ++saves; };
    {
        PreferenceStore store(def);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("level", 4);
        store.SetFloat("volume", 0.5f);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(saves, 1);
        EXPECT_TRUE(store.Save());  // nothing changed: nothing written, nothing announced
        EXPECT_EQ(saves, 1);
        std::vector<std::string> names;
        // Listed while the store is still open, since a journal left between saves would show up
        // only now.
        for (const auto& entry : fs::directory_iterator(dir / "data"))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"preferences.db"});
        // Left unsaved on purpose for the count below: one announced save so far, and the
        // destructor's makes two.
        store.SetInt("level", 5);
    }
    EXPECT_EQ(saves, 2);  // the closing save
    PreferenceStore store(def);
    EXPECT_EQ(store.GetInt("level"), 5);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
}

// Builds a real SQLite file the store did not write.
void MakeForeignDatabase(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // Opens the file if it exists and creates it otherwise. A case that does not remove the file
    // first therefore runs its SQL on the table the store made.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Each case takes a healthy database, spoils it while it is closed, and expects the same outcome:
// one error, the bytes kept under a new name, and an empty store that can save.
TEST_F(PreferenceStoreTest, UnreadableFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"garbage", [](const fs::path& p) { WriteFile(p, std::string(5000, '\x5a')); }},
        {"truncated",
         [](const fs::path& p) {
             const std::string whole = ReadFile(p);
             // Keeps the first third and 100 bytes more: 30000 bytes would become 10100. SQLite's
             // 100-byte header therefore survives, but pages it counts on are gone.
             WriteFile(p, whole.substr(0, whole.size() / 3 + 100));
         }},
        {"damaged header",
         [](const fs::path& p) {
             std::string whole = ReadFile(p);
             // The first 16 bytes hold SQLite's signature and stay intact, so the file still looks
             // like a database while the rest of its 100-byte header is nonsense.
             for (std::size_t i = 16; i < 100; ++i) whole[i] = '\xff';
             WriteFile(p, whole);
         }},
        {"other layout",
         [](const fs::path& p) {
             // The store's own prefs table has to go first, or CREATE TABLE would fail because the
             // name is taken.
             fs::remove(p);
             MakeForeignDatabase(
                 p, "CREATE TABLE prefs(k TEXT, v TEXT); INSERT INTO prefs VALUES('a','b');");
         }},
        {"unknown kind",
         [](const fs::path& p) { MakeForeignDatabase(p, "INSERT INTO prefs VALUES('x', 9, 1);"); }},
        // Our columns, but every save would fail.
        {"a trigger of another making",
         [](const fs::path& p) {
             MakeForeignDatabase(
                 p,
                 "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'no'); END;");
         }},
        {"a constraint of another making",
         [](const fs::path& p) {
             // CHECK(0) is false for every row, so the new table can be read but accepts no
             // insert.
             fs::remove(p);
             MakeForeignDatabase(p,
                                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                                 "NOT NULL, value CHECK(0)) WITHOUT ROWID; PRAGMA user_version=1;");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case keeps the count of moved files at one, whatever earlier
        // cases left behind.
        test::TempDirectory here;
        const PreferenceStoreDef def{.directory = here.Path()};
        const fs::path file = here / "preferences.db";
        {
            // A real store with enough data to span several pages.
            PreferenceStore store(def);
            for (int i = 0; i < 200; ++i)
                store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
        c.spoil(file);
        // Taken after the damage and before the open, so it also catches a store that alters the
        // file before moving it.
        const std::string spoiled = ReadFile(file);

        LogCapture log;
        PreferenceStore store(def);
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(log.Count("was moved to", LogLevel::Error), 1);
        const auto bad = BadFiles(here.Path());
        ASSERT_EQ(bad.size(), 1u);
        // EXPECT_TRUE on a comparison, unlike EXPECT_EQ, does not print thousands of binary bytes
        // when it fails.
        EXPECT_TRUE(ReadFile(bad[0]) == spoiled) << "the bad file changed when it was moved aside";

        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
        // Opened while the first store is still open: the saved value has to be visible through
        // the file, and the replacement must not be taken for a bad file in its turn.
        PreferenceStore again(def);
        EXPECT_EQ(again.GetInt("fresh"), 1);
        EXPECT_EQ(BadFiles(here.Path()).size(), 1u);
    }
}

TEST_F(PreferenceStoreTest, ABadFileGoesAsideWithItsJournalAsTheyWereFound) {
    // A store killed with a save in its journal, then damaged where the journal does not
    // cover: the schema on the first page, while the journal holds only the rows' page.
    const fs::path copy = dir / "copy";
    fs::create_directories(copy);
    { PreferenceStore(Def()).SetInt("level", 1); }
    {
        // The store before this one has closed, which moved the schema and level 1 into the main
        // file. This one changes only a row, so its journal has no copy of the schema page to hide
        // the damage made below.
        PreferenceStore store(Def());
        store.SetInt("level", 2);
        ASSERT_TRUE(store.Save());
        // Copied before the store closes, because SQLite folds the write-ahead log into the
        // database and deletes it when the last connection closes.
        for (const char* name : {"preferences.db", "preferences.db-wal"})
            fs::copy_file(dir / "data" / name, copy / name);
    }
    std::string file = ReadFile(copy / "preferences.db");
    const std::size_t schema = file.find("CREATE TABLE prefs");
    ASSERT_NE(schema, std::string::npos);
    // Offset 11 is the E of TABLE, giving "CREATE TABLX prefs". The length stays the same, so the
    // page layout holds and only the SQL text is broken.
    file[schema + 11] = 'X';
    WriteFile(copy / "preferences.db", file);
    const std::string journal = ReadFile(copy / "preferences.db-wal");
    ASSERT_FALSE(journal.empty());

    LogCapture log;
    PreferenceStore store({.directory = copy});
    EXPECT_EQ(log.Count("was moved to", LogLevel::Error), 1);
    std::string asideFile, asideJournal;
    for (const fs::path& bad : BadFiles(copy)) {
        // The -shm file is left out of the comparison: it is SQLite's shared index over the log,
        // not stored data.
        if (bad.string().ends_with("-wal"))
            asideJournal = ReadFile(bad);
        else if (!bad.string().ends_with("-shm"))
            asideFile = ReadFile(bad);
    }
    EXPECT_TRUE(asideFile == file) << "the bad file changed when it was moved aside";
    EXPECT_TRUE(asideJournal == journal) << "the journal was not kept with its file";
}

TEST_F(PreferenceStoreTest, AFileWhoseHeaderForbidsWritingGoesAsideAndItsValuesMoveOn) {
    // One damaged byte, the format version SQLite writes, above what it knows: it opens the
    // file, every check and read passes, and only a write fails. The fuzz target found it.
    {
        PreferenceStore store(Def());
        store.SetInt("level", 7);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "Ada");
    }
    std::string file = ReadFile(File());
    // The signature is 15 characters and a terminating zero, hence the explicit length of 16.
    ASSERT_EQ(file.substr(0, 16), std::string("SQLite format 3", 16));
    ASSERT_EQ(file[18], 2) << "a store file is written in WAL mode";
    // Byte 19, the version needed for reading, is left alone; that is why the file can still be
    // read.
    file[18] = 37;
    WriteFile(File(), file);

    {
        LogCapture log;
        PreferenceStore store(Def());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(log.Count("cannot be written", LogLevel::Error), 1);
        EXPECT_EQ(log.Count("was moved to", LogLevel::Error), 1);
        // One line in total while both phrases were found once: they belong to the same message.
        EXPECT_EQ(log.Lines().size(), 1u);
        const auto bad = BadFiles(dir / "data");
        ASSERT_EQ(bad.size(), 1u);
        EXPECT_TRUE(ReadFile(bad[0]) == file) << "the bad file changed when it was moved aside";
        // Unlike the unreadable files above, this one still gives up its values, so they must
        // appear in the replacement.
        EXPECT_EQ(store.GetInt("level"), 7);
        EXPECT_EQ(store.GetFloat("volume"), 0.25f);
        EXPECT_EQ(store.GetString("name"), "Ada");
        store.SetInt("level", 8);
        EXPECT_TRUE(store.Save());
    }
    LogCapture log;
    PreferenceStore again(Def());
    // A second open is silent, which shows the replacement file is in order and the error does not
    // return at every start.
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(again.GetInt("level"), 8);
    EXPECT_EQ(again.GetString("name"), "Ada");
    EXPECT_EQ(again.Count(), 3u);
}

TEST_F(PreferenceStoreTest, AnEmptyFileIsAFreshStoreUnlessAJournalLiesBesideIt) {
    struct Case {
        const char* name;
        const char* journal;  // null: no journal file
        const char* suffix;
        bool movedAside;
    };
    const Case cases[] = {
        {"alone", nullptr, "-wal", false},
        {"beside an empty journal", "", "-wal", false},
        {"beside a journal", "not a journal at all", "-wal", true},
        // What a kill while the first start switches the new file to WAL mode leaves (the
        // kill test of the whole game found it): SQLite drops such a journal as stale.
        {"beside a rollback journal", "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7 any bytes", "-journal",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDirectory here;
        const PreferenceStoreDef def{.directory = here.Path()};
        // The journal has to lie beside the empty file before the store opens, since the two are
        // judged together at that moment.
        WriteFile(here / "preferences.db", "");
        if (c.journal != nullptr)
            WriteFile(here / (std::string("preferences.db") + c.suffix), c.journal);

        LogCapture log;
        {
            PreferenceStore store(def);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_EQ(store.Count(), 0u);
            store.SetInt("level", 2);
        }
        EXPECT_EQ(log.Count("was moved to", LogLevel::Error), c.movedAside ? 1 : 0);
        // Checked after the scope has ended, so lines logged while closing count too.
        EXPECT_EQ(log.Lines().size(), c.movedAside ? 1u : 0u);
        const auto bad = BadFiles(here.Path());
        EXPECT_EQ(bad.size(), c.movedAside ? 2u : 0u) << "the journal goes aside with its file";
        EXPECT_EQ(PreferenceStore(def).GetInt("level"), 2);
    }
}

TEST_F(PreferenceStoreTest, FolderThatCannotBeCreatedRunsInMemoryAndLogsFailedSavesSparingly) {
    // A regular file in the path stops the folder from being created even for root, whom
    // permission bits would not stop.
    WriteFile(dir / "blocker", "a file where the folder should be");
    LogCapture log;
    // The store reads this variable through its clock, also in its destructor, so it is declared
    // outside the store's scope. The test moves time by hand and never waits.
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    {
        PreferenceStore store(
            {.directory = dir / "blocker" / "data", .clock = [&] { return now; }});
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(log.Count("kept in memory", LogLevel::Error), 1);

        store.SetInt("Sound", 1);
        EXPECT_EQ(store.GetInt("Sound"), 1);
        log.Clear();
        // Saves every few seconds on a disk that takes none: the first failure, then a line a
        // minute with the count.
        for (int i = 0; i < 69; ++i) {
            // A new value each time gives every save something to write; a save with no changes
            // would succeed.
            store.SetInt("Music", i);
            EXPECT_FALSE(store.Save());
            now += std::chrono::seconds(2);
        }
        // Saves come at 0, 2, ... 136 seconds. Lines appear at 0, 60 and 120 seconds, the last two
        // each counting 30 failures, and the saves from 122 to 136 seconds leave eight unreported.
        EXPECT_EQ(log.Count("could not be saved", LogLevel::Error), 3);
        EXPECT_EQ(log.Count("30 saves failed since the last line", LogLevel::Error), 2);
        EXPECT_EQ(log.Lines().size(), 3u);
        log.Clear();
        store.SetInt("Music", 70);
    }
    // The exit's own failed save, and the eight held back, are not lost from the log.
    EXPECT_EQ(log.Count("9 more saves failed since the last error", LogLevel::Error), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Runs `body` where the permission bits of the folder hold: as root, in a child process that
// has given up root.
template <class Body>
void AsUnprivileged(const fs::path& publicRoot, Body body) {
    // Root passes permission checks regardless of the bits, so only another user can run the body
    // directly.
    if (geteuid() != 0) {
        body();
        return;
    }
    // The child becomes a different user and still has to reach the files under this directory.
    fs::permissions(publicRoot, fs::perms::all, fs::perm_options::add);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Exit code 90 tells a failed switch from a failed check, which gives 1.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(90);
        body();
        // Failures recorded in the child stay in its own memory, so the exit code carries them to
        // the parent. _exit also skips the cleanup that belongs to the parent, such as removing
        // the temporary directory.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The exit code means something only if the child exited by itself and was not ended by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged check failed (see its output above)";
}

TEST_F(PreferenceStoreTest, ReadOnlyFolderKeepsSavedValuesReadableAndTheGameRunning) {
    // Characters that mean something in a SQLite URI must not break the read-only fallback.
    const fs::path data = dir / "saved 100%?#";
    const PreferenceStoreDef def{.directory = data};
    {
        PreferenceStore store(def);
        store.SetInt("level", 12);
        store.SetString("name", "Ada");
    }
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    fs::permissions(data / "preferences.db",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without write permission on the folder, SQLite cannot create its journal files beside the
    // database.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    AsUnprivileged(dir.Path(), [&] {
        LogCapture log;
        PreferenceStore store(def);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("level"), 12);
        EXPECT_EQ(store.GetString("name"), "Ada");
        store.SetInt("level", 13);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.Count("could not be saved", LogLevel::Error), 1);
        // A file that merely cannot be written is not a bad one and has to stay where it is.
        EXPECT_TRUE(BadFiles(data).empty());
    });
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
    PreferenceStore store(def);
    // Still 12: the 13 set above lived only in that store's memory.
    EXPECT_EQ(store.GetInt("level"), 12);
}

TEST_F(PreferenceStoreTest, FileThatCanOnlyBeReadRunsInMemoryWithOneError) {
    // What a read-only file system shows a game that was killed: the store and its journal
    // files are there, but none can be written.
    const fs::path data = dir / "data";
    const fs::path copy = dir / "copy";
    fs::create_directories(copy);
    {
        PreferenceStore store(Def());
        store.SetInt("level", 5);
        ASSERT_TRUE(store.Save());
        // All three files exist together only while the store is open, so the copy is made before
        // the scope ends.
        for (const char* name : {"preferences.db", "preferences.db-wal", "preferences.db-shm"}) {
            fs::copy_file(data / name, copy / name);
        }
    }
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const auto& entry : fs::directory_iterator(copy)) fs::permissions(entry.path(), readOnly);
    fs::permissions(
        copy, readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    AsUnprivileged(dir.Path(), [&] {
        LogCapture log;
        PreferenceStore store({.directory = copy});
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(log.Count("can only be read", LogLevel::Error), 1);
        EXPECT_EQ(log.Count("kept in memory", LogLevel::Error), 1);
        // A single line carries both phrases, so the player's log gets one error and not one for
        // each attempt.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(store.GetInt("level"), 5);
    });
    // Gives the owner write permission again, which is needed to delete the files in this folder.
    fs::permissions(copy, fs::perms::owner_all, fs::perm_options::add);
}

}  // namespace
}  // namespace engine
