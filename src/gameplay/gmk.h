// gmk: turns touch 0 into a cursor object. When a touch begins (and the beam
// is not blocked) and MainManager allows the controller, a copy of the cursor
// template `dotyk` is made at the touched world point; when the touch ends the
// cursor goes. In mouse mode the primary button does the same (the scene sets
// mouse false: a held mouse button is already touch 0).
//
// A touch that begins while the beam is blocked or the controller is not yet
// allowed (the menu's swing back, the popup of Play still closing) is not lost:
// it waits, and once both allow it while the finger is still down, the cursor is
// made where the finger is then, as if the touch had just begun.
#pragma once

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
    bool waiting_ = false;  // a touch or press began while it could not make a cursor

    void CreateCursor(engine::Vec2 screenPoint);
    void DestroyCursor();
};

}  // namespace Gameplay
