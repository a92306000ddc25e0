// HideWhileOpen: placed inside a popup (or any element), it takes `hidden`
// objects of the screen below out of view while that element is open: from
// its BeforeEnter to its AfterLeave. For controls that the element's panel
// half covers and that cannot be used while it is open (a round's pause
// button peeking out from under the tutorial's card). Only objects that were
// active when it entered come back, so it never shows what something else hid.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "gui/GuiElement.h"

namespace Gui {

class HideWhileOpen : public GuiElement {
    VANTLE_COMPONENT(HideWhileOpen)
  public:
    std::vector<engine::Ref<engine::GameObject>> hidden;

    void BeforeEnter() override;
    void AfterLeave() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    std::vector<engine::Ref<engine::GameObject>> toRestore_;
};

}  // namespace Gui
