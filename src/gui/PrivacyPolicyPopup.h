// PrivacyPolicyPopup: the privacy policy at first start (and on request).
// Accept force-closes the popup and the privacy screen and runs the next action
// (the start-up code sets it to the rest of its initialisation); decline shows
// the message that the policy must be accepted. The policy text is the resource
// "Text/PRIVACY_POLICY" (in another language than en-US "Text/PRIVACY_POLICY_<locale>",
// the en-US text when that is missing), shown in the text PrivacyPolicyContent; the accept and
// decline bar (RectTransform.Bottom) shows only while it is not yet accepted.
#pragma once

#include <string>
#include <string_view>

#include "gui/Popup.h"

namespace Gui {

class PrivacyPolicyPopup : public Popup {
    VANTLE_COMPONENT(PrivacyPolicyPopup)
  public:
    static constexpr std::string_view POLICY_RESOURCE = "Text/PRIVACY_POLICY";
    static constexpr std::string_view CONTENT_TEXT = "PrivacyPolicyContent";

    void AcceptPrivacyPolicy();
    void DeclinePrivacyPolicy();
    void BeforeEnter() override;
    void UpdateView();

  protected:
    /// "\n" followed by the policy text with "\n" line ends.
    static std::string PolicyText();
};

}  // namespace Gui
