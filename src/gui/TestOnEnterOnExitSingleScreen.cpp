/*
 * Exercises screen changes from button handlers and logs each of the four enter and leave hooks.
 * Popups and dialogs go through the base class helpers, while reopening and switching screens talk
 * to the manager directly.
 */
#include "gui/TestOnEnterOnExitSingleScreen.h"

#include "gui/GenericMsgBox.h"
#include "gui/GuiManager.h"
#include "gui/TestOnEnterOnExitLog.h"

namespace Gui {

void TestOnEnterOnExitSingleScreen::OpenTestPopup() {
    OpenPopup("Test1");
}

void TestOnEnterOnExitSingleScreen::OpenTestDialog() {
    OpenDialog("Dialog1", true);
}

void TestOnEnterOnExitSingleScreen::OpenGenericTestDialog() {
    GuiManager* manager = GuiManager::Instance();
    GenericMsgBox* box = manager ? manager->GetGenericDialog(true) : nullptr;
    if (!box) return;
    engine::Ref<TestOnEnterOnExitSingleScreen> self(this);
    box->SetBody("Test dialog")
        .ConfirmToClose("Close dialog")
        .SetCancel(
            [self] {
                // Cancelling asks for the box anew, so it can be reopened any number of times.
                if (self) self->OpenGenericTestDialog();
            },
            "Reopen");
    box->Open();
}

void TestOnEnterOnExitSingleScreen::ReopenScreen() {
    GuiManager* manager = GuiManager::Instance();
    if (!manager) return;
    engine::Ref<TestOnEnterOnExitSingleScreen> self(this);
    // Opening waits in the close action, so the leave sequence comes before the new enter
    // sequence. The manager is looked up again because the action runs later.
    manager->Close([self] {
        if (!self) return;
        if (GuiManager* m = GuiManager::Instance()) m->Open(self.Get(), {});
    });
}

std::string TestOnEnterOnExitSingleScreen::SecondScreenName() const {
    const std::string name = GetGUIElemName();
    // "Test_A" with the suffix "B" gives "Test_B". A name without an underscore is kept whole,
    // because find then returns npos and substr takes everything.
    return name.substr(0, name.find('_')) + "_" + secondScreenSuffix;
}

void TestOnEnterOnExitSingleScreen::OpenSecondScreen() {
    if (GuiManager* manager = GuiManager::Instance()) manager->Open(SecondScreenName(), {});
}

void TestOnEnterOnExitSingleScreen::BeforeEnter() {
    LogTestOnEnterOnExitHook(*this, "BeforeEnter");
}
void TestOnEnterOnExitSingleScreen::AfterEnter() {
    LogTestOnEnterOnExitHook(*this, "AfterEnter");
}
void TestOnEnterOnExitSingleScreen::BeforeLeave() {
    LogTestOnEnterOnExitHook(*this, "BeforeLeave");
}
void TestOnEnterOnExitSingleScreen::AfterLeave() {
    LogTestOnEnterOnExitHook(*this, "AfterLeave");
}

}  // namespace Gui
