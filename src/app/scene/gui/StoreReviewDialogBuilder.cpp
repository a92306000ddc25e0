// The store-review prompt "Dialog.StoreReview": a white card with a star badge,
// a question, a green "Rate now" button and two white ones, "Later" and
// "Never". The answers go to StoreReviewHelper; "Later" and "Never" also
// close the dialog ("Rate now" closes it through the helper's callback once
// the store page was opened).
#include "app/scene/gui/ButtonRow.h"
#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/UiKit.h"
#include "gui/Dialog.h"
#include "gui/NamedButton.h"
#include "meta/review/StoreReviewHelper.h"

namespace app::ui {

namespace {

// Layout units of the 1080 x 1920 reference screen; the card fits the narrowest
// phones (about 880 units across).
constexpr engine::Vec2 CARD_SIZE{860, 900};
constexpr engine::Vec2 MAIN_BUTTON_SIZE{600, 150};
constexpr engine::Vec2 SIDE_BUTTON_SIZE{340, 140};
constexpr float SIDE_BUTTON_X = 190;

void CloseDialog() {
    if (Gui::GuiManager* gui = Gui::GuiManager::Instance()) gui->CloseDialog();
}

}  // namespace

Gui::Dialog& BuildStoreReviewDialog(GuiRoot& gui) {
    auto& dialog = AddElement<Gui::Dialog>(*gui.dialogs, "Dialog.StoreReview");
    dialog.promptSoundAllowed = true;
    engine::GameObject& content = AddAppearance(dialog, POPUP_APPEARANCE);
    engine::GameObject& card = Placed(content, "Card", {0.5f, 0.5f}, {0, 0}, CARD_SIZE);
    AddImage(Stretched(card, "Panel"), "panel");

    engine::GameObject& badge = Placed(card, "Badge", {0.5f, 1}, {0, -150}, {190, 200});
    AddImage(badge, "button_round_normal").SetRaycastTarget(false);
    AddImage(Placed(badge, "Icon", {0.5f, 0.5f}, {0, 6}, {112, 112}), "icon_star")
        .SetRaycastTarget(false);

    AddLabel(Placed(card, "UiText.Title", {0.5f, 1}, {0, -320}, {780, 90}), "{ReviewTitle}",
             {60, palette::INK, true});
    AddLabel(Placed(card, "UiText.Body", {0.5f, 1}, {0, -440}, {740, 140}), "{ReviewBody}",
             {44, palette::INK_SOFT, false});

    AddZumPillButton(card, {.name = Gui::NamedButtonObject("Review"),
                            .style = PillStyle::Green,
                            .label = "{ReviewRate}",
                            .anchor = {0.5f, 0},
                            .position = {0, 290},
                            .size = MAIN_BUTTON_SIZE,
                            .onClick = [] { ZUM::StoreReviewHelper::OnClickReview(); },
                            .labelName = "UiText.Review"});
    engine::GameObject& row =
        Placed(card, "Buttons", {0.5f, 0}, {0, 130}, {780, SIDE_BUTTON_SIZE.y});
    row.AddComponent<ButtonRow>().spacing = 36;
    AddZumPillButton(row, {.name = Gui::NamedButtonObject("Later"),
                           .style = PillStyle::White,
                           .label = "{ReviewLater}",
                           .anchor = {0.5f, 0.5f},
                           .position = {-SIDE_BUTTON_X, 0},
                           .size = SIDE_BUTTON_SIZE,
                           .onClick =
                               [] {
                                   ZUM::StoreReviewHelper::OnClickLater();
                                   CloseDialog();
                               },
                           .labelName = "UiText.Later"});
    AddZumPillButton(row, {.name = Gui::NamedButtonObject("Never"),
                           .style = PillStyle::White,
                           .label = "{ReviewNever}",
                           .anchor = {0.5f, 0.5f},
                           .position = {SIDE_BUTTON_X, 0},
                           .size = SIDE_BUTTON_SIZE,
                           .onClick =
                               [] {
                                   ZUM::StoreReviewHelper::OnClickNever();
                                   CloseDialog();
                               },
                           .labelName = "UiText.Never"});
    return dialog;
}

}  // namespace app::ui
