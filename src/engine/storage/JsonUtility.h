#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/storage/JsonField.h"

namespace engine {

// A plain record: it lists its fields through a static `JsonFields()` (see `JsonField`).
template <class T>
concept JsonRecord = requires {
    T::JsonFields();
};

namespace detail {

// True when no value of type T can be a non-finite number.
template <class T>
constexpr bool AlwaysFinite() {
    if constexpr (std::is_floating_point_v<T>) {
        return false;
    } else if constexpr (JsonRecord<T>) {
        return std::apply(
            [](const auto&... f) {
                return (AlwaysFinite<typename std::decay_t<decltype(f)>::member_type>() && ... &&
                        true);
            },
            T::JsonFields());
    } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
        return AlwaysFinite<typename T::value_type>();
    } else {
        return true;
    }
}

}  // namespace detail

// Plain records to compact JSON and back. Keys come in the record's field order; fields may be
// bool, integers, float, double, std::string, nested records and std::vector of those.
class JsonUtility {
public:
    // The record as compact JSON (no spaces, no line breaks). Bytes of a string that are not
    // valid UTF-8 are written as U+FFFD. A number that is not finite has no JSON form (it
    // would come out as null and never read back), so it fails with `error` naming its key.
    template <JsonRecord T>
    static std::optional<std::string> ToJson(const T& record, std::string& error) {
        Json value;
        if (!ToValue(record, value, error)) return std::nullopt;
        return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    // The same for a record with no floating-point field, whose text cannot fail.
    template <JsonRecord T>
    requires(detail::AlwaysFinite<T>()) static std::string ToJson(const T& record) {
        std::string error;
        return *ToJson(record, error);
    }

    // Reads `text` over `record`: keys present overwrite their fields, missing keys keep the
    // record's values, unknown keys are ignored. Text that is not a JSON object, or a key whose
    // value has the wrong type or range, fails with `error` set and `record` untouched.
    template <JsonRecord T>
    static bool FromJsonOverwrite(std::string_view text, T& record, std::string& error) {
        const auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
        if (json.is_discarded()) {
            error = "the text is not valid JSON";
            return false;
        }
        if (!json.is_object()) {
            error = "the text is not a JSON object";
            return false;
        }
        T copy = record;
        if (!Read(json, copy, error)) return false;
        record = std::move(copy);
        return true;
    }

    // A default record read over with `text`, or nothing (with `error` set) when it fails.
    template <JsonRecord T>
    static std::optional<T> FromJson(std::string_view text, std::string& error) {
        T record{};
        if (!FromJsonOverwrite(text, record, error)) return std::nullopt;
        return record;
    }

private:
    using Json = nlohmann::ordered_json;

    template <class T>
    static bool ToValue(const T& value, Json& out, std::string& error) {
        if constexpr (JsonRecord<T>) {
            out = Json::object();
            bool ok = true;
            std::apply(
                [&](const auto&... f) {
                    ((ok = ok && WriteField(out, f.name, value.*(f.member), error)), ...);
                },
                T::JsonFields());
            return ok;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                error = "not a finite number";
                return false;
            }
            out = static_cast<double>(value);
            return true;
        } else if constexpr (requires { typename T::value_type; } &&
                             !std::is_same_v<T, std::string>) {
            out = Json::array();
            for (const auto& item : value) {
                Json element;
                if (!ToValue(item, element, error)) return false;
                out.push_back(std::move(element));
            }
            return true;
        } else {
            out = value;
            return true;
        }
    }

    template <class M>
    static bool WriteField(Json& object, std::string_view name, const M& member,
                           std::string& error) {
        if (ToValue(member, object[std::string(name)], error)) return true;
        error = "key \"" + std::string(name) + "\": " + error;
        return false;
    }

    template <class T>
    static bool Read(const Json& json, T& out, std::string& error) {
        if constexpr (JsonRecord<T>) {
            if (!json.is_object()) return Fail(error, "an object", json);
            bool ok = true;
            std::apply(
                [&](const auto&... f) {
                    ((ok = ok && ReadField(json, f.name, out.*(f.member), error)), ...);
                },
                T::JsonFields());
            return ok;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return Fail(error, "true or false", json);
            out = json.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if (json.is_number_unsigned()) {
                const auto n = json.get<std::uint64_t>();
                if (n > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                    return Fail(error, "a smaller integer", json);
                }
                out = static_cast<T>(n);
                return true;
            }
            if (!json.is_number_integer()) return Fail(error, "an integer", json);
            const auto n = json.get<std::int64_t>();
            if (!std::in_range<T>(n)) return Fail(error, "an integer in range", json);
            out = static_cast<T>(n);
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) return Fail(error, "a number", json);
            // A number beyond the field's range would read as infinity and never write back.
            const auto n = static_cast<T>(json.get<double>());
            if (!std::isfinite(n)) return Fail(error, "a number in range", json);
            out = n;
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return Fail(error, "a string", json);
            out = json.get<std::string>();
            return true;
        } else {
            if (!json.is_array()) return Fail(error, "an array", json);
            T items;
            for (const Json& item : json) {
                typename T::value_type value{};
                if (!Read(item, value, error)) return false;
                items.push_back(std::move(value));
            }
            out = std::move(items);
            return true;
        }
    }

    template <class M>
    static bool ReadField(const Json& object, std::string_view name, M& member,
                          std::string& error) {
        const auto it = object.find(std::string(name));
        if (it == object.end()) return true;
        if (Read(*it, member, error)) return true;
        error = "key \"" + std::string(name) + "\": " + error;
        return false;
    }

    static bool Fail(std::string& error, std::string_view expected, const Json& got) {
        error = "expected " + std::string(expected) + ", found " + std::string(got.type_name());
        return false;
    }
};

}  // namespace engine
