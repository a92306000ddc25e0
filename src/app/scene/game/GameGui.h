// The game's screens and popups, one builder each, under the GUI root:
//
//   SingleScreen.PrivacyPolicy + Popup.PrivacyPolicy   first start: read and accept
//   SingleScreen.MainMenu       the title, coins and settings over the playfield; runs the reset
//   SingleScreen.Gameplay       the round's HUD: score, round coins, combo bar, pause, vignette
//   Popup.PauseGame             the stopped round: resume, settings, menu
//   Popup.Tutorial              how to play (first run) over the beam, "Play" resumes
//   Popup.YouLose               score, best, the round's coins, the double-coins offer, share, menu
//   Popup.Settings              the game's settings popup (back to the pause popup from a pause)
//   ScoreSharer                 the score picture's camera and captions (a world object)
//
// Controls stay above the advert banner's strip (BannerSpace) on every screen
// but the privacy policy.
//
// Each returns its element so a later builder can add to it.
#pragma once

#include <functional>
#include <string>

#include "app/scene/game/Playfield.h"
#include "app/scene/gui/GuiRoot.h"
#include "gameplay/PauseGameScript.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"

namespace app::game {

void BuildPrivacyPolicy(ui::GuiRoot& gui);
Gui::SingleScreen& BuildMainMenuScreen(ui::GuiRoot& gui, Gameplay::PauseGameScript& reset);
Gui::SingleScreen& BuildGameplayScreen(ui::GuiRoot& gui, engine::GameObject& beam);
Gui::Popup& BuildPausePopup(ui::GuiRoot& gui);
/// `round`: the round's screen, whose pause button the card hides while it is open.
Gui::Popup& BuildTutorialPopup(ui::GuiRoot& gui, const Playfield& field, Gui::SingleScreen& round);
Gui::Popup& BuildYouLosePopup(ui::GuiRoot& gui);
/// The score picture (inactive); the GUI manager holds it as scoreSharer.
engine::GameObject& BuildScoreSharer(engine::Engine& engine);
/// MenuSpawner and PauseGameScript on the spawner's object; returns the reset.
Gameplay::PauseGameScript& BuildMenuLoop(engine::Engine& engine, const Playfield& field);

/// Shows the text of GUI event `eventName` on `label` (listening from start-up on,
/// also while its screen is closed); `format` turns the payload into the text.
void ShowGuiEvent(engine::UiText& label, std::string eventName,
                  std::function<std::string(const std::string&)> format = {});

}  // namespace app::game
