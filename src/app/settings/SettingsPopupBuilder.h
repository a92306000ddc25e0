// Builds the settings popups with the UI kit. The game's "Popup.Settings": a white
// card titled "{Settings}", one row per switch (music, sounds, vibrations,
// notifications) whose pill button shows "{On}" / "{Off}" (translated) and flips
// the switch in SettingsManager, a privacy policy button and a round close button.
// Both popups pop in and shrink away (their card sits under the animated
// "Content"). Only objects and components are made; nothing runs before the
// scene loads.
#pragma once

#include "engine/core/GameObject.h"
#include "gui/settings/SettingsPopup.h"
#include "gui/settings/VantleSettingsPopup.h"

namespace app::settings {

/// The popup under `popupsContainer` (the GUI manager's popups container). Row buttons are
/// "Button.Music", "Button.Sounds", "Button.Vibrations", "Button.Notifications", their labels
/// "UiText.<Row>Value"; "Button.Privacy" and "Button.Close".
Gui::VantleSettingsPopup& BuildVantleSettingsPopup(engine::GameObject& popupsContainer);

/// The framework's generic popup "Popup.GenericSettings": "Slider.Volume" (0..1, bound to the
/// music volume both ways) with its percentage on "UiText.VolumeValue", the vibration and
/// notification rows as above, and "Button.Close".
Gui::SettingsPopup& BuildSettingsPopup(engine::GameObject& popupsContainer);

}  // namespace app::settings
