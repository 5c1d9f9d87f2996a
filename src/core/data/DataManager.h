#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/WallClock.h"
#include "idle/numbers/Decimal.h"

namespace engine {
class PreferenceStore;
}

// Typed access to the engine's preference store for the whole game: ints, floats and strings
// as the store keeps them, and bool, double, long and dates stored as ints or text.
//
// The application owns the one store and binds it here at start-up (`Bind`); this class keeps
// only a weak reference, so nothing dangles if the store goes first. Used unbound, every
// operation logs an error, setters do nothing and getters answer their defaults.
//
// Numbers are written and read in the invariant culture ('.' as the decimal point, no group
// separators), whatever the device's language, so a saved number always reads back.
class DataManager {
public:
    // KEPT-UNCALLED: nothing reads it or SPLIT_STRING; kept with the peers' vocabulary
    // (CONVENTIONS.md).
    static constexpr char SPLIT_CHAR = '#';
    static inline const std::string SPLIT_STRING = "#";

    // Makes `store` the store behind every operation (null unbinds).
    static void Bind(const std::shared_ptr<engine::PreferenceStore>& store);
    // The bound store, or null.
    static std::shared_ptr<engine::PreferenceStore> Store();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    // The string, or "" when the key is missing.
    static std::string GetString(std::string_view key);

    // Stored as the int 1 or 0.
    static void SetBool(std::string_view key, bool flag);
    // True exactly when the stored int is 1; a missing key reads as 1 or 0 from the default.
    static bool GetBool(std::string_view key, bool defaultValue);

    // Stored as the shortest text that reads back the same double ("0.1", "1E+20", "NaN").
    static void SetDouble(std::string_view key, double value);
    // Stored as decimal digits.
    static void SetLong(std::string_view key, std::int64_t value);
    // Stored in general form keeping the scale ("1.50").
    static void SetDecimal(std::string_view key, const MyCurrency::Decimal& value);
    // The parsed text, or `defaultValue` when it is missing or not a number.
    static double GetDouble(std::string_view key, double defaultValue);
    // The parsed text, or `defaultValue` when it is missing, not an integer or out of range.
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    // The parsed text with its scale, or `defaultValue` when it is empty, missing, not a
    // decimal number or out of range.
    static MyCurrency::Decimal GetDecimal(std::string_view key,
                                          const MyCurrency::Decimal& defaultValue);

    // "MM/dd/yyyy HH:mm:ss" (see DateText).
    static std::string DateTimeToString(LocalDateTime dateTime);
    // Reads that form; nothing when the text has another form.
    static std::optional<LocalDateTime> StringToDateTime(std::string_view sDateTime);
    static void SetDate(std::string_view key, LocalDateTime dt);
    // The saved date, or the local time now when the key is missing or unreadable.
    static LocalDateTime GetDate(std::string_view key);
    // The saved date, or `defaultValue` when the key is missing or unreadable.
    static LocalDateTime GetDate(std::string_view key, LocalDateTime defaultValue);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Deletes every key of the store.
    static void DeleteAllData();
    // Writes the store to storage; false (with an error logged by the store) when it could not.
    static bool Save();

    DataManager() = delete;

private:
    static std::optional<LocalDateTime> ReadDate(std::string_view key);
    static inline std::weak_ptr<engine::PreferenceStore> store_;
};
