/*
 * Builds the sentences that tell a player which keys to press, taking the walking and screenshot
 * keys from the settings so the words follow a remapped file. Walk turns the four direction lists
 * into a phrase, and StartLine sets that phrase among controls that are fixed text here. Nothing
 * is kept between calls.
 */
#include "app/ControlsText.h"

#include <array>
#include <vector>

#include "engine/input/Key.h"

namespace app {

namespace {

using engine::Key;
using engine::KeyNames;

std::string Name(Key key) { return std::string(KeyNames::Name(key)); }

std::string Joined(const std::vector<std::string>& parts, const std::string& last) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? last : ", ") + parts[i];
    return text;
}

}  // namespace

std::string ControlsText::Walk(const DesktopSettings& s) {
    // Up, left, down, right: the order of W, A, S, D.
    const std::array<const std::vector<Key>*, 4> keys = {&s.up, &s.left, &s.down, &s.right};
    const std::array<const char*, 4> names = {"up", "left", "down", "right"};
    const std::size_t groups = keys[0]->size();
    // Keys can be grouped by position only when all four lists are equally long. Four empty lists
    // count as uneven too, so each direction then reads "no key".
    bool even = groups > 0;
    for (const auto* k : keys) even = even && k->size() == groups;
    if (!even) {
        std::vector<std::string> each;
        for (std::size_t d = 0; d < 4; ++d) {
            std::vector<std::string> alternatives;
            for (Key key : *keys[d]) alternatives.push_back(Name(key));
            each.push_back(
                (alternatives.empty() ? std::string("no key") : Joined(alternatives, " or ")) +
                " (" + names[d] + ")");
        }
        return Joined(each, " and ");
    }
    std::vector<std::string> sets;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::array<Key, 4> set = {(*keys[0])[g], (*keys[1])[g], (*keys[2])[g], (*keys[3])[g]};
        if (set ==
            std::array<Key, 4>{Key::UpArrow, Key::LeftArrow, Key::DownArrow, Key::RightArrow}) {
            sets.emplace_back("the arrow keys");
            continue;
        }
        bool letters = true;
        std::string joined, spaced;
        for (Key key : set) {
            const std::string n = Name(key);
            // One-character names run together, as in WASD; a single longer name switches the
            // whole set to slashes, as in W/A/S/RightArrow.
            letters = letters && n.size() == 1;
            joined += n;
            spaced += (spaced.empty() ? "" : "/") + n;
        }
        sets.push_back(letters ? joined : spaced);
    }
    return Joined(sets, " or ");
}

std::string ControlsText::StartLine(const DesktopSettings& s, bool headless, bool screenshot,
                                    const std::filesystem::path& assets) {
    std::string line = std::string("splotchly ") + SPLOTCHLY_VERSION +
                       (headless ? " headless" : "") + " (assets from " + assets.string() + ")";
    if (headless || screenshot) return line;
    return line + ": walk with " + Walk(s) +
           ", a gamepad stick or a drag on the lower half of the window; menus: the arrow keys "
           "or Tab and Return, or the d-pad and A; Escape (or B) goes back, and Escape, then "
           "Yes, quits; " +
           Name(s.screenshot) + " takes a screenshot; F11 or Alt+Enter toggles fullscreen; " +
           "F3 shows the frame times";
}

}  // namespace app
