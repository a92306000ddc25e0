// VantleSettingsPopup: the game's settings popup with its four switches (music,
// sounds, vibrations, notifications). The switches live in SettingsManager,
// which stores every change at once; the popup holds no state of its own and
// sends each switch's label text ("{On}" / "{Off}", translation keys) to the
// list bound to that label.
//
// Turning music on or off starts or stops the background music at once: the
// sound manager follows SettingsManager's music switch. The sounds button makes
// no click sound of its own; turning sounds on plays the button-press sound as
// feedback instead.
//
// The Language row shows the language in use by its own name ("Deutsch") and
// switches to the next of the game's languages at each press, at once: every
// shown text is laid out again in it and the choice is kept (LocaleSwitch.h).
#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "gui/Popup.h"
#include "services/BoolGuiEventListener.h"
#include "services/StringGuiEventListener.h"

namespace Gui {

class ZumButton;

class VantleSettingsPopup : public Popup {
    VANTLE_COMPONENT(VantleSettingsPopup)
  public:
    static constexpr const char* ON_TEXT = "{On}";
    static constexpr const char* OFF_TEXT = "{Off}";
    static constexpr const char* PRIVACY_POPUP = "PrivacyPolicy";

    VantleSettingsPopup() = default;
    VantleSettingsPopup(const VantleSettingsPopup& other);
    void RemapReferences(engine::ReferenceRemapper& map) override;

    ::StringGuiEvent OnMusicChanged;
    ::BoolGuiEvent OnMusicChangedBool;
    ::StringGuiEvent OnSoundsChanged;
    ::StringGuiEvent OnVibrationChanged;
    ::StringGuiEvent OnNotificationChanged;
    /// Receives the language's own name (a shown text, not a key).
    ::StringGuiEvent OnLanguageChanged;
    engine::Ref<ZumButton> soundsZumButton;

    void BeforeEnter() override;
    void AfterEnter() override;

    static std::string GetOnOffText(bool isOn) { return isOn ? ON_TEXT : OFF_TEXT; }
    void OnMusicValueChanged();
    void OnSoundsValueChanged();
    void OnVibrationValueChanged();
    void OnNotificationValueChanged();
    void OnLanguageValueChanged();
    /// The game's language after `locale` in the settings' order (the first after the last).
    static std::string NextLocale(std::string_view locale);
    /// SoundManager.ToggleAmbientCurrentScreen(play), for bindings.
    void OnMusicStartStopPlaying(bool play);
    void OpenPrivacyPolicyPopup();

  private:
    void SendMusic();
    void SendAll();
};

}  // namespace Gui
