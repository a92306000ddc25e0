// A popup that leaves the screen below as it is (no blur): a card low on the
// screen with a close button and a button that asks a question in the generic
// message box, with its cancel button.
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"

namespace app::sampler {

using namespace app::ui;

namespace {

// Fills in the manager's shared message box and opens it; with no manager or no box the press does
// nothing. The popup is not closed first, so the question appears over it and its cancel button
// decides whether the popup goes.
void AskQuestion() {
    Gui::GuiManager* manager = Gui::GuiManager::Instance();
    Gui::GenericMsgBox* box = manager ? manager->GetGenericDialog(true) : nullptr;
    if (!box) return;
    // Texts and handlers go in before Open, so the box is complete when it appears.
    box->SetBody("Dialogs open over popups. Keep this popup open?")
        .SetCancel(
            [] {
                // The manager is looked up again at the press instead of being captured, so the
                // handler holds no pointer that could go stale while the box waits for an answer.
                if (auto* m = Gui::GuiManager::Instance()) m->ClosePopup({});
            },
            "Close it")
        .ConfirmToClose("Keep it");
    box->Open();
}

}  // namespace

void BuildNoticePopup(GuiRoot& gui) {
    auto& popup = AddElement<Gui::Popup>(*gui.popups, "Popup.Notice");
    popup.blurBackground = false;
    popup.promptSoundAllowed = true;
    ListReusables(popup, {Gui::GuiElement::BACK_REUSABLE});
    engine::GameObject& content = AddAppearance(popup, POPUP_APPEARANCE);
    // Anchored to the middle of the bottom edge, so the 330 counts upwards from there and the card
    // stays low whatever the screen's height.
    engine::GameObject& card = Placed(content, "Card", {0.5f, 0}, {0, 330}, {940, 520});
    AddImage(card, "panel");
    AddLabel(Placed(card, "UiText.Title", {0.5f, 1}, {0, -95}, {700, 90}), "NO BLUR",
             {60, palette::INK});
    AddLabel(Placed(card, "UiText.Body", {0.5f, 1}, {0, -200}, {800, 110}),
             "This popup leaves the screen below as it is.", {40, palette::INK_SOFT, false});
    // Anchored to the card's top right corner; the negative offsets bring the button inwards, to
    // the left and down.
    AddZumRoundButton(card, {.name = "ZumButton.Close",
                             .icon = "icon_close",
                             .anchor = {1, 1},
                             .position = {-70, -70},
                             .diameter = 120,
                             .onClick = [] {
                                 if (auto* m = Gui::GuiManager::Instance()) m->ClosePopup({});
                             }});
    AddZumPillButton(card, {.name = "ZumButton.Ask",
                            .style = PillStyle::Green,
                            .label = "ASK",
                            .anchor = {0.5f, 0},
                            .position = {0, 120},
                            .size = {440, 140},
                            .onClick = AskQuestion});
}

}  // namespace app::sampler
