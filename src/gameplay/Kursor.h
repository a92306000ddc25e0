// Kursor: the cursor made for a touch. It follows the finger that made it
// (so a finger that went down off the beam can slide onto it and grab it),
// whatever other fingers do, and destroys itself when that finger lifts, is
// cancelled or is gone, so a lost "ended" event still removes it.
#pragma once

#include "engine/core/Component.h"

namespace Gameplay {

class Kursor : public engine::Component {
    VANTLE_COMPONENT(Kursor)
  public:
    bool mouse = false;
    /// The finger it follows (engine::Touch::fingerId; set by gmk when it makes the cursor).
    int finger = 0;

    void OnBeforeFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Gameplay
