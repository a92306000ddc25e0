/*
 * Loads the player's settings from the preferences store into fields and writes changes back
 * through PrefsWrapper. Prepare checks the stored type before each read, and the setters pass the
 * new and the current value to the wrapper and keep what it returns. Whether music is on is
 * derived from the volume, so Prepare and SetMusic both go through SetMusicVolume, which tells
 * subscribers when that state flips.
 */
#include "services/settings/SettingsManager.h"

#include <cmath>

#include "engine/platform/Haptics.h"
#include "engine/prefs/PrefsStore.h"
#include "services/PrefsWrapper.h"

namespace ZUM::Managers {

namespace {

constexpr float MUSIC_ON_TOLERANCE = 1e-6f;

/// Whether `key` may be read as `type`: absent, or stored with that type. Otherwise
/// warns that the default is used (and the typed read, which would log an error of
/// its own, is skipped).
bool Readable(std::string_view key, engine::PrefsStore::ValueType type,
              std::string_view defaultText) {
    const auto stored = PrefsWrapper::Store().TypeOf(key);
    // An absent key passes, because the typed read that follows is given the default itself.
    if (!stored || *stored == type) return true;
    engine::log::Warning(
        "Setting \"{}\" is stored as type {}, expected {}; the default ({}) is used", key,
        engine::PrefsStore::TypeName(*stored), engine::PrefsStore::TypeName(type), defaultText);
    return false;
}

bool ReadSwitch(std::string_view key) {
    if (!Readable(key, engine::PrefsStore::ValueType::Int, "on")) return true;
    return PrefsWrapper::GetBool(key, true);
}

}  // namespace

// The fields are copied one by one, so a new setting must be added here too or copies will start
// with its initial value.
SettingsManager::SettingsManager(const SettingsManager& other)
    : Manager<SettingsManager>(other),
      notifications(other.notifications),
      vibrations(other.vibrations),
      sounds(other.sounds),
      musicVolume(other.musicVolume) {}

void SettingsManager::Prepare() {
    notifications = ReadSwitch(NOTIFICATIONS_KEY);
    vibrations = ReadSwitch(VIBRATIONS_KEY);
    sounds = ReadSwitch(SOUNDS_KEY);
    const float volume = Readable(MUSIC_KEY, engine::PrefsStore::ValueType::Float, "1")
                             ? PrefsWrapper::GetFloat(MUSIC_KEY, 1.0f)
                             : 1.0f;
    // From the initial volume of 0, a stored 1 turns Music on, so OnMusicSwitched is already
    // invoked during preparation.
    SetMusicVolume(volume);
}

void SettingsManager::SetNotifications(bool value) {
    notifications = PrefsWrapper::SetBoolIfNeeded(NOTIFICATIONS_KEY, value, notifications, true);
}

void SettingsManager::SetVibrations(bool value) {
    vibrations = PrefsWrapper::SetBoolIfNeeded(VIBRATIONS_KEY, value, vibrations, true);
}

void SettingsManager::SetSounds(bool value) {
    sounds = PrefsWrapper::SetBoolIfNeeded(SOUNDS_KEY, value, sounds, true);
}

void SettingsManager::SetMusicVolume(float value) {
    // A volume is 0..1; NaN (never a valid stored value) counts as silence.
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // Must be read before musicVolume is overwritten. Going from 0.5 to 0.8 invokes nothing, while
    // 0.5 to 1 invokes the subscribers with true.
    const bool wasOn = Music();
    musicVolume = PrefsWrapper::SetFloatIfNeeded(MUSIC_KEY, value, musicVolume, true);
    const bool isOn = Music();
    if (isOn == wasOn) return;
    engine::CallSafely("SettingsManager.OnMusicSwitched", [&] { OnMusicSwitched.Invoke(isOn); });
}

bool SettingsManager::Music() const {
    return std::fabs(musicVolume - 1.0f) < MUSIC_ON_TOLERANCE;
}

void SettingsManager::SetMusic(bool value) {
    SetMusicVolume(value ? 1.0f : 0.0f);
}

bool Vibrate(std::chrono::milliseconds duration, float strength) {
    if (!SettingsManager::Prepared() || !SettingsManager::Instance()->Vibrations()) return false;
    return SettingsManager::Instance()->GetEngine().Service<engine::Haptics>().Rumble(strength,
                                                                                      duration);
}

}  // namespace ZUM::Managers
