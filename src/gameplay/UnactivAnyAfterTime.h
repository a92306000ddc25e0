// UnactivAnyAfterTime: base of components that switch their own object off
// after a delay (WaitForTime, scaled game time; the wait ends with the
// component, like every routine it hosts).
#pragma once

#include "engine/core/Component.h"

namespace Gameplay {

class UnactivAnyAfterTime : public engine::Component {
  public:
    /// Deactivates this component's object `time` seconds of scaled game time from now.
    void WaitForTime(float time);

  private:
    engine::Routine Wait(float time);
};

}  // namespace Gameplay
