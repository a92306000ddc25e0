// "Popup.Tutorial": how to play, over the paused first round. "Play" resumes
// it (state Gameplay), which also marks the tutorial as seen.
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
constexpr engine::Vec2 CARD_SIZE{900, 1020};
constexpr float FIRST_STEP_Y = -300;
constexpr float STEP_SPACING = 190;
constexpr engine::Vec2 STEP_SIZE{760, 170};
constexpr int STEP_TEXT = 50;
constexpr engine::Vec2 PLAY_POSITION{0, 130};
constexpr engine::Vec2 PLAY_SIZE{480, 150};
}  // namespace

Gui::Popup& BuildTutorialPopup(GuiRoot& gui) {
    auto [popup, card] =
        BuildPopupCard<Gameplay::RoundPopup>(gui, "Popup.Tutorial", CARD_SIZE, "{Tutorial}");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& step =
            Placed(*card, "UiText.TutorialStep" + std::to_string(i), {0.5f, 1},
                   {0, FIRST_STEP_Y - STEP_SPACING * static_cast<float>(i)}, STEP_SIZE);
        AddLabel(step, "{TutorialStep" + std::to_string(i) + "}", {STEP_TEXT, palette::INK, false});
    }
    AddZumPillButton(*card, "Button.Play", PillStyle::Green, "{Play}", {0.5f, 0}, PLAY_POSITION,
                     PLAY_SIZE, [] { Gameplay::GuiNavigation::UnPause(); });
    return *popup;
}

}  // namespace app::game
