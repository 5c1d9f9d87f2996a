#pragma once

#include <string>
#include <string_view>

#include "idle/numbers/IdleCurrency.h"

// Amounts of the economy tables in the preference store, kept as IdleCurrency save strings.
class StoredAmount {
public:
    StoredAmount() = delete;

    // The amount under `key`, read from `defaultText` when the key is missing. A stored text
    // that is not an amount must not stop the idle screen from loading: it is replaced by the
    // default and an error naming the key is logged.
    static IdleCurrency Load(const std::string& key, std::string_view defaultText);
    // Writes the save string of `amount` under `key`.
    static void Save(const std::string& key, const IdleCurrency& amount);

    // The default text of an editor-set float: general form, 7 significant digits.
    static std::string DefaultText(float value);
    // The default text of an editor-set int: its decimal digits.
    static std::string DefaultText(int value);
};
