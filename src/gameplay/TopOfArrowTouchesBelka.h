// TopOfArrowTouchesBelka: the watcher on an arrow's tip ("czubek"). A tip
// touching the beam's face (tag "xd") during a round loses it: the high score
// is stored (mode 3.5 counts as 3) and the state becomes YouLose. A tip
// touching another arrow bursts this one. isDead is the arrow's one flag for
// "already killed or struck", shared with the hit rule.
//
// When the face meets the tip and the arrow's body in the same physics step,
// the beam has swept into the arrow's side, and the hit wins: the loss is
// decided after that step's contacts (at this watcher's next physics-step or
// frame hook, whichever comes first), and only if the arrow has not been
// struck meanwhile. An arrow that flies tip first into the face still loses
// the round from that step. A pause that comes between the contact and that
// hook holds the loss until the round resumes, so the lose popup never opens
// under the pause popup's state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace Gameplay {

class TopOfArrowTouchesBelka : public engine::Component {
    VANTLE_COMPONENT(TopOfArrowTouchesBelka)
  public:
    bool isDead = false;

    bool checkIfPlayerIsDead() const { return isDead; }

    void OnActivated() override;
    void OnBeforeFirstFrame() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnPhysicsStep() override;
    void OnFrame() override;

  private:
    void ResolvePendingDeath();
    bool pendingDeath_ = false;
    engine::Ref<engine::GameObject> gm_;
};

}  // namespace Gameplay
