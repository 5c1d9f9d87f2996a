/*
 * Builds SDL events by value, for a test to hand to whatever consumes them; nothing goes through
 * SDL's own queue. The builders start from Blank, which clears the whole event and sets its type,
 * and then fill in the few fields that matter for that kind. Fields left alone, such as
 * timestamps, window ids and device ids, therefore read as zero.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace testing_support {

// Synthetic SDL events for driving engine::Input without a window. Mouse coordinates are
// SDL window points (origin top-left), as SDL reports them.
struct SdlEvents {
    static SDL_Event Blank(Uint32 type) {
        SDL_Event e;
        // SDL_Event is a union, so the whole of it is cleared; otherwise fields that a builder
        // does not set would hold garbage.
        std::memset(&e, 0, sizeof e);
        e.type = type;
        return e;
    }
    static SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e = Blank(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event MouseMove(int x, int y) {
        SDL_Event e = Blank(SDL_MOUSEMOTION);
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // Normalised 0..1 coordinates, origin top-left.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e = Blank(type);
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(bool down, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e = Blank(down ? SDL_KEYDOWN : SDL_KEYUP);
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Text(std::string_view bytes) {
        SDL_Event e = Blank(SDL_TEXTINPUT);
        // Copies at most one byte less than the array holds, so a zero from Blank still ends the
        // string. Longer text is cut by bytes, not by characters.
        std::memcpy(e.text.text, bytes.data(), std::min(bytes.size(), sizeof e.text.text - 1));
        return e;
    }
    static SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e = Blank(SDL_CONTROLLERAXISMOTION);
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        return e;
    }
    static SDL_Event PadButton(bool down, SDL_GameControllerButton button) {
        SDL_Event e = Blank(down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP);
        e.cbutton.button = static_cast<Uint8>(button);
        return e;
    }
    static SDL_Event FocusLost() {
        SDL_Event e = Blank(SDL_WINDOWEVENT);
        // Window events share one type; this field tells them apart.
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        return e;
    }
};

}  // namespace testing_support
