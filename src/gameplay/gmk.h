// gmk: turns a touch into a cursor object. When a finger touches down (and
// the beam is neither blocked nor held by another finger) and MainManager
// allows the controller, a copy of the cursor template `dotyk` is made at the
// touched world point for that finger (any finger: one resting elsewhere
// blocks nothing); when that finger lifts the cursor goes. While the beam is
// grabbed, new fingers leave the grab's cursor alone. In mouse mode the primary button does the
// same (the scene sets mouse false: a held mouse button is already touch 0).
//
// A touch that begins while the beam is blocked or the controller is not yet
// allowed (the menu's swing back, the popup of Play still closing) is not lost:
// it waits, and once both allow it while the finger is still down, the cursor is
// made where the finger is then, as if the touch had just begun.
#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace Gameplay {

class gmk : public engine::Component {
    VANTLE_COMPONENT(gmk)
  public:
    // Scene-set fields.
    engine::Ref<engine::GameObject> dotyk;  // the cursor template
    bool mouse = false;

    engine::Ref<engine::GameObject> kursor;  // the cursor of the current touch

    /// MainManager.CanUseController().
    static bool CanMoveVantle();

    void RemapReferences(engine::ReferenceRemapper& map) override;
    void OnFrame() override;

  private:
    std::optional<int> waitingFinger_;  // touched down while no cursor could be made
    bool mouseWaiting_ = false;         // the same for the mouse button

    void CreateCursor(engine::Vec2 screenPoint, int finger);
    void DestroyCursor();
};

}  // namespace Gameplay
