// SkeletalAnimStarter: starts a UI skeletal animation on its object's rig.
// The rig is hidden (its alpha group at 0) when the starter is created; before
// its first frame it schedules, in game time, the intro (introAnimName on
// track 0, once) after 0.05 s and showing the rig after 0.4 s, and applies the
// rig's state once. When the first animation entry completes (the intro), it
// unsubscribes and loops loopAnimName on track 0.
#pragma once

#include <string>

#include "core/BehaviourWrapper.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Gui {

class SkeletalAnimStarter : public ZUM::Managers::BehaviourWrapper {
    VANTLE_COMPONENT(SkeletalAnimStarter)
  public:
    static constexpr float INTRO_DELAY = 0.05f;
    static constexpr float SHOW_DELAY = 0.4f;

    std::string introAnimName = "intro";
    std::string loopAnimName = "idle";

    engine::Ref<engine::anim::SkeletonRig> skeletonGraphic;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    SkeletalAnimStarter() = default;
    SkeletalAnimStarter(const SkeletalAnimStarter& other)
        : ZUM::Managers::BehaviourWrapper(other),
          introAnimName(other.introAnimName),
          loopAnimName(other.loopAnimName) {}

    void OnCreated() override;
    void OnBeforeFirstFrame() override;

  private:
    void OnAnimationComplete(engine::anim::TrackEntry& entry);

    engine::ScopedConnection completeSubscription_;
};

}  // namespace Gui
