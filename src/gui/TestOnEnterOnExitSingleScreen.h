// Developer test screen: buttons that exercise the enter and leave sequences
// (open and close the test popup "Test1" and the test dialog "Dialog1", a
// generic box, re-open this screen, open a second test screen). Each hook logs
// a debug line "TestOnEnterOnExit <object name> <hook>". Not part of the game.
//
// Test screens are named "<prefix>_<suffix>"; the second screen is
// "<this screen's prefix>_<secondScreenSuffix>".
#pragma once

#include <string>

#include "gui/SingleScreen.h"

namespace Gui {

class TestOnEnterOnExitSingleScreen : public SingleScreen {
    VANTLE_COMPONENT(TestOnEnterOnExitSingleScreen)
  public:
    std::string secondScreenSuffix;

    void OpenTestPopup();
    void OpenTestDialog();
    /// A generic box "Test dialog" with the buttons "Close dialog" and "Reopen".
    void OpenGenericTestDialog();
    /// Closes this screen with a post-close action that opens it again.
    void ReopenScreen();
    /// Opens "<prefix>_<secondScreenSuffix>".
    void OpenSecondScreen();
    /// The name OpenSecondScreen opens.
    std::string SecondScreenName() const;

    void BeforeEnter() override;
    void AfterEnter() override;
    void BeforeLeave() override;
    void AfterLeave() override;
};

}  // namespace Gui
