// VantlePrivacyPolicyPopup: the game's privacy popup, shown at first start and
// from the settings popup. Before acceptance it shows Cancel and Accept (and
// may appear before the normal start-up has run, so it prepares the canvas
// scale and frame rate itself) and its intro asking to accept it ("Intro");
// afterwards only Close, without the intro. The advert banner hides while it
// shows.
#pragma once

#include <string_view>

#include "gui/PrivacyPolicyPopup.h"

namespace Gui {

class VantlePrivacyPolicyPopup : public PrivacyPolicyPopup {
    VANTLE_COMPONENT(VantlePrivacyPolicyPopup)
  public:
    /// The GUI name of the intro text above the policy.
    static constexpr std::string_view INTRO_TEXT = "Intro";

    void BeforeEnter() override;
    void BeforeLeave() override;
};

}  // namespace Gui
