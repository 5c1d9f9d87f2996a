/*
 * Moves economy amounts between IdleCurrency and the text held in the preference store, and builds
 * the default texts for keys not yet written.
 */
#include "idle/economy/StoredAmount.h"

#include <array>
#include <string_view>

#include "core/data/DataManager.h"
#include "engine/log/Debug.h"
#include "idle/numbers/IdleFormatError.h"
#include "idle/numbers/NumericPicture.h"

IdleCurrency StoredAmount::Load(const std::string& key, std::string_view defaultText) {
    IdleCurrency amount;
    const std::string text = DataManager::GetString(key, defaultText);
    try {
        amount.SetValueFromString(text);
    } catch (const IdleFormatError&) {
        engine::Debug::LogError(key + ": stored text \"" + text +
                                "\" is not an amount; using the default " +
                                std::string(defaultText) + " (the next save rewrites it)");
        // A fresh amount drops whatever the failed parse may have left. This second parse is
        // outside the try, so a default text that is no amount raises its error to the caller.
        amount = IdleCurrency();
        amount.SetValueFromString(defaultText);
    }
    return amount;
}

void StoredAmount::Save(const std::string& key, const IdleCurrency& amount) {
    std::array<char, IdleCurrency::kSaveTextMax> text;
    const std::size_t n = amount.WriteStringForSave(text);
    // The length is passed along because the buffer is uninitialized beyond the n characters
    // written.
    DataManager::SetString(key, std::string_view(text.data(), n));
}

std::string StoredAmount::DefaultText(float value) { return NumericPicture::General(value, 7); }

std::string StoredAmount::DefaultText(int value) { return std::to_string(value); }
