// ZumTextApplierSwapper: changes a button label's font style per state and
// per button type (states[currentIdx] is the row of the current type).
//
// The label is the text of textContainer (or of this object), found when the
// swapper is created; the normal style is shown then. SwitchType only picks
// the row: the new row shows from the next state change on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gui/buttons/ZumButtonEffects.h"
#include "gui/seams/TextLabel.h"

namespace Gui {

/// One button type's font style names per state.
struct TextApplierStates {
    std::string normalState;
    std::string pressedState;
    std::string selectedState;
    std::string lockedState;
};

class ZumTextApplierSwapper : public engine::Component, public IZumGuiSwapper {
    VANTLE_COMPONENT(ZumTextApplierSwapper)
  public:
    std::vector<TextApplierStates> states;
    /// The label found when created.
    TextLabel textApplier;
    std::int32_t currentIdx = 0;
    engine::Ref<engine::GameObject> textContainer;

    void ApplyNormalState() override { Show(&TextApplierStates::normalState); }
    void ApplyPressedState() override { Show(&TextApplierStates::pressedState); }
    void ApplySelectedState() override { Show(&TextApplierStates::selectedState); }
    void ApplyLockedState() override { Show(&TextApplierStates::lockedState); }
    void SwitchType(std::int32_t newState) override { currentIdx = newState; }

    void OnCreated() override;
    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(textContainer); }

  private:
    void Show(std::string TextApplierStates::*style);
};

}  // namespace Gui
