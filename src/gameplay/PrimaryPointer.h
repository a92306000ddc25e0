// The finger the round follows: touch 0, or in mouse mode the mouse.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace Gameplay {

/// Its position in screen pixels into `out`; false when no touch is down (touch mode).
inline bool PrimaryPointer(const engine::Input& input, bool mouse, engine::Vec2& out) {
    if (mouse) {
        out = input.MousePosition();
        return true;
    }
    if (input.TouchCount() == 0) return false;
    out = input.GetTouch(0).position;
    return true;
}

}  // namespace Gameplay
