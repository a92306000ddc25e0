/*
 * Routes clip ids through two tables, clips to channels, and drives the channels' outputs. Effects
 * are one-shots scaled by audioClipVolumeMaster, which a muting clip holds at 0 until a routine
 * restores it. Ambient music instead uses the own voice of the ambientMusic channel, and changes
 * clip only when the wanted one is not already running. The settings may become ready after this
 * manager, so the entry points for effects and screen music retry the music switch subscription.
 */
#include "services/SoundManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/settings/SettingsManager.h"

namespace ZUM::Managers {

namespace {

// The game's settings as the sound manager reads them.
class SettingsManagerSource : public Sounds::SoundSettingsSource {
  public:
    // The other two getters go through Instance(), so callers ask Prepared() first.
    bool Prepared() const override { return SettingsManager::Prepared(); }
    bool Sounds() const override { return SettingsManager::Instance()->Sounds(); }
    float MusicVolume() const override { return SettingsManager::Instance()->MusicVolume(); }
};

}  // namespace

// The rows are copied but their outputs are shared pointers, so both managers drive the same
// channels. muteWindow_ and musicSwitch_ start empty because the routine and the callback, which
// captures this, belong to the original.
SoundManager::SoundManager(const SoundManager& other)
    : Manager<SoundManager>(other),
      audioSources(other.audioSources),
      audioClips(other.audioClips),
      audioClipVolumeMaster(other.audioClipVolumeMaster),
      settingsSource(other.settingsSource),
      currentScreenAmbient(other.currentScreenAmbient) {}

const Sounds::SoundSettingsSource& SoundManager::Settings() const {
    static const SettingsManagerSource settingsManager;
    return settingsSource ? *settingsSource : settingsManager;
}

void SoundManager::FollowMusicSwitch() {
    // Repeated calls are cheap and never subscribe twice. A custom settingsSource rules out the
    // subscription, since the switch belongs to the SettingsManager that it replaces.
    if (musicSwitch_.Connected() || settingsSource || !SettingsManager::Prepared()) return;
    musicSwitch_ = SettingsManager::Instance()->OnMusicSwitched.Add(
        [this](bool on) { ToggleAmbientCurrentScreen(on); });
}

using Sounds::AudioClipNames;
using Sounds::AudioSourceNames;

// With duplicate ids the earliest row wins. The pointer refers into the vector, so it must not be
// kept across a LoadTables call, which may reallocate it.
const AudioClipData* SoundManager::FindClip(AudioClipNames id) const {
    for (const auto& row : audioClips)
        if (row.id == id) return &row;
    return nullptr;
}

AudioSourceData* SoundManager::FindSource(AudioSourceNames id) {
    for (auto& row : audioSources)
        if (row.id == id) return &row;
    return nullptr;
}

AudioSourceData* SoundManager::SourceOrError(AudioSourceNames id) {
    AudioSourceData* source = FindSource(id);
    if (!source)
        engine::log::Error("SoundManager - missing audioSourceData with id: \"{0}\"",
                           Sounds::NameOf(id));
    return source;
}

void SoundManager::PlayClip(std::string_view name) {
    PlayClip(Sounds::ParseAudioClipName(name));
}

void SoundManager::PlayClip(AudioClipNames audioClip) {
    FollowMusicSwitch();
    // Before the settings are prepared there is no switch to consult, so the effect plays.
    if (SettingsPrepared() && !Settings().Sounds()) return;
    const AudioClipData* row = FindClip(audioClip);
    if (!row || !row->audioClip) return;
    AudioSourceData* source = SourceOrError(row->audioSource);
    if (!source || !source->audioSource) return;
    // The clip is started before the scale drops to 0, so a muting clip is not silenced by its own
    // window.
    source->audioSource->PlayOneShot(*row->audioClip, audioClipVolumeMaster);
    if (!row->muteOtherSounds) return;
    audioClipVolumeMaster = 0;
    // The earlier routine must end first, or it would restore the volume too soon: with muting
    // clips at 0 s and 0.15 s, the window has to last until 0.35 s, not 0.2 s.
    StopCoroutineSafe(muteWindow_);
    if (IsActiveAndEnabled())
        muteWindow_ = StartRoutine(RestoreVolumeAfter(MUTE_OTHER_SOUNDS_SECONDS));
    else
        audioClipVolumeMaster = 1;  // no routine can run here: never leave effects silenced
}

engine::Routine SoundManager::RestoreVolumeAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    audioClipVolumeMaster = 1;
}

void SoundManager::OnDeactivated() {
    // The window's routine ends with the component; it must not leave every effect silent.
    audioClipVolumeMaster = 1;
}

void SoundManager::Pause(AudioSourceData& source) {
    // A channel that is already paused does not count as playing, so pausing twice changes nothing
    // and one resume is enough.
    if (!source.audioSource || !source.audioSource->IsPlaying()) return;
    source.audioSource->Pause();
    source.Paused = true;
}

void SoundManager::Resume(AudioSourceData& source) {
    // A channel that was started again in the meantime is left as it is.
    if (!source.Paused || !source.audioSource || source.audioSource->IsPlaying()) return;
    source.audioSource->Resume();
    source.Paused = false;
}

void SoundManager::TryPauseAllAudioSources() {
    for (auto& source : audioSources) Pause(source);
}

void SoundManager::TryResumeAllAudioSources() {
    for (auto& source : audioSources) Resume(source);
}

void SoundManager::TryPauseAudioSource(AudioSourceNames audioSourceName) {
    if (AudioSourceData* source = SourceOrError(audioSourceName)) Pause(*source);
}

void SoundManager::TryResumeAudioSource(AudioSourceNames audioSourceName) {
    if (AudioSourceData* source = SourceOrError(audioSourceName)) Resume(*source);
}

void SoundManager::ToggleAmbientCurrentScreen(bool play) {
    FollowMusicSwitch();
    // Without a provider the default ScreenAmbient applies: music allowed, no clip of its own and
    // volume -1. A provider that returns nothing means there is no screen, and the music stops.
    std::optional<ScreenAmbient> screen = currentScreenAmbient
                                              ? currentScreenAmbient()
                                              : std::optional<ScreenAmbient>(ScreenAmbient{});
    if (!screen) {
        ToggleAmbient(false, nullptr, -1);
        return;
    }
    ToggleAmbient(play && screen->ambientAllowed, screen->ambientClip, screen->ambientVolume);
}

void SoundManager::ToggleAmbient(bool play, Sounds::SoundClipPtr ambientSound,
                                 float ambientVolume) {
    AudioSourceData* source = SourceOrError(AudioSourceNames::ambientMusic);
    if (!source || !source->audioSource) return;
    Sounds::SoundChannel& channel = *source->audioSource;
    // Music counts as on only at volume 1, with a small tolerance for rounding: 0.5 differs by 0.5
    // and stops the channel.
    const bool musicOff = SettingsPrepared() && std::fabs(Settings().MusicVolume() - 1.0f) > 1e-6f;
    if (!play || musicOff) {
        channel.Stop();
        return;
    }
    if (!ambientSound) {
        const AudioClipData* fallback = FindClip(AudioClipNames::ambientDefault);
        // With no default clip either, the channel is left in its present state, not stopped.
        if (!fallback || !fallback->audioClip) return;
        ambientSound = fallback->audioClip;
    }
    float volume = ambientVolume;
    if (ambientVolume == -1) {
        // The channel's volume is captured before SetVolume below can change it. If it is 0.6 at
        // the first -1 request, a later screen may set 0.3 and the next -1 request still returns
        // to 0.6.
        if (source->defaultAudioSourceVolume == -1)
            source->defaultAudioSourceVolume = channel.Volume();
        volume = source->defaultAudioSourceVolume;
        if (SettingsPrepared()) volume *= Settings().MusicVolume();
    }
    Sounds::SoundClipPtr current = channel.Clip();
    // Clips are compared by path, not by pointer, because LoadTables makes a separate SoundClip
    // for each row.
    const bool sameClip = current && *current == *ambientSound;
    // Returning before SetVolume also means that a running clip keeps its present volume.
    if (channel.IsPlaying() && sameClip) return;  // runs on seamlessly
    channel.SetVolume(volume);
    channel.SetClip(std::move(ambientSound));
    channel.SetLoop(true);
    channel.Play();
}

bool SoundManager::LoadTables(
    const nlohmann::json& table, std::string_view source,
    const std::function<std::shared_ptr<Sounds::SoundChannel>(AudioSourceNames)>& channelFor) {
    // The shape is checked before either table is touched, so a false result leaves both
    // unchanged. After that, bad rows are skipped one by one and good ones are appended to what is
    // already there.
    if (!table.is_object() || !table.contains("channels") || !table["channels"].is_array() ||
        !table.contains("clips") || !table["clips"].is_array()) {
        engine::log::Error("{0} - a sound table needs the arrays \"channels\" and \"clips\"",
                           source);
        return false;
    }
    for (const auto& name : table["channels"]) {
        auto id =
            name.is_string() ? Sounds::ParseAudioSourceName(name.get<std::string>()) : std::nullopt;
        if (!id || *id == AudioSourceNames::invalid) {
            engine::log::Error("{0} - channels: {1} is not a channel name", source, name.dump());
            continue;
        }
        // A null output is accepted: playing, pausing and ambient calls skip such a row. The -1
        // marks the default volume as not yet captured.
        audioSources.push_back({*id, channelFor ? channelFor(*id) : nullptr, -1, false});
    }
    for (const auto& row : table["clips"]) {
        auto text = [&](const char* key) -> std::optional<std::string> {
            // Testing for an object first lets a row of any JSON type end in the error below, not
            // in an exception from the lookup.
            if (!row.is_object() || !row.contains(key) || !row[key].is_string())
                return std::nullopt;
            return row[key].get<std::string>();
        };
        auto idName = text("id");
        auto sourceName = text("audioSource");
        auto clipPath = text("audioClip");
        AudioClipNames id = idName ? Sounds::ParseAudioClipName(*idName) : AudioClipNames::invalid;
        auto channel = sourceName ? Sounds::ParseAudioSourceName(*sourceName) : std::nullopt;
        // An unknown id also parses to invalid, so the text is compared to tell it from a row that
        // really says "invalid". The channel name must be known, but it need not be listed under
        // "channels"; playing such a clip logs the missing channel.
        if (!idName || (id == AudioClipNames::invalid && *idName != "invalid") || !channel ||
            !clipPath) {
            engine::log::Error(
                "{0} - clips: row {1} needs a clip \"id\", a channel \"audioSource\" and an "
                "\"audioClip\" path",
                source, row.dump());
            continue;
        }
        // A missing or non-boolean value means no muting, and the row is still kept.
        bool mute = row.contains("muteOtherSounds") && row["muteOtherSounds"].is_boolean() &&
                    row["muteOtherSounds"].get<bool>();
        audioClips.push_back(
            {id, *channel, std::make_shared<const Sounds::SoundClip>(Sounds::SoundClip{*clipPath}),
             mute});
    }
    return true;
}

}  // namespace ZUM::Managers
