#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

// Where a preference store keeps its database file.
struct PreferenceStoreDef {
    // Folder of the database; created (with its parents) when missing.
    std::filesystem::path directory;
    // Name of the database file inside `directory`.
    std::string fileName = "preferences.db";
    // The journal SQLite keeps beside the file while it writes. The write-ahead log suits a
    // disk. Where the folder is copied whole after every save (the browser keeps it in
    // IndexedDB), the rollback journal is the one: it exists only during a save, so between
    // saves the folder holds the one complete file.
    enum class Journal { WriteAhead, Rollback };
    Journal journal = Journal::WriteAhead;
    // Runs after every save that reached the file.
    std::function<void()> saved = nullptr;
    // The clock that spaces out repeated save errors; empty for the steady clock.
    std::function<std::chrono::steady_clock::time_point()> clock = nullptr;
};

// A persistent map from string keys to 32-bit ints, 32-bit floats or strings, backed by one
// SQLite database in WAL mode.
//
// Values live in memory; `Save()` writes every change since the previous save in one
// transaction, so a kill at any moment leaves the last completed save on disk and never a
// part of one. The destructor saves too, which covers a clean exit.
//
// The store never fails to open: a file that is not a readable store is renamed aside with a
// timestamp suffix (never deleted), an error is logged and the store starts empty; one that
// reads well but forbids writing goes aside the same way and what it held moves into the new
// file; a folder that cannot be written leaves the store in memory only, and every save that
// cannot reach the disk answers false. The first failed save logs an error; the same failure
// again logs at most one line a minute, with the number of saves that failed since (a full
// disk fails every save, and a game saves often). Single-threaded like the rest of
// the engine.
class PreferenceStore {
public:
    // One stored value; setting a key with another kind replaces the old value.
    using Value = std::variant<std::int32_t, float, std::string>;

    // Opens the store of `def`, creating the folder and the database file when missing.
    explicit PreferenceStore(const PreferenceStoreDef& def);
    // Saves what is unsaved, then closes the database.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // True when the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    // Removes the key; nothing happens when it is missing.
    void DeleteKey(std::string_view key);
    // Removes every key.
    void DeleteAll();

    // Stores an int under the key.
    void SetInt(std::string_view key, std::int32_t value);
    // Stores a float under the key; it reads back bit for bit, NaN payloads included.
    void SetFloat(std::string_view key, float value);
    // Stores a string (any bytes) under the key.
    void SetString(std::string_view key, std::string_view value);

    // The int under the key, or `defaultValue` when the key is missing or holds another kind.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // The float under the key, or `defaultValue` when missing or of another kind.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // The string under the key, or `defaultValue` when missing or of another kind.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The value under the key, or null when it is missing; valid until the next change.
    const Value* Find(std::string_view key) const;
    // Number of keys.
    std::size_t Count() const { return values_.size(); }

    // Writes every change since the last save; true when all of it is on disk. A failure
    // keeps the changes for the next try and is logged (repeats at most once a minute).
    bool Save();
    // False when the store runs in memory only because its folder or file cannot be used.
    bool IsPersistent() const { return db_ != nullptr; }
    // Full path of the database file.
    const std::filesystem::path& FilePath() const { return path_; }

private:
    struct Database;
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };

    void Open();
    void MarkDirty(std::string_view key);
    bool WriteChanges(std::string& error);
    void LogSaveFailure(const std::string& error);

    std::filesystem::path path_;
    PreferenceStoreDef::Journal journal_;
    std::function<void()> saved_;
    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> values_;
    // Keys set or deleted since the last completed save.
    std::unordered_set<std::string, StringHash, std::equal_to<>> dirty_;
    // True when every key was deleted since the last completed save.
    bool clearAll_ = false;
    // Why the store runs in memory only (empty while persistent).
    std::string memoryReason_;
    std::unique_ptr<Database> db_;
    std::function<std::chrono::steady_clock::time_point()> clock_;
    // The save failure last logged, when, and the failed saves not logged since.
    std::string loggedFailure_;
    std::chrono::steady_clock::time_point loggedAt_{};
    int unloggedFailures_ = 0;
};

}  // namespace engine
