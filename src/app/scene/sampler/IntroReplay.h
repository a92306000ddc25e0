// IntroReplay: plays a skeletal rig's intro again (the sampler's "Replay
// intro" button) and reports what the rig plays in a status text.
//
// The rig's SkeletalAnimStarter plays the first intro and switches to the
// idle loop; it does that once. Replay() starts the intro again on track 0
// (skipping `skipLead` seconds, the part where nothing shows yet) and, when
// that intro completes, loops the idle again, as the starter does. The
// object's becoming active again (its screen opening once more) replays too.
// Each frame the status text reads "Intro playing" or "Idle: loop N".
#pragma once

#include <string>

#include "engine/anim/SkeletonRig.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace app::sampler {

class IntroReplay : public engine::Component {
    VANTLE_COMPONENT(IntroReplay)
  public:
    engine::Ref<engine::anim::SkeletonRig> rig;
    engine::Ref<engine::UiText> status;
    std::string introAnimName = "intro";
    std::string loopAnimName = "idle";
    /// Intro seconds a replay skips.
    float skipLead = 0;

    IntroReplay() = default;
    IntroReplay(const IntroReplay& other)
        : engine::Component(other),
          rig(other.rig),
          status(other.status),
          introAnimName(other.introAnimName),
          loopAnimName(other.loopAnimName),
          skipLead(other.skipLead) {}

    void Replay();

    void OnActivated() override;
    void OnFrame() override;
    void RemapReferences(engine::ReferenceRemapper& map) override {
        map.Remap(rig);
        map.Remap(status);
    }

  private:
    void OnComplete(engine::anim::TrackEntry& entry);

    bool activatedBefore_ = false;
    engine::ScopedConnection complete_;
};

}  // namespace app::sampler
