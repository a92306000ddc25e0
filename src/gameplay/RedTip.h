// RedTip: the red warning overlay on an arrow's tip. Activated during a round
// it takes the alpha of ArrowRules::RedTipAlpha (fading out over the first 20
// points in modes 1 and 2); it always draws one sorting step above its
// parent's sprite.
#pragma once

#include "engine/core/Component.h"

namespace Gameplay {

class RedTip : public engine::Component {
    VANTLE_COMPONENT(RedTip)
  public:
    void OnActivated() override;
    void OnFrame() override;
};

}  // namespace Gameplay
