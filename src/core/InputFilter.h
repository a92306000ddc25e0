// InputFilter: marks the screen area where touches may start the input
// manager's touch events. While it is active the manager lets a touch start
// only if the pointer went down on the filter.
//
// It is meant to sit on an invisible, fully transparent UI graphic that still
// receives pointer hits; the UI layer calls OnPointerDown when the pointer goes
// down on it (in the frame's UI pointer phase, before the manager's frame hook).
#pragma once

#include "engine/core/Component.h"

namespace ZUM::Managers {

class InputFilter : public engine::Component {
    VANTLE_COMPONENT(InputFilter)
  public:
    void OnActivated() override;
    void OnDeactivated() override;
    /// The pointer went down on the filter's area.
    void OnPointerDown();
};

}  // namespace ZUM::Managers
