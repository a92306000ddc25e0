// The framework sampler (`vantle --sampler`): the GUI framework's own
// demonstration, a GUI root with a main-menu-like screen, a second screen, a
// settings popup that blurs what lies below, the generic message box and the
// waiting overlay, each reachable with taps (the harness's `tap ELEMENT` knows
// their buttons by name). One builder per screen in this folder.
#pragma once

#include <functional>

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
void BuildSplashesScreen(ui::GuiRoot& gui);
void BuildSettingsPopup(ui::GuiRoot& gui);

/// The sampler's actions, shared by the screens' buttons.
void ShowMessageDialog();
/// Shows the waiting overlay for `seconds` of real time, then runs `then`.
void ShowWaitingOverlay(float seconds, std::function<void()> then = {});

}  // namespace app::sampler
