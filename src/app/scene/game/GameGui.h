// The game's screens and popups, one builder each, under the GUI root:
//
//   SingleScreen.PrivacyPolicy + Popup.PrivacyPolicy   first start: read and accept
//   SingleScreen.MainMenu       the title and the settings button over the playfield
//   SingleScreen.Gameplay       the round's HUD: score, round coins, combo bar, vignette
//   Popup.Tutorial              how to play (first run), "Play" resumes
//   Popup.YouLose               the round's score and a way back to the menu
//   Popup.Settings              the game's settings popup
//
// Each returns its element so a later builder can add to it.
#pragma once

#include <functional>
#include <string>

#include "app/scene/gui/GuiRoot.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"

namespace app::game {

void BuildPrivacyPolicy(ui::GuiRoot& gui);
Gui::SingleScreen& BuildMainMenuScreen(ui::GuiRoot& gui);
Gui::SingleScreen& BuildGameplayScreen(ui::GuiRoot& gui, engine::GameObject& beam);
Gui::Popup& BuildTutorialPopup(ui::GuiRoot& gui);
Gui::Popup& BuildYouLosePopup(ui::GuiRoot& gui);

/// Shows the text of GUI event `eventName` on `label` (listening from start-up on,
/// also while its screen is closed); `format` turns the payload into the text.
void ShowGuiEvent(engine::UiText& label, std::string eventName,
                  std::function<std::string(const std::string&)> format = {});

}  // namespace app::game
