/*
 * Connects the popup's controls to SettingsManager. On entering, the stored values are sent out
 * through the events; afterwards each change is written to the settings first and then read back
 * for its label. Without a SettingsManager the handlers do nothing.
 */
#include "gui/settings/SettingsPopup.h"

#include <cmath>

#include "gui/settings/VantleSettingsPopup.h"
#include "services/settings/SettingsManager.h"

namespace Gui {

std::string SettingsPopup::VolumePercentText(float volume) {
    // Whole number, halves away from zero; thousands grouped with ",".
    long long value = std::llround(static_cast<double>(volume) * 100.0);
    // The sign is set aside so that grouping counts digits only.
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // Working from the right keeps the remaining positions valid: 12.5 gives "1250", i starts at 1
    // and the result is "1,250"; for "50" i starts at -1 and nothing is inserted.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return negative ? "-" + digits : digits;
}

std::string SettingsPopup::GetOnOffText(bool isOn) {
    return VantleSettingsPopup::GetOnOffText(isOn);
}

void SettingsPopup::AfterEnter() {
    Popup::AfterEnter();
    auto* settings = ZUM::Managers::SettingsManager::Instance();
    if (!settings) return;
    OnVolumeSliderSetup.Invoke(settings->MusicVolume());
    OnVolumeChanged.Invoke(VolumePercentText(settings->MusicVolume()));
    OnVibrationChanged.Invoke(GetOnOffText(settings->Vibrations()));
    OnNotificationChanged.Invoke(GetOnOffText(settings->Notifications()));
}

void SettingsPopup::OnVolumeValueChanged(float value) {
    auto* settings = ZUM::Managers::SettingsManager::Instance();
    if (!settings) return;
    settings->SetMusicVolume(value);
    // The label shows the volume the settings now hold, not the raw slider value.
    OnVolumeChanged.Invoke(VolumePercentText(settings->MusicVolume()));
}

void SettingsPopup::OnVibrationValueChanged() {
    if (auto* settings = ZUM::Managers::SettingsManager::Instance()) {
        // The control passes no state, so the new value is the opposite of the stored one.
        settings->SetVibrations(!settings->Vibrations());
        OnVibrationChanged.Invoke(GetOnOffText(settings->Vibrations()));
    }
}

void SettingsPopup::OnNotificationValueChanged() {
    if (auto* settings = ZUM::Managers::SettingsManager::Instance()) {
        settings->SetNotifications(!settings->Notifications());
        OnNotificationChanged.Invoke(GetOnOffText(settings->Notifications()));
    }
}

void SettingsPopup::Close() {
    Popup::Close(postCloseAction);
}

}  // namespace Gui
