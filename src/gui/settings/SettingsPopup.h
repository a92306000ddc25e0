// SettingsPopup: the framework's generic settings popup: a music volume slider
// (0..1, shown as a whole percentage) and the vibration and notification
// switches, all kept in SettingsManager. The popup holds no state of its own.
#pragma once

#include <functional>
#include <string>

#include "gui/Popup.h"
#include "services/FloatGuiEventListener.h"
#include "services/StringGuiEventListener.h"

namespace Gui {

class SettingsPopup : public Popup {
    VANTLE_COMPONENT(SettingsPopup)
  public:
    SettingsPopup() = default;
    SettingsPopup(const SettingsPopup& other) = default;

    /// The volume as a whole percentage ("50").
    ::StringGuiEvent OnVolumeChanged;
    /// The volume (0..1) for the slider, without it reporting back.
    ::FloatGuiEvent OnVolumeSliderSetup;
    ::StringGuiEvent OnVibrationChanged;
    ::StringGuiEvent OnNotificationChanged;
    std::function<void()> postCloseAction;

    void AfterEnter() override;
    void OnVolumeValueChanged(float value);
    void OnVibrationValueChanged();
    void OnNotificationValueChanged();
    static std::string GetOnOffText(bool isOn);
    /// Closes the popup, running postCloseAction afterwards.
    void Close() override;
    using Popup::Close;

    /// MusicVolume × 100 as a whole number with group separators.
    static std::string VolumePercentText(float volume);
};

}  // namespace Gui
