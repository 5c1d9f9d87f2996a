/*
 * Turns key and gamepad button names into enum values and back through two constant tables, where
 * an entry's position is the enumerator's numeric value. Lookup by name scans a table and ignores
 * case; lookup by value checks the range and then indexes. Reordering an enum without its table
 * would silently give wrong names.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

#include "engine/input/GamepadButton.h"

namespace engine {

namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "Home", "End",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F3", "F11", "F12"};

constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadButton::Count)> kButtonNames = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder",
    "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};
// clang-format on

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts are needed because tolower is undefined for most negative values, which a plain
    // char holding a non-ASCII byte may have.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

Key KeyNames::FromName(std::string_view name) {
    // Aliases work for reading only: Name gives "Escape" for a key read as "Back".
    if (EqualsIgnoreCase(name, "Back")) return Key::Escape;
    if (EqualsIgnoreCase(name, "Enter")) return Key::Return;
    // Skips entry 0, since "None" and unknown names both end as Key::None; "7" matches entry 34,
    // which is Key::Alpha7.
    for (std::size_t i = 1; i < kKeyNames.size(); ++i)
        if (EqualsIgnoreCase(name, kKeyNames[i])) return static_cast<Key>(i);
    return Key::None;
}

std::string_view KeyNames::Name(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i] : "None";
}

GamepadButton GamepadButtonNames::FromName(std::string_view name) {
    for (std::size_t i = 0; i < kButtonNames.size(); ++i)
        if (EqualsIgnoreCase(name, kButtonNames[i])) return static_cast<GamepadButton>(i);
    return GamepadButton::Count;
}

std::string_view GamepadButtonNames::Name(GamepadButton button) {
    const auto i = static_cast<std::size_t>(button);
    return i < kButtonNames.size() ? kButtonNames[i] : kButtonNames[0];
}

}  // namespace engine
