// GuiSounds: how the GUI widgets and buttons play their sounds (the press and
// click of a button, the end of a progress count), by clip name.
//
// By default a sound goes to the scene's SoundManager (when there is one; else
// it is only logged at debug level, so widgets work silently in any scene).
// Setting the engine's GuiSounds::Player service's playClip replaces that (the
// GUI manager's sound player, or a test's recorder). Clip names are the names
// of the sound ids ("guiButtonOnClick"); a name that is no id plays nothing.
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
