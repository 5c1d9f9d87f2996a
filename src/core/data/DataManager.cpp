/*
 * Reads and writes typed values by key, with each access going through Bound, which turns the weak
 * reference into an owning pointer for that call. Ints, floats and strings go straight to the
 * store; bools travel as ints, and doubles, longs, decimals and dates as text. These build on the
 * int and string methods and so share their behaviour when no store is bound. The number parsers
 * answer nothing for text they cannot read in full, and the getters turn that into the caller's
 * default.
 */
#include "core/data/DataManager.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/data/DateText.h"
#include "engine/log/Debug.h"
#include "engine/storage/PreferenceStore.h"

namespace {

// The returned pointer keeps the store alive until the caller is done with it. Callers must test
// it for null; the error is already logged by then.
std::shared_ptr<engine::PreferenceStore> Bound(std::string_view key) {
    auto store = DataManager::Store();
    if (store == nullptr) {
        engine::Debug::LogError("DataManager: no preference store is bound; key \"" +
                                std::string(key) +
                                "\" is not read or written. Bind the store at start-up.");
    }
    return store;
}

std::string_view Trim(std::string_view text) {
    // A space or the codes 9 to 13 (tab to carriage return), tested directly so that the C locale
    // has no say.
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Shortest round-trip digits in the invariant general form: fixed notation for decimal
// exponents -4 to 14, otherwise "d.dddE+XX" with at least two exponent digits (1E-05, 1E+15).
std::string FormatDouble(double value) {
    // These have no exponent to split off below, and the spellings are the ones ParseDouble looks
    // for.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char sci[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same double,
    // such as "1.5e+20"; the text is then split at the 'e'.
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const std::string_view text(sci, static_cast<std::size_t>(res.ptr - sci));
    const std::size_t e = text.find('e');
    int exponent = 0;
    const char* expBegin = text.data() + e + 1;
    // from_chars accepts a minus sign but not a plus.
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    std::string digits;
    const bool negative = text[0] == '-';
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    // 1500 has exponent 3 and is written "1500". 1e20 falls through to "1E+20", and 0.00000125 has
    // exponent -6 and becomes "1.25E-06".
    if (exponent > -5 && exponent < 15) {
        char fixed[64];
        const auto r = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed);
        return std::string(fixed, r.ptr);
    }
    std::string out = negative ? "-" : "";
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        // For a std::string argument the 1 is a start position: this appends everything after the
        // first digit.
        out.append(digits, 1);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exp;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return std::nan("");
    if (text == "Infinity" || text == "+Infinity") return HUGE_VAL;
    if (text == "-Infinity") return -HUGE_VAL;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // from_chars would itself read words such as "nan" and "inf" in either case, so they are
    // turned away here. One leading plus has been dropped already; a second one is an error.
    if (text.empty() || text.front() == '+' || text.front() == 'n' || text.front() == 'i' ||
        text.front() == 'N' || text.front() == 'I') {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "12abc" stops after 12 and is refused. A value out of range,
    // such as "1e999", sets `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Whole decimal integers only: "1.5" stops at the point and is refused, and 9223372036854775808,
// one past the largest value, is out of range.
std::optional<std::int64_t> ParseLong(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void DataManager::Bind(const std::shared_ptr<engine::PreferenceStore>& store) { store_ = store; }

// Null both before a Bind and after the owner has destroyed the store.
std::shared_ptr<engine::PreferenceStore> DataManager::Store() { return store_.lock(); }

void DataManager::SetInt(std::string_view key, int value) {
    if (auto s = Bound(key)) s->SetInt(key, value);
}

int DataManager::GetInt(std::string_view key, int defaultValue) {
    auto s = Bound(key);
    return s != nullptr ? s->GetInt(key, defaultValue) : defaultValue;
}

void DataManager::SetFloat(std::string_view key, float value) {
    if (auto s = Bound(key)) s->SetFloat(key, value);
}

float DataManager::GetFloat(std::string_view key, float defaultValue) {
    auto s = Bound(key);
    return s != nullptr ? s->GetFloat(key, defaultValue) : defaultValue;
}

void DataManager::SetString(std::string_view key, std::string_view value) {
    if (auto s = Bound(key)) s->SetString(key, value);
}

std::string DataManager::GetString(std::string_view key, std::string_view defaultValue) {
    auto s = Bound(key);
    return s != nullptr ? s->GetString(key, defaultValue) : std::string(defaultValue);
}

std::string DataManager::GetString(std::string_view key) { return GetString(key, ""); }

void DataManager::SetBool(std::string_view key, bool flag) { SetInt(key, flag ? 1 : 0); }

bool DataManager::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void DataManager::SetDouble(std::string_view key, double value) {
    SetString(key, FormatDouble(value));
}

void DataManager::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void DataManager::SetDecimal(std::string_view key, const MyCurrency::Decimal& value) {
    SetString(key, value.ToString());
}

MyCurrency::Decimal DataManager::GetDecimal(std::string_view key,
                                            const MyCurrency::Decimal& defaultValue) {
    const std::string text = GetString(key);
    // A missing key and a stored empty text both arrive here as "".
    if (text.empty()) return defaultValue;
    return MyCurrency::Decimal::Parse(Trim(text)).value_or(defaultValue);
}

double DataManager::GetDouble(std::string_view key, double defaultValue) {
    // A missing key reads as "", which fails to parse, so the default applies without a HasKey
    // test.
    return ParseDouble(GetString(key)).value_or(defaultValue);
}

std::int64_t DataManager::GetLong(std::string_view key, std::int64_t defaultValue) {
    return ParseLong(GetString(key)).value_or(defaultValue);
}

std::string DataManager::DateTimeToString(LocalDateTime dateTime) {
    return DateText::FormatLocal(dateTime);
}

std::optional<LocalDateTime> DataManager::StringToDateTime(std::string_view sDateTime) {
    return DateText::ParseLocal(sDateTime);
}

void DataManager::SetDate(std::string_view key, LocalDateTime dt) {
    SetString(key, DateTimeToString(dt));
}

std::optional<LocalDateTime> DataManager::ReadDate(std::string_view key) {
    // A missing key is normal and stays silent; only text that cannot be read is logged below.
    // With no store bound, HasKey logs once and the method ends here.
    if (!HasKey(key)) return std::nullopt;
    const std::string text = GetString(key);
    auto date = StringToDateTime(text);
    if (!date) {
        engine::Debug::LogError("DataManager: key \"" + std::string(key) + "\" holds \"" + text +
                                "\", which is not a date of the form MM/dd/yyyy HH:mm:ss; "
                                "using the default instead.");
    }
    return date;
}

LocalDateTime DataManager::GetDate(std::string_view key) {
    // The current time is taken at each call, so two reads of a missing key can differ.
    return ReadDate(key).value_or(WallClock::LocalNow());
}

LocalDateTime DataManager::GetDate(std::string_view key, LocalDateTime defaultValue) {
    return ReadDate(key).value_or(defaultValue);
}

bool DataManager::HasKey(std::string_view key) {
    auto s = Bound(key);
    return s != nullptr && s->HasKey(key);
}

void DataManager::DeleteKey(std::string_view key) {
    if (auto s = Bound(key)) s->DeleteKey(key);
}

void DataManager::DeleteAllData() {
    // The "*" only fills the key's place in the error message; it is not a pattern.
    if (auto s = Bound("*")) s->DeleteAll();
}

bool DataManager::Save() {
    auto s = Bound("*");
    // False covers both an unbound store and a save that failed.
    return s != nullptr && s->Save();
}
