// GuiSounds: how the GUI widgets and buttons play their sounds (the press and
// click of a button, the end of a progress count), by clip name.
//
// The GUI manager's sound player and the sound manager are wired in here: set
// the engine's GuiSounds::Player service's playClip. Until one is set, a sound
// is only logged at debug level, so widgets work (silently) in any scene.
// Clip names are the names of the sound ids ("guiButtonOnClick"); names that
// are no id are the player's to resolve.
#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Engine;
}

namespace Gui::GuiSounds {

inline constexpr std::string_view BUTTON_ON_CLICK = "guiButtonOnClick";
inline constexpr std::string_view BUTTON_ON_PRESSED = "guiButtonOnPressed";
inline constexpr std::string_view SHOW_PROGRESS_FINISH = "gui_showProgressFinishEffect";

/// Per engine (engine.Service<Player>()): what plays a GUI sound.
struct Player {
    std::function<void(std::string_view clipName)> playClip;
};

/// Plays `clipName` through the current engine's player (nothing without an engine).
void PlayClip(std::string_view clipName);
/// The click sound of buttons.
void PlayButtonOnClickAction();
/// The press sound of buttons.
void PlayButtonOnPressAction();

}  // namespace Gui::GuiSounds
