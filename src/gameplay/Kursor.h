// Kursor: the cursor made for a touch. It follows touch 0 (so a finger that
// went down off the beam can slide onto it and grab it) and destroys itself
// when no touch is left, so a lost "ended" event still removes it.
#pragma once

#include "engine/core/Component.h"

namespace Gameplay {

class Kursor : public engine::Component {
    VANTLE_COMPONENT(Kursor)
  public:
    bool mouse = false;

    void OnBeforeFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Gameplay
