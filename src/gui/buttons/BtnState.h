// The states a ZumButton shows and the interactions that move it between them.
// Values are stored in scene data and never change.
#pragma once

#include <cstdint>

namespace Gui {

enum class BtnState : std::int32_t {
    normal = 0,
    pressed = 1,
    selected = 2,
    locked = 3,
};

enum class BtnInteractionState : std::int32_t {
    onPointerEnter = 0,
    onPointerDown = 1,
    onPointerUp = 2,
    onPointerExit = 3,
    onPointerClick = 4,
    forceNormal = 5,
    forceSelected = 6,
    forceLocked = 7,
    forceLockedWithoutChangeBtnGui = 8,
};

}  // namespace Gui
