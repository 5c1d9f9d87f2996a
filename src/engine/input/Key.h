#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Keyboard keys the engine reports. Escape doubles as the phone's back key.
// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F3, F11, F12,
    Count
};
// clang-format on

// Names of keys as scripts and logs write them ("A", "Escape", "LeftArrow", "0").
class KeyNames {
public:
    // The key of a name (case-insensitive; "Back" is Escape), or Key::None.
    static Key FromName(std::string_view name);
    // The name of a key.
    static std::string_view Name(Key key);
};

}  // namespace engine
