// Developer test popup: buttons that open the test dialog "Dialog1" and a
// generic box over it ("Close dialog", "Close popup"), and close it. Each hook
// logs a debug line "TestOnEnterOnExit <object name> <hook>". Not part of the game.
#pragma once

#include "gui/Popup.h"

namespace Gui {

class TestOnEnterOnExitPopup : public Popup {
    VANTLE_COMPONENT(TestOnEnterOnExitPopup)
  public:
    void OpenTestDialog();
    /// A generic box "Test dialog" with the buttons "Close dialog" and "Close popup".
    void OpenGenericTestDialog();
    void ClosePopup();

    void BeforeEnter() override;
    void AfterEnter() override;
    void BeforeLeave() override;
    void AfterLeave() override;
};

}  // namespace Gui
