// The first start's privacy policy: "SingleScreen.PrivacyPolicy" (a plain
// backdrop) and "Popup.PrivacyPolicy" with the policy text and Cancel /
// Accept (Close once accepted). Accepting runs the rest of start-up.
#include "app/scene/game/GameGui.h"
#include "app/scene/game/PopupCard.h"
#include "app/scene/gui/UiKit.h"
#include "gui/GuiManager.h"
#include "gui/PrivacyPolicyScreen.h"
#include "gui/VantlePrivacyPolicyPopup.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units).
constexpr engine::Vec2 CARD_SIZE{960, 1640};
constexpr engine::Vec2 INTRO_POSITION{0, -215};
constexpr engine::Vec2 INTRO_SIZE{820, 90};
constexpr engine::Vec2 TEXT_POSITION{0, -270};
constexpr engine::Vec2 TEXT_SIZE{840, 1130};
constexpr int TEXT_SIZE_MAX = 30;
constexpr engine::Vec2 BUTTON_SIZE{360, 140};
constexpr float BUTTON_Y = 110;
constexpr float BUTTON_X = 200;
}  // namespace

void BuildPrivacyPolicy(GuiRoot& gui) {
    auto& screen = AddElement<Gui::PrivacyPolicyScreen>(*gui.screens, "SingleScreen.PrivacyPolicy");
    AddFill(Stretched(screen.Object(), "Shade"), palette::SHADE);

    auto [popup, card] = BuildPopupCard<Gui::VantlePrivacyPolicyPopup>(
        gui, "Popup.PrivacyPolicy", CARD_SIZE, "{PrivacyPolicy}", false);
    AddLabel(Placed(*card, "UiText.Intro", {0.5f, 1}, INTRO_POSITION, INTRO_SIZE),
             "{PrivacyPolicyIntro}", {40, palette::INK_SOFT, false});
    auto& text = AddLabel(Placed(*card, "UiText.PrivacyPolicyContent", {0.5f, 1}, TEXT_POSITION,
                                 TEXT_SIZE, {0.5f, 1}),
                          "",
                          {TEXT_SIZE_MAX, palette::INK, false, engine::UiText::Align::Left,
                           engine::UiText::VerticalAlign::Top});
    text.SetBestFit(true, 8, TEXT_SIZE_MAX);
    engine::Ref<Gui::VantlePrivacyPolicyPopup> self(popup);
    AddZumPillButton(*card, "ZumButton.Cancel", PillStyle::White, "{Cancel}", {0.5f, 0},
                     {-BUTTON_X, BUTTON_Y}, BUTTON_SIZE, [self] {
                         if (self) self->DeclinePrivacyPolicy();
                     });
    AddZumPillButton(*card, "ZumButton.Accept", PillStyle::Green, "{Accept}", {0.5f, 0},
                     {BUTTON_X, BUTTON_Y}, BUTTON_SIZE, [self] {
                         if (self) self->AcceptPrivacyPolicy();
                     });
    AddZumPillButton(*card, "ZumButton.Close", PillStyle::Orange, "{Close}", {0.5f, 0},
                     {0, BUTTON_Y}, BUTTON_SIZE, [] {
                         if (auto* manager = Gui::GuiManager::Instance()) manager->ClosePopup();
                     });
}

}  // namespace app::game
