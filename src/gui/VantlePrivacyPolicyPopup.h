// VantlePrivacyPolicyPopup: the game's privacy popup, shown at first start and
// from the settings popup. Before acceptance it shows Cancel and Accept (and
// may appear before the normal start-up has run, so it prepares the canvas
// scale and frame rate itself); afterwards only Close. The advert banner hides
// while it shows.
#pragma once

#include "gui/PrivacyPolicyPopup.h"

namespace Gui {

class VantlePrivacyPolicyPopup : public PrivacyPolicyPopup {
    VANTLE_COMPONENT(VantlePrivacyPolicyPopup)
  public:
    void BeforeEnter() override;
    void BeforeLeave() override;
};

}  // namespace Gui
