// "Popup.YouLose": the round's score and coins, and the way back to the menu.
#include <string>

#include "app/scene/game/GameGui.h"
#include "app/scene/game/PopupCard.h"
#include "app/scene/gui/UiKit.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/RoundPopup.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units).
constexpr engine::Vec2 CARD_SIZE{860, 860};
constexpr engine::Vec2 SCORE_POSITION{0, -330};
constexpr engine::Vec2 SCORE_SIZE{600, 220};
constexpr int SCORE_TEXT = 180;
constexpr engine::Vec2 COINS_POSITION{0, -500};
constexpr engine::Vec2 COINS_SIZE{600, 90};
constexpr int COINS_TEXT = 60;
constexpr engine::Vec2 MENU_POSITION{0, 130};
constexpr engine::Vec2 MENU_SIZE{460, 150};
constexpr const char* NUMBER_INK = "#242B47";

/// The coin text with everything after its icon tag in the card's ink colour.
std::string InkedNumber(const std::string& text) {
    const std::size_t end = text.find('>');
    if (end == std::string::npos) return text;
    return text.substr(0, end + 1) + "<color=" + NUMBER_INK + ">" + text.substr(end + 1) +
           "</color>";
}
}  // namespace

Gui::Popup& BuildYouLosePopup(GuiRoot& gui) {
    auto [popup, card] =
        BuildPopupCard<Gameplay::RoundPopup>(gui, "Popup.YouLose", CARD_SIZE, "{YouLose}");
    auto& score = AddLabel(Placed(*card, "UiText.LoseScore", {0.5f, 1}, SCORE_POSITION, SCORE_SIZE),
                           "0", {SCORE_TEXT, palette::INK});
    ShowGuiEvent(score, "ScoreUpdate");
    // White, so the coin icon keeps its own colours; the number is inked on the card.
    auto& coins =
        AddLabel(Placed(*card, "UiText.LoseCoins", {0.5f, 1}, COINS_POSITION, COINS_SIZE),
                 InkedNumber("<sprite=\"gc_gui\" index=0>0"), {COINS_TEXT, palette::WHITE});
    ShowGuiEvent(coins, "LocalCoinsUpdate", InkedNumber);
    AddZumPillButton(*card, "Button.Menu", PillStyle::Orange, "{Menu}", {0.5f, 0}, MENU_POSITION,
                     MENU_SIZE, [] { Gameplay::GuiNavigation::GoToMenu(); });
    return *popup;
}

}  // namespace app::game
