// PointsObjectUpAndUnactive: the floating "+N coin" label over a struck arrow.
// Activated, it is pushed up (a force of (0, 50) on its body), shows its
// number (not in mode 3.5, where it keeps its text) and hides after 2 s of
// game time.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/UnactivAnyAfterTime.h"

namespace Gameplay {

class PointsObjectUpAndUnactive : public UnactivAnyAfterTime {
    VANTLE_COMPONENT(PointsObjectUpAndUnactive)
  public:
    static constexpr float LIFETIME = 2.0f;  // seconds
    int coinsIncreaseCount = 1;
    float countdown = 0;

    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;

  private:
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::text::TextRenderer> text_;
};

}  // namespace Gameplay
