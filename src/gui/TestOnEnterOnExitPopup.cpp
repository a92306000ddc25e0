#include "gui/TestOnEnterOnExitPopup.h"
#include "engine/core/Log.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiManager.h"

namespace Gui {

namespace {
void LogHook(const GuiElement& element, std::string_view hook) {
    engine::log::Debug("TestOnEnterOnExit {} {}", element.Object().Name(), hook);
}
}  // namespace

void TestOnEnterOnExitPopup::OpenTestDialog() {
    if (GuiManager* manager = GuiManager::Instance()) manager->OpenDialog("Dialog1", true);
}

void TestOnEnterOnExitPopup::OpenGenericTestDialog() {
    GuiManager* manager = GuiManager::Instance();
    GenericMsgBox* box = manager ? manager->GetGenericDialog(true) : nullptr;
    if (!box) return;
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
    LogHook(*this, "BeforeEnter");
}
void TestOnEnterOnExitPopup::AfterEnter() {
    LogHook(*this, "AfterEnter");
}
void TestOnEnterOnExitPopup::BeforeLeave() {
    LogHook(*this, "BeforeLeave");
}
void TestOnEnterOnExitPopup::AfterLeave() {
    LogHook(*this, "AfterLeave");
}

}  // namespace Gui
