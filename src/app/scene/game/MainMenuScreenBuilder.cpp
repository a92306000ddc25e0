// "SingleScreen.MainMenu" (MainMenuSingleScreen): the title, the coins and the
// settings button over the playfield. The beam, the mode strip with its
// padlocks and progress, the best score and the "hold it" hint are world
// objects of the playfield between them; grabbing the beam here starts a
// round. Entering the screen runs the gameplay reset.
//
//   UiText.Title, UiText.Tagline     top centre
//   Coins > UiText.Coins             the wallet ("GlobalCoinsUpdate"), top left
//   ZumButton.Customise              top right, left of settings: the splash shop
//   ZumButton.Settings               top right: the settings popup
#include "app/scene/game/GameGui.h"
#include "app/scene/gui/Appearance.h"
#include "app/scene/gui/BannerSpace.h"
#include "app/scene/gui/UiKit.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/MainMenuSingleScreen.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units of the 1080 x 1920 reference screen).
constexpr engine::Vec2 TITLE_POSITION{0, -300};
constexpr engine::Vec2 TITLE_SIZE{860, 200};
constexpr int TITLE_TEXT = 180;
constexpr engine::Vec2 TAGLINE_POSITION{0, -420};
constexpr engine::Vec2 TAGLINE_SIZE{860, 60};
constexpr int TAGLINE_TEXT = 40;
// Opaque: the menu's arrows fly beneath the texts, and would show through a see-through one.
constexpr engine::Color TAGLINE_COLOR{0.82f, 0.88f, 0.96f, 1};
constexpr engine::Vec2 TOP_BAR_INSET{40, -40};  // from the top corners
constexpr engine::Vec2 COINS_SIZE{330, 110};
constexpr float COINS_PADDING = 24;  // the wallet text's inset from the pill's ends
constexpr int COINS_TEXT = 50;
constexpr float SETTINGS_DIAMETER = 130;
constexpr float CUSTOMISE_GAP = 30;  // between the customise and settings buttons
}  // namespace

Gui::SingleScreen& BuildMainMenuScreen(GuiRoot& gui, Gameplay::PauseGameScript& reset) {
    auto& screen =
        AddElement<Gameplay::MainMenuSingleScreen>(*gui.screens, "SingleScreen.MainMenu");
    // Stacked, so the back action returns to it from the screens it opens (the splash
    // shop); a round is not a step "back" to it: starting one empties the stack.
    screen.stackable = true;
    screen.pgm = &reset;
    engine::GameObject& o = AddAppearance(screen, SCREEN_APPEARANCE);
    engine::GameObject& body = AddBannerSafeBody(o);

    AddLabel(Placed(body, "UiText.Title", {0.5f, 1}, TITLE_POSITION, TITLE_SIZE), "VANTLE",
             {TITLE_TEXT});
    AddLabel(Placed(body, "UiText.Tagline", {0.5f, 1}, TAGLINE_POSITION, TAGLINE_SIZE),
             "{MenuTagline}", {TAGLINE_TEXT, TAGLINE_COLOR, true});

    engine::GameObject& coins =
        Placed(body, "Coins", {0, 1}, {TOP_BAR_INSET.x, TOP_BAR_INSET.y}, COINS_SIZE, {0, 1});
    AddImage(coins, "panel_dark").SetRaycastTarget(false);
    // The wallet's text carries its own coin (CurrencyManager's "<sprite=...>{0}" format), so
    // the pill has no icon of its own.
    engine::GameObject& amountObject = Stretched(coins, "UiText.Coins");
    engine::RectTransform& amountRect = *amountObject.GetComponent<engine::RectTransform>();
    amountRect.SetOffsetMin({COINS_PADDING, 0});
    amountRect.SetOffsetMax({-COINS_PADDING, 0});
    auto& amount =
        AddLabel(amountObject, "<sprite=\"gc_gui\" index=0>0", {COINS_TEXT, palette::WHITE, true});
    amount.SetWrap(false);
    ShowGuiEvent(amount, "GlobalCoinsUpdate");

    AddZumRoundButton(body, {.name = "ZumButton.Settings",
                             .icon = "icon_settings",
                             .secondary = true,
                             .anchor = {1, 1},
                             .position = {-TOP_BAR_INSET.x - SETTINGS_DIAMETER / 2,
                                          TOP_BAR_INSET.y - SETTINGS_DIAMETER / 2},
                             .diameter = SETTINGS_DIAMETER,
                             .onClick = [] { Gameplay::GuiNavigation::OpenSettings(); }});
    AddZumRoundButton(body,
                      {.name = "ZumButton.Customise",
                       .icon = "icon_customise",
                       .secondary = true,
                       .anchor = {1, 1},
                       .position = {-TOP_BAR_INSET.x - SETTINGS_DIAMETER * 1.5f - CUSTOMISE_GAP,
                                    TOP_BAR_INSET.y - SETTINGS_DIAMETER / 2},
                       .diameter = SETTINGS_DIAMETER,
                       .onClick = [] { Gameplay::GuiNavigation::OpenCustomise(); }});
    return screen;
}

}  // namespace app::game
