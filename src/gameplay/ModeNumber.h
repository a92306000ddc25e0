// ModeNumber: one number of the mode strip. On the menu it shrinks with its
// distance from the pointer, and while its mode is locked its padlock (child
// 0) and progress text (child 1, "total/milestone") show; once the mode opens
// both go for good.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Gameplay {

class ModeNumber : public engine::Component {
    VANTLE_COMPONENT(ModeNumber)
  public:
    int number = 1;
    float middlePointerX = 0;
    float fullTransparentPositionX = 1;
    float basicScale = 1;
    float basicPadlockAlpha = 1;
    engine::Color expectedPadlockColor{1, 1, 1, 1};
    engine::Color expectedModeNumberColor{1, 1, 1, 1};

    /// basicScale × (1 − factor of the distance from the pointer).
    static float ScaleAt(float x, float middlePointerX, float fullTransparentPositionX,
                         float basicScale);

    void OnBeforeFirstFrame() override;
    void OnFrame() override;

  private:
    engine::Ref<engine::GameObject> padlock_;
    engine::Ref<engine::GameObject> pointsToUnlockText_;
};

}  // namespace Gameplay
