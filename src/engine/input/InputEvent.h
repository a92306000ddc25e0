// Raw input as the backends (SDL window, automation scripts) hand it to the
// engine, before it is folded into a frame's input state.
//
// Coordinates are screen pixels with the origin at the bottom left and y up
// (the SDL backend flips SDL's y-down positions; letterbox bars are not part of
// the screen). Key names are SDL's key names ("Escape", "Return", "`", "A").
// Typed text (what the keyboard layout or input method produced, for text
// fields) comes as TextInput events whose `key` holds the UTF-8 text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct InputEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseDown,  // primary button
        MouseMove,
        MouseUp,
        KeyDown,
        KeyUp,
        TextInput,  // `key` is the typed text (UTF-8)
    };
    Type type = Type::MouseMove;
    Vec2 position{};  // touch and mouse events
    int finger = 0;   // touch events
    std::string key;  // key events: the key name; text input: the typed text
};

}  // namespace engine
