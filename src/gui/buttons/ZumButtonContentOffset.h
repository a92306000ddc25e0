// ZumButtonContentOffset: moves a button's content (a rectangle) by an offset
// per state. The content always sits at its base position plus the offset of
// the state shown, however often a state is applied.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "gui/buttons/ZumButtonEffects.h"

namespace Gui {

class ZumButtonContentOffset : public engine::Component, public IZumBtnAdditionalEffects {
    VANTLE_COMPONENT(ZumButtonContentOffset)
  public:
    engine::Ref<engine::GameObject> content;
    engine::Vec2 normalStateOffset{};
    engine::Vec2 pressedStateOffset{};
    engine::Vec2 selectedStateOffset{};
    engine::Vec2 lockedStateOffset{};
    /// The offset the content carries now.
    engine::Vec2 appliedOffset{};

    void ApplyNormalState() override { ApplyOffset(normalStateOffset); }
    void ApplyPressedState() override { ApplyOffset(pressedStateOffset); }
    void ApplySelectedState() override { ApplyOffset(selectedStateOffset); }
    void ApplyLockedState() override { ApplyOffset(lockedStateOffset); }

    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(content); }

  private:
    void ApplyOffset(engine::Vec2 offset);
};

}  // namespace Gui
