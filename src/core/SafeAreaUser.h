// SafeAreaUser: fits its object's UI rectangle into the device's safe area.
// Before its first frame it registers the rectangle with the safe-area handler
// (which refits it whenever the safe area changes) and sets the rectangle's
// minimum and maximum anchors to the handler's current anchors. Each frame it
// has the handler look for a changed safe area (a turned phone, a resized
// window), which refits every registered rectangle at once.
#pragma once

#include "core/BehaviourWrapper.h"

namespace ZUM::Managers {

class SafeAreaUser : public BehaviourWrapper {
    VANTLE_COMPONENT(SafeAreaUser)
  public:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
};

}  // namespace ZUM::Managers
