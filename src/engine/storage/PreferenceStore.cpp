#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Bumped whenever the table layout changes; a file with another version is not ours.
constexpr int kSchemaVersion = 1;

// The one object of a store file, in the words SQLite keeps of it.
constexpr char kCreateTable[] =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
    " WITHOUT ROWID";

// How a value is tagged in the `kind` column.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

struct SqliteClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Connection = std::unique_ptr<sqlite3, SqliteClose>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

using ValueMap = std::unordered_map<std::string, PreferenceStore::Value>;

// Why an open attempt failed: the file is not a store (move it aside), the file reads as a
// store but cannot be written (move it aside, keeping what it holds), or the place cannot be
// used right now (run in memory).
enum class Fault { None, BadFile, Unwritable, Unavailable };

struct Failure {
    Fault fault = Fault::None;
    std::string reason;
};

Fault Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
            return Fault::BadFile;
        default:
            return Fault::Unavailable;
    }
}

Failure SqlFailure(sqlite3* db, int code, std::string_view what) {
    std::string reason(what);
    reason += ": ";
    reason += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return {Classify(code), std::move(reason)};
}

Statement Prepare(sqlite3* db, std::string_view sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return Statement(raw);
}

// Runs a statement that answers at most one text row; `row` receives its first column.
int ExecOne(sqlite3* db, std::string_view sql, std::string* row = nullptr) {
    int code = SQLITE_OK;
    Statement st = Prepare(db, sql, code);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(st.get());
    if (code == SQLITE_ROW) {
        if (row != nullptr) {
            const auto* text = sqlite3_column_text(st.get(), 0);
            *row = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        while (code == SQLITE_ROW) code = sqlite3_step(st.get());
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string_view ColumnText(sqlite3_stmt* st, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    const int bytes = sqlite3_column_bytes(st, column);
    return text != nullptr ? std::string_view(text, static_cast<std::size_t>(bytes))
                           : std::string_view();
}

// Reads every row; any row the store would not have written marks the file as not ours.
Failure LoadRows(sqlite3* db, ValueMap& out) {
    int code = SQLITE_OK;
    Statement st = Prepare(db, "SELECT key, kind, value FROM prefs", code);
    if (code != SQLITE_OK) return SqlFailure(db, code, "reading the table");
    while ((code = sqlite3_step(st.get())) == SQLITE_ROW) {
        std::string key(ColumnText(st.get(), 0));
        const int kind = sqlite3_column_int(st.get(), 1);
        const int type = sqlite3_column_type(st.get(), 2);
        const sqlite3_int64 number = sqlite3_column_int64(st.get(), 2);
        if (sqlite3_column_type(st.get(), 0) != SQLITE_TEXT) {
            return {Fault::BadFile, "a key is not text"};
        }
        if (kind == kInt && type == SQLITE_INTEGER &&
            number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            out.insert_or_assign(std::move(key), static_cast<std::int32_t>(number));
        } else if (kind == kFloat && type == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<std::uint32_t>::max()) {
            out.insert_or_assign(std::move(key),
                                 std::bit_cast<float>(static_cast<std::uint32_t>(number)));
        } else if (kind == kString && type == SQLITE_TEXT) {
            out.insert_or_assign(std::move(key), std::string(ColumnText(st.get(), 2)));
        } else {
            return {Fault::BadFile, "the row of key \"" + key + "\" has an unknown form"};
        }
    }
    if (code != SQLITE_DONE) return SqlFailure(db, code, "reading the table");
    return {};
}

// True when the table has exactly the columns this store writes, which is all a read needs.
bool HasOurTable(sqlite3* db) {
    int code = SQLITE_OK;
    Statement st = Prepare(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", code);
    if (code != SQLITE_OK) return false;
    std::string names;
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
        names += ColumnText(st.get(), 0);
        names += ',';
    }
    return names == "key,kind,value,";
}

// True when the file holds the table this store creates and nothing else. The same columns
// are not enough to write: a constraint or trigger of another making can fail every save,
// and another unique index makes a save drop rows.
bool HasOnlyOurTable(sqlite3* db) {
    int code = SQLITE_OK;
    Statement st = Prepare(db, "SELECT type, name, sql FROM sqlite_master", code);
    if (code != SQLITE_OK) return false;
    int objects = 0;
    bool ours = false;
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
        ++objects;
        ours = ColumnText(st.get(), 0) == "table" && ColumnText(st.get(), 1) == "prefs" &&
               ColumnText(st.get(), 2) == kCreateTable;
    }
    return objects == 1 && ours;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

struct PreferenceStore::Database {
    Connection connection;
    Statement begin, commit, rollback, upsert, erase, clear;

    sqlite3* db() const { return connection.get(); }

    // Opens or creates the store file and reads it into `values`.
    Failure Open(const fs::path& path, PreferenceStoreDef::Journal journal, ValueMap& values) {
        sqlite3* raw = nullptr;
        int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
        connection.reset(raw);
        if (code != SQLITE_OK) return SqlFailure(raw, code, "opening the file");
        // SQLite quietly opens a file it cannot write (read-only file system or file) for reading
        // only; every save would then fail, so this is a place that cannot be used.
        if (sqlite3_db_readonly(db(), "main") == 1) {
            return {Fault::Unavailable, "the file can only be read"};
        }
        sqlite3_extended_result_codes(db(), 1);
        // A second copy of the game may hold the file for a moment; wait rather than fail.
        sqlite3_busy_timeout(db(), 2000);

        // Everything is checked before anything is written, so a file that turns out not to be
        // ours goes aside exactly as it was found.
        std::string check;
        code = ExecOne(db(), "PRAGMA quick_check", &check);
        if (code != SQLITE_OK) return SqlFailure(db(), code, "checking the file");
        if (check != "ok") return {Fault::BadFile, "the file is damaged (" + check + ")"};

        std::string version, objects;
        code = ExecOne(db(), "PRAGMA user_version", &version);
        if (code == SQLITE_OK) {
            code = ExecOne(db(), "SELECT count(*) FROM sqlite_master", &objects);
        }
        if (code != SQLITE_OK) return SqlFailure(db(), code, "reading the layout");
        const bool fresh = version == "0" && objects == "0";
        if (!fresh && (version != std::to_string(kSchemaVersion) || !HasOnlyOurTable(db()))) {
            return {Fault::BadFile, "the file is a database of another layout"};
        }
        ValueMap loaded;
        if (!fresh) {
            if (Failure f = LoadRows(db(), loaded); f.fault != Fault::None) return f;
        }
        // The header, read only now, can still forbid writing: a format version above the one
        // SQLite writes makes it open the file for reading alone, and every save would fail.
        // Nothing the store writes looks like that, so the file is damaged; what it holds has
        // passed every check above and is kept.
        if (sqlite3_db_readonly(db(), "main") == 1) {
            values = std::move(loaded);
            return {Fault::Unwritable, "its header forbids writing"};
        }

        std::string mode;
        if (journal == PreferenceStoreDef::Journal::Rollback) {
            code = ExecOne(db(), "PRAGMA journal_mode=DELETE", &mode);
            if (code != SQLITE_OK) return SqlFailure(db(), code, "switching to a rollback journal");
            if (mode != "delete")
                return {Fault::Unavailable, "the file cannot use a rollback journal"};
        } else {
            code = ExecOne(db(), "PRAGMA journal_mode=WAL", &mode);
            if (code != SQLITE_OK) return SqlFailure(db(), code, "switching to WAL mode");
            if (mode != "wal") return {Fault::Unavailable, "the file cannot use WAL mode"};
        }
        // FULL makes a completed save survive power loss as well as a killed process.
        code = ExecOne(db(), "PRAGMA synchronous=FULL");
        if (code != SQLITE_OK) return SqlFailure(db(), code, "setting synchronous mode");

        if (fresh) {
            const std::string create = std::string("BEGIN IMMEDIATE;") + kCreateTable +
                                       ";PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                                       ";COMMIT;";
            code = sqlite3_exec(db(), create.c_str(), nullptr, nullptr, nullptr);
            if (code != SQLITE_OK) {
                Failure f = SqlFailure(db(), code, "creating the table");
                sqlite3_exec(db(), "ROLLBACK", nullptr, nullptr, nullptr);
                return f;
            }
        }

        struct Entry {
            Statement& slot;
            std::string_view sql;
        };
        for (auto [slot, sql] : {
                 Entry{begin, "BEGIN IMMEDIATE"},
                 Entry{commit, "COMMIT"},
                 Entry{rollback, "ROLLBACK"},
                 Entry{upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
                 Entry{erase, "DELETE FROM prefs WHERE key = ?1"},
                 Entry{clear, "DELETE FROM prefs"},
             }) {
            slot = Prepare(db(), sql, code);
            if (code != SQLITE_OK) return SqlFailure(db(), code, "preparing statements");
        }
        values = std::move(loaded);
        return {};
    }

    // Best-effort read of a file the store cannot write, so settings still show.
    static void ReadOnly(const fs::path& path, ValueMap& values) {
        // A URI path must escape the characters that would start a query or a fragment.
        std::string escaped;
        for (char c : path.string()) {
            if (c == '%' || c == '?' || c == '#') {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
                escaped += hex;
            } else {
                escaped += c;
            }
        }
        const std::string uris[] = {
            "file:" + escaped + "?mode=ro",
            "file:" + escaped + "?immutable=1",
        };
        for (const std::string& uri : uris) {
            sqlite3* raw = nullptr;
            const int code =
                sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            Connection connection(raw);
            if (code != SQLITE_OK || !HasOurTable(raw)) continue;
            ValueMap loaded;
            if (LoadRows(raw, loaded).fault == Fault::None) {
                values = std::move(loaded);
                return;
            }
        }
    }

    int Step(Statement& st) {
        const int code = sqlite3_step(st.get());
        sqlite3_reset(st.get());
        sqlite3_clear_bindings(st.get());
        return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code;
    }

    int Put(std::string_view key, const Value& value) {
        sqlite3_stmt* st = upsert.get();
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int64(st, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            // Stored as its bit pattern: a REAL column would turn NaN into NULL.
            sqlite3_bind_int(st, 2, kFloat);
            sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_int(st, 2, kString);
            sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        return Step(upsert);
    }

    int Erase(std::string_view key) {
        sqlite3_bind_text(erase.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Step(erase);
    }
};

PreferenceStore::PreferenceStore(const PreferenceStoreDef& def)
    : path_(def.directory / def.fileName),
      journal_(def.journal),
      saved_(def.saved),
      clock_(def.clock) {
    if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
    Open();
}

PreferenceStore::~PreferenceStore() {
    Save();
    // The last word on failures that a quiet minute held back.
    if (unloggedFailures_ > 0) {
        std::string line = "Preference store: ";
        line += std::to_string(unloggedFailures_);
        line += " more saves failed since the last error (" + loggedFailure_ + ")";
        Debug::LogError(line);
    }
}

void PreferenceStore::Open() {
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    if (ec) {
        memoryReason_ = "the folder " + path_.parent_path().string() + " cannot be created (" +
                        ec.message() + ")";
    }

    // A zero-length file is what a kill during the very first start leaves, before anything
    // was written: SQLite opens it as the fresh store it is. A kill while the first start
    // switches the file to WAL mode also leaves its rollback journal beside it, which SQLite
    // drops as stale for an empty file. Beside a WAL journal, though, it is no state SQLite
    // leaves, so it goes aside with the journal.
    const auto size = [&](const fs::path& p) {
        std::error_code e;
        const auto n = fs::file_size(p, e);
        return e ? std::uintmax_t{0} : n;
    };
    const bool emptyFile = fs::exists(path_, ec) && size(path_) == 0;
    const bool journal = size(path_.string() + "-wal") > 0;

    Failure failure;
    ValueMap loaded;
    if (emptyFile && journal) {
        failure = {Fault::BadFile, "the file is empty but has a journal"};
    } else if (memoryReason_.empty()) {
        db_ = std::make_unique<Database>();
        failure = db_->Open(path_, journal_, loaded);
    }

    const bool keepValues = failure.fault == Fault::Unwritable;
    if (failure.fault == Fault::BadFile || keepValues) {
        // Closing the last connection would copy the journal into the file and delete it, so
        // what goes aside would no longer be what was found.
        if (db_ != nullptr && db_->db() != nullptr)
            sqlite3_db_config(db_->db(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        db_.reset();
        const std::string suffix = ".bad-" + UtcStamp();
        fs::path aside = path_.string() + suffix;
        for (int n = 2; fs::exists(aside, ec); ++n) {
            aside = path_.string() + suffix + "-" + std::to_string(n);
        }
        fs::rename(path_, aside, ec);
        if (ec) {
            memoryReason_ = "the unreadable file " + path_.string() + " cannot be moved aside (" +
                            ec.message() + ")";
        } else {
            // The journals belong to the bad file; keep them with it. An empty one holds
            // nothing, and the -shm index is rebuilt from the journal whenever it is read.
            for (const char* extra : {"-wal", "-journal"}) {
                const fs::path journal = path_.string() + extra;
                std::error_code e;
                if (size(journal) > 0) {
                    fs::rename(journal, aside.string() + extra, e);
                } else {
                    fs::remove(journal, e);
                }
            }
            std::error_code e;
            fs::remove(path_.string() + "-shm", e);
            if (keepValues) {
                Debug::LogError("Preference store: " + path_.string() + " cannot be written (" +
                                failure.reason + "); it was moved to " + aside.string() +
                                " and its " + std::to_string(loaded.size()) +
                                " settings go into a new file.");
            } else {
                Debug::LogError("Preference store: " + path_.string() + " could not be read (" +
                                failure.reason + "); it was moved to " + aside.string() +
                                " and the game starts with fresh settings.");
                loaded.clear();
            }
            ValueMap fresh;
            db_ = std::make_unique<Database>();
            failure = db_->Open(path_, journal_, fresh);
        }
    }

    if (failure.fault != Fault::None && memoryReason_.empty()) {
        memoryReason_ = path_.string() + " cannot be used (" + failure.reason + ")";
    }
    if (!memoryReason_.empty()) {
        db_.reset();
        // Values read from a file that went aside are all there is; anything else is read
        // again, as far as the file allows.
        if (!keepValues) {
            loaded.clear();
            Database::ReadOnly(path_, loaded);
        }
        Debug::LogError("Preference store: " + memoryReason_ +
                        "; settings are kept in memory for this run only. Make the folder "
                        "writable or start the game with --data-dir DIR.");
    }
    values_.clear();
    for (auto& [key, value] : loaded) values_.emplace(key, std::move(value));
    if (keepValues && db_ != nullptr) {
        // Into the new file at once, so they are on disk even if this run never saves.
        for (const auto& entry : values_) dirty_.insert(entry.first);
        Save();
    }
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.contains(key); }

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() ? &it->second : nullptr;
}

void PreferenceStore::MarkDirty(std::string_view key) {
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    MarkDirty(key);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    MarkDirty(key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    MarkDirty(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = std::string(value);
    } else {
        values_.emplace(std::string(key), std::string(value));
    }
    MarkDirty(key);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* v = Find(key);
    const auto* i = v != nullptr ? std::get_if<std::int32_t>(v) : nullptr;
    return i != nullptr ? *i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    const auto* f = v != nullptr ? std::get_if<float>(v) : nullptr;
    return f != nullptr ? *f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    const auto* s = v != nullptr ? std::get_if<std::string>(v) : nullptr;
    return s != nullptr ? *s : std::string(defaultValue);
}

bool PreferenceStore::WriteChanges(std::string& error) {
    Database& d = *db_;
    int code = d.Step(d.begin);
    if (code != SQLITE_OK) {
        error = sqlite3_errmsg(d.db());
        return false;
    }
    if (clearAll_) code = d.Step(d.clear);
    for (auto it = dirty_.begin(); code == SQLITE_OK && it != dirty_.end(); ++it) {
        const Value* v = Find(*it);
        code = v != nullptr ? d.Put(*it, *v) : d.Erase(*it);
    }
    if (code == SQLITE_OK) code = d.Step(d.commit);
    if (code != SQLITE_OK) {
        error = sqlite3_errmsg(d.db());
        if (!sqlite3_get_autocommit(d.db())) d.Step(d.rollback);
        return false;
    }
    return true;
}

bool PreferenceStore::Save() {
    if (!clearAll_ && dirty_.empty()) return true;
    std::string error;
    if (db_ == nullptr) {
        error = memoryReason_;
    } else if (WriteChanges(error)) {
        dirty_.clear();
        clearAll_ = false;
        if (saved_) saved_();
        return true;
    }
    LogSaveFailure(error);
    return false;
}

void PreferenceStore::LogSaveFailure(const std::string& error) {
    // Why a minute: a person reading the log learns that saving still fails and how often,
    // without one identical line per save.
    constexpr std::chrono::minutes kQuiet(1);
    const auto now = clock_();
    if (error == loggedFailure_ && now - loggedAt_ < kQuiet) {
        ++unloggedFailures_;
        return;
    }
    std::string line = "Preference store: settings could not be saved to " + path_.string() + " (" +
                       error + "); they stay in memory and are lost when the game ends.";
    if (unloggedFailures_ > 0) {
        line += ' ';
        line += std::to_string(unloggedFailures_ + 1);
        line += " saves failed since the last line.";
    }
    Debug::LogError(line);
    loggedFailure_ = error;
    loggedAt_ = now;
    unloggedFailures_ = 0;
}

}  // namespace engine
