// The open/close state of a GUI element. Zombie is the in-transition state:
// the element has started opening or closing and its appearance animation (or
// the wait for it) is running. A new element starts Closed.
#pragma once

#include <cstdint>
#include <string_view>

namespace Gui {

enum class ElemState : std::int32_t { Open = 0, Closed = 1, Zombie = 2 };

constexpr std::string_view ElemStateName(ElemState state) {
    switch (state) {
        case ElemState::Open:
            return "Open";
        case ElemState::Closed:
            return "Closed";
        case ElemState::Zombie:
            return "Zombie";
    }
    return "?";
}

}  // namespace Gui
