// Entering and leaving animations of scene-built GUI elements, authored as
// keyframe animations (Gui::UiAnimations) and handed to the element through
// its two appearance wrappers (Gui::ZumUiAnimationsWrapper):
//
//   "EnterOnPrepare"  instant: hidden (alpha 0) at the start scale
//   "EnterOnTrigger"  to alpha 1 and scale 1 over `enter` seconds
//   "ExitOnPrepare"   instant: fully shown (a close during the entrance starts from there)
//   "ExitOnTrigger"   to alpha 0 and the end scale over `exit` seconds
//
// The animations play on a full-screen child "Content" with its own alpha
// group, which holds everything the element shows: the element's own group is
// the one it switches on and off itself (MakeVisible raises it to 1 before the
// entrance starts), so fading it as well would be undone at once. Everything
// runs in real time, so a paused game still opens and closes its menus.
#pragma once

#include "gui/GuiElement.h"
#include "gui/animations/AnimFunc.h"

namespace app::ui {

struct AppearanceStyle {
    float enter = 0.25f;  // seconds
    float exit = 0.2f;
    float enterFromScale = 1.0f;  // the scale the entrance starts from
    float exitToScale = 1.0f;     // the scale the exit ends at
    Gui::AnimFunc enterCurve = Gui::AnimFunc::smoothStep;
    /// Lets the next screen start entering this long before the exit ends (0: no overlap).
    float overlap = 0;
};

/// Screens: a short zoom-in fade, overlapping the previous screen's zoom-out fade.
inline constexpr AppearanceStyle SCREEN_APPEARANCE{
    0.28f, 0.2f, 1.05f, 0.96f, Gui::AnimFunc::smoothStep, 0.1f};
/// Popups and dialogs: they pop up with a little spring and shrink away.
inline constexpr AppearanceStyle POPUP_APPEARANCE{
    0.36f, 0.16f, 0.82f, 0.9f, Gui::AnimFunc::springXY, 0};

/// Gives `element` its entering and leaving animations (see the file comment) and returns
/// the "Content" object they play on: the builder puts what the element shows below it.
engine::GameObject& AddAppearance(Gui::GuiElement& element, const AppearanceStyle& style);

}  // namespace app::ui
