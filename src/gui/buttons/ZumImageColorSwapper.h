// ZumImageColorSwapper: changes a button's image colour per state and per
// button type (colors[currentIdx] is the row of the current type).
//
// The image is that of spriteContainer (or of this object), found when the
// swapper is created; the normal colour is shown then. SwitchType only picks
// the row: the new row shows from the next state change on.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiImage.h"
#include "gui/buttons/ZumButtonEffects.h"

namespace Gui {

/// One button type's colours per state.
struct ImageColorStates {
    engine::Color normalState{1, 1, 1, 1};
    engine::Color pressedState{1, 1, 1, 1};
    engine::Color selectedState{1, 1, 1, 1};
    engine::Color lockedState{1, 1, 1, 1};
};

class ZumImageColorSwapper : public engine::Component, public IZumGuiSwapper {
    VANTLE_COMPONENT(ZumImageColorSwapper)
  public:
    std::vector<ImageColorStates> colors;
    engine::Ref<engine::UiImage> image;
    std::int32_t currentIdx = 0;
    engine::Ref<engine::GameObject> spriteContainer;

    void ApplyNormalState() override { Show(&ImageColorStates::normalState); }
    void ApplyPressedState() override { Show(&ImageColorStates::pressedState); }
    void ApplySelectedState() override { Show(&ImageColorStates::selectedState); }
    void ApplyLockedState() override { Show(&ImageColorStates::lockedState); }
    void SwitchType(std::int32_t newState) override { currentIdx = newState; }

    void OnCreated() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    void Show(engine::Color ImageColorStates::*color);
};

}  // namespace Gui
