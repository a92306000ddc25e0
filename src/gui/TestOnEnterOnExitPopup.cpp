/*
 * Offers a popup whose buttons stack dialogs over it and whose four hooks log their names, so the
 * order of the enter and leave steps can be read from the log.
 */
#include "gui/TestOnEnterOnExitPopup.h"

#include "gui/GenericMsgBox.h"
#include "gui/GuiManager.h"
#include "gui/TestOnEnterOnExitLog.h"

namespace Gui {

void TestOnEnterOnExitPopup::OpenTestDialog() {
    if (GuiManager* manager = GuiManager::Instance()) manager->OpenDialog("Dialog1", true);
}

void TestOnEnterOnExitPopup::OpenGenericTestDialog() {
    GuiManager* manager = GuiManager::Instance();
    GenericMsgBox* box = manager ? manager->GetGenericDialog(true) : nullptr;
    if (!box) return;
    // The box calls back later, when the popup may be gone, so the callback holds a reference it
    // can test rather than a bare this.
    engine::Ref<TestOnEnterOnExitPopup> self(this);
    box->SetBody("Test dialog")
        .ConfirmToClose("Close dialog")
        .SetCancel(
            [self] {
                if (self) self->ClosePopup();
            },
            "Close popup");
    box->Open();
}

void TestOnEnterOnExitPopup::ClosePopup() {
    Close();
}

void TestOnEnterOnExitPopup::BeforeEnter() {
    LogTestOnEnterOnExitHook(*this, "BeforeEnter");
}
void TestOnEnterOnExitPopup::AfterEnter() {
    LogTestOnEnterOnExitHook(*this, "AfterEnter");
}
void TestOnEnterOnExitPopup::BeforeLeave() {
    LogTestOnEnterOnExitHook(*this, "BeforeLeave");
}
void TestOnEnterOnExitPopup::AfterLeave() {
    LogTestOnEnterOnExitHook(*this, "AfterLeave");
}

}  // namespace Gui
