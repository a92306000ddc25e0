// SoundManager: plays the short sound effects and the looping background music.
//
// Callers name a sound by clip id (or by the id's name); the manager takes the
// first clip-table row with that id, the first channel row its clip is routed
// to, and plays the clip there once, at audioClipVolumeMaster. A row with
// muteOtherSounds silences every effect started in the 0.2 s (scaled time)
// after it; a second such clip inside the window starts the window again.
//
// Gating goes through a SoundSettingsSource, by default the SettingsManager:
// once it is prepared, the sounds switch gates effects and a music volume other
// than 1 stops the music; before it exists, effects play. Once the settings
// manager is prepared the manager also follows its music switch (on: the
// current screen's music starts; off: the music stops).
//
// Pause and resume only touch what this manager paused: a channel that was not
// playing at the pause, or that something else paused, is left alone.
// Background music for the current screen comes from currentScreenAmbient
// (the GUI manager provides it); without a provider the default clip plays.
//
// Scene-placed (Manager<SoundManager>): the tables are editor data, filled by
// the scene builder (LoadTables reads them from the sound-table JSON).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Manager.h"
#include "engine/core/CallbackList.h"
#include "services/AudioClipNames.h"
#include "services/SoundChannel.h"
#include "services/SoundSettingsSource.h"

namespace ZUM::Managers {

/// One row of the clip table.
struct AudioClipData {
    Sounds::AudioClipNames id = Sounds::AudioClipNames::invalid;
    Sounds::AudioSourceNames audioSource = Sounds::AudioSourceNames::invalid;
    Sounds::SoundClipPtr audioClip;
    bool muteOtherSounds = false;
};

/// One channel.
struct AudioSourceData {
    Sounds::AudioSourceNames id = Sounds::AudioSourceNames::invalid;
    std::shared_ptr<Sounds::SoundChannel> audioSource;
    /// The channel's own volume, captured the first time ambient music needs it; -1 until then.
    float defaultAudioSourceVolume = -1;
    /// This manager paused the channel and may resume it.
    bool Paused = false;
};

/// What the current screen asks of the background music.
struct ScreenAmbient {
    bool ambientAllowed = true;
    Sounds::SoundClipPtr ambientClip;  // none: the ambientDefault row's clip
    float ambientVolume = -1;          // -1: the channel's default volume
};

class SoundManager : public Manager<SoundManager> {
    VANTLE_COMPONENT(SoundManager)
  public:
    static constexpr float MUTE_OTHER_SOUNDS_SECONDS = 0.2f;

    std::vector<AudioSourceData> audioSources;
    std::vector<AudioClipData> audioClips;
    /// Volume scale of every effect played; 0 inside a muteOtherSounds window.
    float audioClipVolumeMaster = 1;

    SoundManager() = default;
    /// Copies the tables and the settings source; the copy follows the music switch anew.
    SoundManager(const SoundManager& other);

    /// The settings that gate sound (none: the SettingsManager).
    std::shared_ptr<const Sounds::SoundSettingsSource> settingsSource;
    /// The current screen's ambient wishes; nothing when there is no screen.
    std::function<std::optional<ScreenAmbient>()> currentScreenAmbient;

    void PlayClip(std::string_view name);
    void PlayClip(Sounds::AudioClipNames audioClip);

    void TryPauseAllAudioSources();
    void TryResumeAllAudioSources();
    void TryPauseAudioSource(Sounds::AudioSourceNames audioSourceName);
    void TryResumeAudioSource(Sounds::AudioSourceNames audioSourceName);
    void TryPauseAmbient() { TryPauseAudioSource(Sounds::AudioSourceNames::ambientMusic); }
    void TryResumeAmbient() { TryResumeAudioSource(Sounds::AudioSourceNames::ambientMusic); }

    void ToggleAmbientCurrentScreen(bool play);
    void ToggleAmbient(bool play, Sounds::SoundClipPtr ambientSound, float ambientVolume);

    /// Fills the clip table and the channels from sound-table JSON (see
    /// assets/Sounds/SoundTable.json):
    /// {"channels": ["guiFeedback", ...], "clips": [{"id", "audioSource", "audioClip",
    /// "muteOtherSounds"}]}. `channelFor` gives the output of each channel name. Rows with
    /// unknown names are skipped with an error naming `source` and the row. False when the
    /// JSON does not have that shape.
    bool LoadTables(
        const nlohmann::json& table, std::string_view source,
        const std::function<std::shared_ptr<Sounds::SoundChannel>(Sounds::AudioSourceNames)>&
            channelFor);

    const AudioClipData* FindClip(Sounds::AudioClipNames id) const;
    AudioSourceData* FindSource(Sounds::AudioSourceNames id);

    void OnDeactivated() override;

  protected:
    void Prepare() override { FollowMusicSwitch(); }

  private:
    const Sounds::SoundSettingsSource& Settings() const;
    bool SettingsPrepared() const { return Settings().Prepared(); }
    /// Subscribes to the settings manager's music switch once it is prepared.
    void FollowMusicSwitch();
    AudioSourceData* SourceOrError(Sounds::AudioSourceNames id);
    static void Pause(AudioSourceData& source);
    static void Resume(AudioSourceData& source);
    engine::Routine RestoreVolumeAfter(float seconds);

    engine::RoutineHandle muteWindow_;
    engine::ScopedConnection musicSwitch_;
};

}  // namespace ZUM::Managers
