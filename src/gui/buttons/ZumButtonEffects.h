// The interfaces of the effect components that show a ZumButton's state.
//
// - IZumBtnAdditionalEffects: shows each state (every effect component on the
//   button's object implements it and is told each state change, in component order).
// - IZumBtnEffects: the main effect, which also runs the click callbacks (so
//   it can delay them, e.g. until a bounce has played).
// - IZumGuiSwapper: an effect with a table of looks per button type; SwitchType
//   picks the row.
// The Apply operations set absolute values, so applying a state twice is harmless.
#pragma once

#include <cstdint>

#include "engine/core/CallbackList.h"

namespace Gui {

class IZumBtnAdditionalEffects {
  public:
    virtual ~IZumBtnAdditionalEffects() = default;
    virtual void ApplyNormalState() = 0;
    virtual void ApplyPressedState() = 0;
    virtual void ApplySelectedState() = 0;
    virtual void ApplyLockedState() = 0;
};

class IZumBtnEffects : public IZumBtnAdditionalEffects {
  public:
    /// Runs the click callbacks `ev` (now or later).
    virtual void OnPointerClick(engine::CallbackList<>& ev) = 0;
};

class IZumGuiSwapper : public IZumBtnAdditionalEffects {
  public:
    virtual void SwitchType(std::int32_t newState) = 0;
};

}  // namespace Gui
