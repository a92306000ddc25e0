// StatusSliderLite: sets its own bar rectangle's fill at once (the same rule
// as StatusSlider), measuring the parent's width on every call.
#pragma once

#include "core/BehaviourWrapper.h"

namespace Gui {

class StatusSliderLite : public ZUM::Managers::BehaviourWrapper {
    VANTLE_COMPONENT(StatusSliderLite)
  public:
    bool flipedAxis = false;

    /// Fills the bar to `value` (0 empty, 1 full).
    void SetSliderSize(float value);
};

}  // namespace Gui
