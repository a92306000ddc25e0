/*
 * Connects the settings popup's buttons to SettingsManager and sends the resulting values to the
 * bound labels. Each switch handler flips the stored value, reads it back and invokes that
 * switch's event, so a label shows what the manager holds. SendAll does the same for all rows when
 * the popup has entered and after a language change. Without a SettingsManager the switches do
 * nothing and only the language name is sent.
 */
#include "gui/settings/VantleSettingsPopup.h"

#include <algorithm>

#include "content/L10n.h"
#include "engine/ui/Button.h"
#include "gui/GuiManager.h"
#include "gui/LocaleSwitch.h"
#include "gui/buttons/ZumButton.h"
#include "services/SoundManager.h"
#include "services/settings/SettingsManager.h"

namespace Gui {

// Lists each field by hand: one added to the class must be added here too, and to RemapReferences
// if it is a reference.
VantleSettingsPopup::VantleSettingsPopup(const VantleSettingsPopup& other)
    : Popup(other),
      OnMusicChanged(other.OnMusicChanged),
      OnMusicChangedBool(other.OnMusicChangedBool),
      OnSoundsChanged(other.OnSoundsChanged),
      OnVibrationChanged(other.OnVibrationChanged),
      OnNotificationChanged(other.OnNotificationChanged),
      OnLanguageChanged(other.OnLanguageChanged),
      soundsZumButton(other.soundsZumButton) {}

void VantleSettingsPopup::RemapReferences(engine::ReferenceRemapper& map) {
    Popup::RemapReferences(map);
    map.Remap(soundsZumButton);
}

// The base step runs first so that the click sound bound to plain buttons on entering can be
// removed afterwards.
void VantleSettingsPopup::BeforeEnter() {
    Popup::BeforeEnter();
    // The sounds switch is silent itself: turning sounds on plays its own feedback.
    if (ZumButton* button = soundsZumButton.Get()) {
        button->ClickSoundOnClickAction = [] {};
        button->ClickSoundOnPressAction = [] {};
        // The click sound every element gives its plain buttons as it enters, too.
        if (auto* plain = button->Object().GetComponent<engine::Button>())
            plain->OnClick().Remove(
                engine::Callback<>::Bind(*this, &GuiElement::PlayButtonOnClickAction));
    }
}

void VantleSettingsPopup::AfterEnter() {
    Popup::AfterEnter();
    SendAll();
}

// The language goes out before the settings check because it does not depend on SettingsManager.
void VantleSettingsPopup::SendAll() {
    OnLanguageChanged.Invoke(
        std::string(Language::L10n::LocaleName(Language::L10n::Instance().CurrentLocale())));
    auto* settings = ZUM::Managers::SettingsManager::Instance();
    if (!settings) return;
    SendMusic();
    OnSoundsChanged.Invoke(GetOnOffText(settings->Sounds()));
    OnVibrationChanged.Invoke(GetOnOffText(settings->Vibrations()));
    OnNotificationChanged.Invoke(GetOnOffText(settings->Notifications()));
}

// Sends the music state twice, as label text and as a plain bool for listeners that need the value
// itself.
void VantleSettingsPopup::SendMusic() {
    if (auto* settings = ZUM::Managers::SettingsManager::Instance()) {
        OnMusicChanged.Invoke(GetOnOffText(settings->Music()));
        OnMusicChangedBool.Invoke(settings->Music());
    }
}

void VantleSettingsPopup::OnMusicValueChanged() {
    if (auto* settings = ZUM::Managers::SettingsManager::Instance()) {
        settings->SetMusic(!settings->Music());  // the sound manager follows at once
        SendMusic();
    }
}

void VantleSettingsPopup::OnSoundsValueChanged() {
    auto* settings = ZUM::Managers::SettingsManager::Instance();
    if (!settings) return;
    settings->SetSounds(!settings->Sounds());
    OnSoundsChanged.Invoke(GetOnOffText(settings->Sounds()));
    // Checked after the flip, so going from off to on plays the press sound and going from on to
    // off stays silent.
    if (settings->Sounds())
        if (GuiManager* gui = GuiManager::Instance()) gui->PlayButtonOnPressAction();
}

void VantleSettingsPopup::OnVibrationValueChanged() {
    if (auto* settings = ZUM::Managers::SettingsManager::Instance()) {
        settings->SetVibrations(!settings->Vibrations());
        OnVibrationChanged.Invoke(GetOnOffText(settings->Vibrations()));
    }
}

void VantleSettingsPopup::OnNotificationValueChanged() {
    if (auto* settings = ZUM::Managers::SettingsManager::Instance()) {
        settings->SetNotifications(!settings->Notifications());
        OnNotificationChanged.Invoke(GetOnOffText(settings->Notifications()));
    }
}

// With locales A, B, C: A gives B, C wraps to A, and an unknown locale also gives A. The end test
// must stay before the increment, since an iterator at the end cannot be advanced. The list must
// not be empty.
std::string VantleSettingsPopup::NextLocale(std::string_view locale) {
    const auto& all = Language::L10n::DECLARED_LOCALES;
    auto at = std::find(all.begin(), all.end(), locale);
    if (at == all.end() || ++at == all.end()) return all.front();
    return *at;
}

void VantleSettingsPopup::OnLanguageValueChanged() {
    // The switch lays out the recorded texts again; the values this popup filled in are
    // its own to send again.
    SwitchLocale(NextLocale(Language::L10n::Instance().CurrentLocale()));
    // Has to follow the switch, because SendAll reads the current locale and would otherwise send
    // the previous language's name.
    SendAll();
}

// Passes play straight to the sound manager and leaves the stored music setting unchanged.
void VantleSettingsPopup::OnMusicStartStopPlaying(bool play) {
    if (auto* sound = ZUM::Managers::SoundManager::Instance())
        sound->ToggleAmbientCurrentScreen(play);
}

void VantleSettingsPopup::OpenPrivacyPolicyPopup() {
    if (GuiManager* gui = GuiManager::Instance()) gui->OpenPopup(PRIVACY_POPUP);
}

}  // namespace Gui
