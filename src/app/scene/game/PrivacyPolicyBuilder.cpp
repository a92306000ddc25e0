// The first start's privacy policy: "SingleScreen.PrivacyPolicy" (a plain
// backdrop) and "Popup.PrivacyPolicy" with the policy text and Cancel /
// Accept (Close once accepted). Accepting runs the rest of start-up.
//
// The text is long: it sits at a readable size in a scroll view
// ("ScrollRect.PrivacyPolicy", masked to its rectangle; drag it up and down),
// and the buttons stay below the view, always in reach.
#include "app/scene/game/GameGui.h"
#include "app/scene/game/PopupCard.h"
#include "app/scene/gui/FitHeightToText.h"
#include "app/scene/gui/ScrollBounds.h"
#include "app/scene/gui/ScrollIndicator.h"
#include "app/scene/gui/UiKit.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "gui/GuiManager.h"
#include "gui/PrivacyPolicyScreen.h"
#include "gui/VantlePrivacyPolicyPopup.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units).
constexpr engine::Vec2 CARD_SIZE{960, 1640};
constexpr engine::Vec2 INTRO_POSITION{0, -215};
constexpr engine::Vec2 INTRO_SIZE{820, 100};  // two lines at the full size
constexpr engine::Vec2 VIEW_POSITION{0, -285};  // the scroll view, from the card's top
constexpr engine::Vec2 VIEW_SIZE{860, 1110};
constexpr int TEXT_SIZE = 38;
constexpr float TEXT_BOTTOM_PADDING = 40;  // room under the last line when scrolled to the end
constexpr float BAR_WIDTH = 10;            // the position bar at the view's right edge
constexpr float BAR_GAP = 30;              // between the text and the bar
constexpr engine::Color BAR_TRACK{0.14f, 0.17f, 0.28f, 0.08f};
constexpr engine::Color BAR_THUMB{0.38f, 0.43f, 0.56f, 0.7f};
constexpr engine::Vec2 BUTTON_SIZE{360, 140};
constexpr float BUTTON_Y = 110;
constexpr float BUTTON_X = 200;
/// The scroll view and the policy text it moves (the popup fills the text when it opens).
void BuildPolicyText(engine::GameObject& card) {
    engine::GameObject& view =
        Placed(card, "ScrollRect.PrivacyPolicy", {0.5f, 1}, VIEW_POSITION, VIEW_SIZE, {0.5f, 1});
    AddFill(view, {0, 0, 0, 0});  // takes the drags that start on the text
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    engine::GameObject& content =
        Placed(view, "UiText.PrivacyPolicyContent", {0.5f, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto& rect = *content.GetComponent<engine::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({-(BAR_WIDTH + BAR_GAP), 0});
    rect.SetAnchoredPosition({-(BAR_WIDTH + BAR_GAP) / 2, 0});
    // One size, never shrunk to fit: the view scrolls instead.
    AddLabel(content, "",
             {TEXT_SIZE, palette::INK, false, engine::UiText::Align::Left,
              engine::UiText::VerticalAlign::Top})
        .SetBestFit(false);
    content.AddComponent<FitHeightToText>().padding = TEXT_BOTTOM_PADDING;
    scroll.SetContent(&rect);
    view.AddComponent<ScrollBounds>();

    engine::GameObject& track =
        Placed(view, "ScrollBar", {1, 0.5f}, {0, 0}, {BAR_WIDTH, 0}, {1, 0.5f});
    auto& trackRect = *track.GetComponent<engine::RectTransform>();
    trackRect.SetAnchorMin({1, 0});
    trackRect.SetAnchorMax({1, 1});
    AddFill(track, BAR_TRACK);
    engine::GameObject& thumb = Stretched(track, "Thumb");
    AddFill(thumb, BAR_THUMB);
    thumb.AddComponent<ScrollIndicator>();
}

}  // namespace

void BuildPrivacyPolicy(GuiRoot& gui) {
    auto& screen = AddElement<Gui::PrivacyPolicyScreen>(*gui.screens, "SingleScreen.PrivacyPolicy");
    AddFill(Stretched(screen.Object(), "Shade"), palette::SHADE);

    auto [popup, card] = BuildPopupCard<Gui::VantlePrivacyPolicyPopup>(
        gui, "Popup.PrivacyPolicy", CARD_SIZE, "{PrivacyPolicy}", false);
    // Opened again from the settings, it lies over the menu or a round like the settings popup.
    popup->blurBackground = true;
    AddLabel(Placed(*card, "UiText.Intro", {0.5f, 1}, INTRO_POSITION, INTRO_SIZE),
             "{PrivacyPolicyIntro}", {40, palette::INK_SOFT, false});
    BuildPolicyText(*card);
    engine::Ref<Gui::VantlePrivacyPolicyPopup> self(popup);
    AddZumPillButton(*card, {.name = "ZumButton.Cancel",
                             .style = PillStyle::White,
                             .label = "{Cancel}",
                             .anchor = {0.5f, 0},
                             .position = {-BUTTON_X, BUTTON_Y},
                             .size = BUTTON_SIZE,
                             .onClick = [self] {
                                 if (self) self->DeclinePrivacyPolicy();
                             }});
    AddZumPillButton(*card, {.name = "ZumButton.Accept",
                             .style = PillStyle::Green,
                             .label = "{Accept}",
                             .anchor = {0.5f, 0},
                             .position = {BUTTON_X, BUTTON_Y},
                             .size = BUTTON_SIZE,
                             .onClick = [self] {
                                 if (self) self->AcceptPrivacyPolicy();
                             }});
    AddZumPillButton(*card, {.name = "ZumButton.Close",
                             .style = PillStyle::Orange,
                             .label = "{Close}",
                             .anchor = {0.5f, 0},
                             .position = {0, BUTTON_Y},
                             .size = BUTTON_SIZE,
                             .onClick = [] {
                                 if (auto* manager = Gui::GuiManager::Instance())
                                     manager->ClosePopup();
                             }});
}

}  // namespace app::game
