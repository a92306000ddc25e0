// PrivacyPolicyScreen: the screen behind the privacy-policy popup at first
// start. The policy counts as accepted exactly when the save file exists, so it
// is accepted once the game has saved for the first time.
#pragma once

#include <string_view>

#include "gui/SingleScreen.h"

namespace Gui {

class PrivacyPolicyScreen : public SingleScreen {
    VANTLE_COMPONENT(PrivacyPolicyScreen)
  public:
    /// The save file in the persistent data folder, whose existence is the acceptance.
    static constexpr std::string_view SAVE_FILE_NAME = "GAMESAVE.json";
    /// True exactly when the save file exists (false when no engine runs).
    static bool PrivacyPolicyAccepted();
};

}  // namespace Gui
