// "SingleScreen.MainMenu": the title, the customise (splash shop) and settings buttons over the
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
constexpr engine::Vec2 CUSTOMISE_POSITION{110, -110};  // the settings button's mirror image
}  // namespace

Gui::SingleScreen& BuildMainMenuScreen(GuiRoot& gui) {
    auto& screen = AddElement<Gui::SingleScreen>(*gui.screens, "SingleScreen.MainMenu");
    // Stacked, so the back action returns to it from the screens it opens (the splash
    // shop); a round is not a step "back" to it: starting one empties the stack.
    screen.stackable = true;
    engine::GameObject& o = AddAppearance(screen, SCREEN_APPEARANCE);
    AddLabel(Placed(o, "UiText.Title", {0.5f, 1}, TITLE_POSITION, TITLE_SIZE), "VANTLE",
             {TITLE_TEXT});
    AddZumRoundButton(o, "Button.Settings", "icon_settings", true, {1, 1}, SETTINGS_POSITION,
                      SETTINGS_DIAMETER, [] { Gameplay::GuiNavigation::OpenSettings(); });
    AddZumRoundButton(o, "Button.Customise", "icon_customise", true, {0, 1}, CUSTOMISE_POSITION,
                      SETTINGS_DIAMETER, [] { Gameplay::GuiNavigation::OpenCustomise(); });
    return screen;
}

}  // namespace app::game
