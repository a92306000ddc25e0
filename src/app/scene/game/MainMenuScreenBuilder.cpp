// "SingleScreen.MainMenu": the title and the settings button over the
// playfield. The beam, the mode strip, the best score and the "hold it" hint
// are world objects of the playfield; grabbing the beam here starts a round.
#include "app/scene/game/GameGui.h"
#include "app/scene/gui/Appearance.h"
#include "app/scene/gui/UiKit.h"
#include "gameplay/GuiNavigation.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units of the 1080 x 1920 reference screen).
constexpr engine::Vec2 TITLE_POSITION{0, -250};
constexpr engine::Vec2 TITLE_SIZE{860, 220};
constexpr int TITLE_TEXT = 190;
constexpr engine::Vec2 SETTINGS_POSITION{-110, -110};
constexpr float SETTINGS_DIAMETER = 140;
}  // namespace

Gui::SingleScreen& BuildMainMenuScreen(GuiRoot& gui) {
    auto& screen = AddElement<Gui::SingleScreen>(*gui.screens, "SingleScreen.MainMenu");
    // Start-up and the way back from a round open it directly; the round is not a step
    // "back" to it.
    screen.stackable = false;
    engine::GameObject& o = AddAppearance(screen, SCREEN_APPEARANCE);
    AddLabel(Placed(o, "UiText.Title", {0.5f, 1}, TITLE_POSITION, TITLE_SIZE), "VANTLE",
             {TITLE_TEXT});
    AddZumRoundButton(o, "Button.Settings", "icon_settings", true, {1, 1}, SETTINGS_POSITION,
                      SETTINGS_DIAMETER, [] { Gameplay::GuiNavigation::OpenSettings(); });
    return screen;
}

}  // namespace app::game
