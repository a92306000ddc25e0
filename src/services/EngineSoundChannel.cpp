/*
 * Forwards sound calls to an engine audio channel, loading clips by path on the way. ClipFile
 * resolves a path to an existing file, Load passes it to the engine's clip cache, and PlayOneShot
 * and SetClip hand the loaded clip to the channel. The SoundClip given to SetClip is also kept
 * here, because Clip() answers from that copy of the pointer and not from the engine.
 */
#include "services/EngineSoundChannel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace ZUM::Sounds {

EngineSoundChannel::EngineSoundChannel(engine::AudioChannel& channel,
                                       std::filesystem::path assetFolder)
    : channel_(channel), assetFolder_(std::move(assetFolder)) {}

std::filesystem::path EngineSoundChannel::ClipFile(const std::filesystem::path& assetFolder,
                                                   const std::string& path) {
    const std::filesystem::path relative(path);
    if (relative.is_absolute()) return {};
    // Whole path components are compared: "../x" gives the empty path, while "a..b" passes.
    for (const auto& part : relative)
        if (part == "..") return {};
    std::error_code ec;
    // The error_code overload reports a failed file query as false instead of throwing.
    if (relative.has_extension() && std::filesystem::is_regular_file(assetFolder / relative, ec))
        return assetFolder / relative;
    // The suffix is appended, not substituted, so "hit.v2" is also tried as "hit.v2.wav". When
    // both formats exist, .wav wins.
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = assetFolder / (path + extension);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<const engine::AudioClip> EngineSoundChannel::Load(const SoundClip& clip) const {
    engine::AudioChannel* channel = channel_.Get();
    if (!channel) return nullptr;
    std::filesystem::path file = ClipFile(assetFolder_, clip.path);
    // A missing file still goes to the clip cache, which reports it once and gives none.
    if (file.empty()) file = assetFolder_ / clip.path;
    return channel->GetEngine().Service<engine::AudioSystem>().LoadClip(file.string());
}

bool EngineSoundChannel::IsPlaying() const {
    return channel_ && channel_->IsPlaying();
}
void EngineSoundChannel::Pause() {
    if (channel_) channel_->Pause();
}
void EngineSoundChannel::Resume() {
    if (channel_) channel_->Resume();
}
void EngineSoundChannel::Stop() {
    if (channel_) channel_->Stop();
}

void EngineSoundChannel::PlayOneShot(const SoundClip& clip, float volumeScale) {
    if (!channel_) return;
    // A clip that fails to load is skipped, leaving the channel untouched.
    if (auto loaded = Load(clip)) channel_->PlayOneShot(std::move(loaded), volumeScale);
}

void EngineSoundChannel::Play() {
    if (channel_) channel_->Play();
}

void EngineSoundChannel::SetClip(SoundClipPtr clip) {
    // Stored before the channel is checked, so Clip() returns the requested clip even when the
    // channel is gone or the load gave null.
    clip_ = std::move(clip);
    if (channel_) channel_->SetClip(clip_ ? Load(*clip_) : nullptr);
}

float EngineSoundChannel::Volume() const {
    return channel_ ? channel_->Volume() : 0.0f;
}
void EngineSoundChannel::SetVolume(float volume) {
    if (channel_) channel_->SetVolume(volume);
}
void EngineSoundChannel::SetLoop(bool loop) {
    if (channel_) channel_->SetLoop(loop);
}

}  // namespace ZUM::Sounds
