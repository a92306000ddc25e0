// SettingsManager: the player's four switches (music, sounds, vibrations,
// notifications), stored in the preferences store through PrefsWrapper.
//
// Keys: "music" (float, default 1: the music volume; the game uses 1 for on and
// 0 for off), "sounds", "vibrations", "notifications" (int, default 1; a
// switch is on only when the stored integer is 1).
//
// Prepare reads the switches once; then every change is written and the store
// saved at once, so the settings survive a restart. Setting a switch to the
// value it already has writes nothing. Because preparation goes through the
// MusicVolume setter from 0, it writes "music" back whenever the stored (or
// default) volume is not 0. A stored value of the wrong type gives the
// default, with a warning naming the key.
//
// Music switching: OnMusicSwitched is called at once whenever Music turns on or
// off, so the sound manager can start or stop the ambient music without
// waiting for the next screen (hold the connection in a ScopedConnection).
// Lifetime: a Manager (core/Manager.h), added by MainManager at start-up.
#pragma once

#include <chrono>
#include <string_view>

#include "core/Manager.h"
#include "engine/core/CallbackList.h"

namespace ZUM::Managers {

class SettingsManager : public Manager<SettingsManager> {
    VANTLE_COMPONENT(SettingsManager)
  public:
    static constexpr std::string_view MUSIC_KEY = "music";
    static constexpr std::string_view SOUNDS_KEY = "sounds";
    static constexpr std::string_view VIBRATIONS_KEY = "vibrations";
    static constexpr std::string_view NOTIFICATIONS_KEY = "notifications";

    SettingsManager() = default;
    /// A copy has the switch values but no music subscribers.
    SettingsManager(const SettingsManager& other);

    bool Notifications() const { return notifications; }
    void SetNotifications(bool value);
    bool Vibrations() const { return vibrations; }
    void SetVibrations(bool value);
    bool Sounds() const { return sounds; }
    void SetSounds(bool value);
    /// 0..1; values outside are clamped.
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);
    /// MusicVolume within 1e-6 of 1.
    bool Music() const;
    /// MusicVolume := 1 for on, 0 for off.
    void SetMusic(bool value);

    /// Called with the new state whenever Music turns on or off.
    engine::CallbackList<bool> OnMusicSwitched;

  protected:
    void Prepare() override;

  private:
    bool notifications = false;
    bool vibrations = false;
    bool sounds = false;
    float musicVolume = 0;
};

/// Vibrates the device when the vibrations switch is on (and the settings
/// manager exists); otherwise, or without a vibrator, does nothing. True when
/// something vibrated.
bool Vibrate(std::chrono::milliseconds duration = std::chrono::milliseconds(50),
             float strength = 0.75f);

}  // namespace ZUM::Managers
