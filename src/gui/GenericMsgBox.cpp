/*
 * Fills both layouts of one shared message box and shows one of them. The setters write body and
 * labels to both layouts, so SetIcon may come before or after them; dialogTypePrefix keeps the
 * choice until BeforeEnter turns it into the visible layout. ClearContent comes first when the box
 * is used again, since texts and the next action otherwise stay from the previous use.
 */
#include "gui/GenericMsgBox.h"

#include "engine/ui/RectTransform.h"
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/NamedButton.h"

namespace Gui {

namespace {
// Name("WithImage", "Next") gives "WithImageNext".
std::string Name(std::string_view prefix, std::string_view part) {
    std::string name(prefix);
    name.append(part);
    return name;
}
}  // namespace

GenericMsgBox& GenericMsgBox::ClearContent(bool cancelButtonVisible) {
    ActivateElement<engine::RectTransform>(NORMAL, false);
    ActivateElement<engine::RectTransform>(IMAGE_LAYER, false);
    // Comes before the lines that use dialogTypePrefix, because it puts the prefix back to
    // "Normal".
    SetIcon(nullptr);
    SetText(Name(dialogTypePrefix, BODY), "");
    SetNext({}, "{Ok}");
    SetCancel({}, "{Cancel}");
    ActivateElement<NamedButton>(Name(NORMAL, NEXT), true);
    ActivateElement<NamedButton>(Name(IMAGE_LAYER, NEXT), true);
    SetText(Name(dialogTypePrefix, NEXT), "");
    ActivateElement<NamedButton>(Name(NORMAL, CANCEL), cancelButtonVisible);
    ActivateElement<NamedButton>(Name(IMAGE_LAYER, CANCEL), cancelButtonVisible);
    SetText(Name(dialogTypePrefix, CANCEL), "");
    engine::RectTransform* layout = GetElemByName<engine::RectTransform>(dialogTypePrefix);
    appearanceAnimsObject = engine::Ref<engine::GameObject>(layout ? &layout->Object() : nullptr);
    return *this;
}

GenericMsgBox& GenericMsgBox::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (!sprite) {
        dialogTypePrefix = std::string(NORMAL);
        return *this;
    }
    dialogTypePrefix = std::string(IMAGE_LAYER);
    if (engine::UiImage* image = GetElemByName<engine::UiImage>(IMAGE_LAYER)) {
        image->SetSprite(std::move(sprite));
        image->Object().SetActive(true);
    }
    return *this;
}

GenericMsgBox& GenericMsgBox::SetBody(std::string_view body) {
    const std::string text = GuiDependencies::Current().Translate(body);
    SetText(Name(NORMAL, BODY), text);
    SetText(Name(IMAGE_LAYER, BODY), text);
    return *this;
}

GenericMsgBox& GenericMsgBox::SetNext(Action nextAction, std::string_view next) {
    SetNextAction(std::move(nextAction));
    const std::string text = GuiDependencies::Current().Translate(next);
    SetText(Name(NORMAL, NEXT), text);
    SetText(Name(IMAGE_LAYER, NEXT), text);
    return *this;
}

GenericMsgBox& GenericMsgBox::SetCancel(Action cancel, std::string_view label) {
    SetCancelAction(std::move(cancel));
    const std::string text = GuiDependencies::Current().Translate(label);
    SetText(Name(NORMAL, CANCEL), text);
    SetText(Name(IMAGE_LAYER, CANCEL), text);
    return *this;
}

GenericMsgBox& GenericMsgBox::ConfirmToClose(std::string_view closeBtnLabel) {
    return ConfirmToClose({}, closeBtnLabel);
}

GenericMsgBox& GenericMsgBox::ConfirmToClose(Action closeAction, std::string_view closeBtnLabel) {
    // The action may outlive the box, so it holds a reference it can test instead of a bare
    // pointer. closeAction runs even when the box is gone, and right after Close() returns,
    // without waiting for an exit animation.
    engine::Ref<GenericMsgBox> self(this);
    return SetNext(
        [self, closeAction = std::move(closeAction)] {
            if (self) self->Close();
            if (closeAction) closeAction();
        },
        closeBtnLabel);
}

void GenericMsgBox::Open() {
    if (GuiManager* manager = GuiManager::Instance()) manager->OpenDialog(this, false);
}

void GenericMsgBox::BeforeEnter() {
    // The prefix is a public field: a value other than the two constants hides both layouts.
    ActivateElement<engine::RectTransform>(NORMAL, dialogTypePrefix == NORMAL);
    ActivateElement<engine::RectTransform>(IMAGE_LAYER, dialogTypePrefix == IMAGE_LAYER);
}

}  // namespace Gui
