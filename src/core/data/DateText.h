#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/WallClock.h"

// The two text forms of saved dates, each with its exact reader, kept together so that every
// writer and reader of a date key agrees.
//
// Culture: both forms use the invariant culture whatever the device's language, so a save
// written on one device reads back on any other and nothing depends on the locale of the C
// library. Times keep whole seconds (fractions are dropped, never rounded up). Both forms hold
// the years 1 to 9999; a moment before or after is written as the first or last second.
class DateText {
public:
    // "MM/dd/yyyy HH:mm:ss", for example "03/05/2024 14:07:09" (5 March 2024).
    static std::string FormatLocal(LocalDateTime t);
    // Reads exactly the FormatLocal form; nothing for any other text or an impossible date.
    static std::optional<LocalDateTime> ParseLocal(std::string_view text);

    // The universal full date/time form ("U") of the invariant culture,
    // "dddd, dd MMMM yyyy HH:mm:ss", for example "Tuesday, 22 December 2026 10:04:17".
    static std::string FormatUniversal(UtcDateTime t);
    // Reads exactly the FormatUniversal form, the weekday included; nothing otherwise.
    static std::optional<UtcDateTime> ParseUniversal(std::string_view text);

    DateText() = delete;
};
