// "Popup.PauseGame" (a RoundPopup: the back key leaves it in place): the round
// stopped under the blur, its score, and the ways on.
//
//   UiText.PauseScore        the round's score ("ScoreUpdate")
//   ZumButton.Resume         back to the round
//   ZumButton.PauseSettings  the settings popup; the pause popup comes back when it closes
//   ZumButton.PauseMenu      leave the round for the main menu
#include "app/scene/game/GameGui.h"
#include "app/scene/game/PopupCard.h"
#include "app/scene/gui/UiKit.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/RoundPopup.h"
#include "gameplay/SceneNames.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units).
constexpr engine::Vec2 CARD_SIZE{820, 900};
constexpr engine::Vec2 SCORE_CAPTION_POSITION{0, -235};
constexpr engine::Vec2 SCORE_CAPTION_SIZE{600, 60};
constexpr int SCORE_CAPTION_TEXT = 40;
constexpr engine::Vec2 SCORE_POSITION{0, -330};
constexpr engine::Vec2 SCORE_SIZE{600, 150};
constexpr int SCORE_TEXT = 130;
constexpr engine::Vec2 RESUME_POSITION{0, 330};
constexpr engine::Vec2 RESUME_SIZE{560, 160};
constexpr engine::Vec2 SMALL_BUTTON_SIZE{340, 140};
constexpr float SMALL_BUTTON_X = 185;
constexpr float SMALL_BUTTON_Y = 120;
}  // namespace

Gui::Popup& BuildPausePopup(GuiRoot& gui) {
    auto [popup, card] =
        BuildPopupCard<Gameplay::RoundPopup>(gui, "Popup.PauseGame", CARD_SIZE, "{Pause}");
    popup->blurBackground = true;
    AddLabel(Placed(*card, "UiText.PauseScoreCaption", {0.5f, 1}, SCORE_CAPTION_POSITION,
                    SCORE_CAPTION_SIZE),
             "{Score}", {SCORE_CAPTION_TEXT, palette::INK_SOFT});
    auto& score =
        AddLabel(Placed(*card, "UiText.PauseScore", {0.5f, 1}, SCORE_POSITION, SCORE_SIZE), "0",
                 {SCORE_TEXT, palette::INK});
    ShowGuiEvent(score, Gameplay::SceneNames::SCORE_UPDATE);
    AddZumPillButton(*card, {.name = "ZumButton.Resume",
                             .style = PillStyle::Green,
                             .label = "{Resume}",
                             .anchor = {0.5f, 0},
                             .position = RESUME_POSITION,
                             .size = RESUME_SIZE,
                             .onClick = [] { Gameplay::GuiNavigation::UnPause(); }});
    AddZumPillButton(*card, {.name = "ZumButton.PauseSettings",
                             .style = PillStyle::White,
                             .label = "{Settings}",
                             .anchor = {0.5f, 0},
                             .position = {-SMALL_BUTTON_X, SMALL_BUTTON_Y},
                             .size = SMALL_BUTTON_SIZE,
                             .onClick = [] { Gameplay::GuiNavigation::OpenSettings(); }});
    AddZumPillButton(*card, {.name = "ZumButton.PauseMenu",
                             .style = PillStyle::Orange,
                             .label = "{Menu}",
                             .anchor = {0.5f, 0},
                             .position = {SMALL_BUTTON_X, SMALL_BUTTON_Y},
                             .size = SMALL_BUTTON_SIZE,
                             .onClick = [] { Gameplay::GuiNavigation::GoToMenu(); }});
    return *popup;
}

}  // namespace app::game
