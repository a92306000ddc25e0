// The framework sampler (`vantle --sampler`): the GUI framework's own
// demonstration, a GUI root with a main-menu-like screen, the splash shop (the game's
// customise screen, over a save of its own), a
// settings popup that blurs what lies below, a popup that does not, the
// generic message box (its "Rate us" opens the store-review prompt), the waiting overlay, and a
// widget gallery with one screen per widget family, each reachable with taps (the harness's `tap
// ELEMENT` knows their buttons by name). One builder per screen in this folder.
#pragma once

#include <functional>
#include <string>

#include "app/AppHooks.h"
#include "app/Options.h"
#include "app/scene/gui/GuiRoot.h"

namespace engine {
class Engine;
}

namespace app::sampler {

/// Builds the whole sampler scene (not yet loaded).
void BuildSamplerScene(engine::Engine& engine);
/// The game's hooks with the sampler's scene and services.
AppHooks SamplerHooks();
/// Runs the sampler with the game's loop (headless or windowed).
int RunSampler(const Options& options);

// One builder per screen.
void BuildMainMenuScreen(ui::GuiRoot& gui);
void BuildSettingsPopup(ui::GuiRoot& gui);
void BuildNoticePopup(ui::GuiRoot& gui);
void BuildWidgetsScreen(ui::GuiRoot& gui);
void BuildButtonsScreen(ui::GuiRoot& gui);
void BuildCountersScreen(ui::GuiRoot& gui);
void BuildSnapListScreen(ui::GuiRoot& gui);
void BuildGlowScreen(ui::GuiRoot& gui);
void BuildAdvertsScreen(ui::GuiRoot& gui);

/// A widget screen: its GUI name, its title and a one-line hint (none when empty).
struct WidgetScreenDef {
    std::string name;
    std::string title;
    std::string hint;
};
/// The widget screen "SingleScreen.<name>" (stackable, with the shared back button, the title
/// and the hint); returns the object its content goes under.
engine::GameObject& AddWidgetScreen(ui::GuiRoot& gui, const WidgetScreenDef& def);

/// The sampler's actions, shared by the screens' buttons.
void ShowMessageDialog();
/// Shows the waiting overlay for `seconds` of real time, then runs `then`.
void ShowWaitingOverlay(float seconds, std::function<void()> then = {});

}  // namespace app::sampler
