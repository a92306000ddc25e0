// TopOfArrowTouchesBelka: the watcher on an arrow's tip ("czubek"). A tip
// touching the beam's face (tag "xd") during a round loses it: the high score
// is stored (mode 3.5 counts as 3) and the state becomes YouLose. A tip
// touching another arrow bursts this one. isDead is the arrow's one flag for
// "already killed or struck", shared with the hit rule.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace Gameplay {

class TopOfArrowTouchesBelka : public engine::Component {
    VANTLE_COMPONENT(TopOfArrowTouchesBelka)
  public:
    bool isDead = false;

    bool checkIfPlayerIsDead() const { return isDead; }

    void OnBeforeFirstFrame() override;
    void OnContactBegin(const engine::Contact& contact) override;

  private:
    engine::Ref<engine::GameObject> gm_;
};

}  // namespace Gameplay
