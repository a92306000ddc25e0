/*
 * Tracks what a scene object plays as records that pair a clip with a mixer voice and a real start
 * time. One record is the channel's own sound and the rest are one-shots; volume, stop and pause
 * reach both through ForEachSound. IsPlaying compares elapsed time with clip length and does not
 * ask the mixer.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

AudioChannel::AudioChannel(const AudioChannel& other)
    : Component(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_) {}

AudioSystem& AudioChannel::Audio() const {
    return GetEngine().Service<AudioSystem>();
}

double AudioChannel::Now() const {
    return GetEngine().Clock().unscaledTime;
}

bool AudioChannel::Sounding(const Sound& s) const {
    if (s.loop) return true;
    const double now = paused_ ? pausedAt_ : Now();
    return now - s.startedAt < s.clip->Length();
}

template <class F>
void AudioChannel::ForEachSound(F&& f) {
    if (own_) f(*own_);
    for (Sound& s : shots_) f(s);
}

void AudioChannel::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    if (own_) {
        Audio().StopVoice(own_->voice);
        own_.reset();
    }
    clip_ = std::move(clip);
}

void AudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem& audio = Audio();
    ForEachSound([&](Sound& s) { audio.SetVoiceVolume(s.voice, volume_ * s.scale); });
}

void AudioChannel::Play() {
    // The pause covers the whole channel, so paused one-shots go on as well before the own sound
    // restarts.
    if (paused_) Resume();
    AudioSystem& audio = Audio();
    if (own_) audio.StopVoice(own_->voice);
    // Cleared before the clip check, so Play without a clip still ends the old sound.
    own_.reset();
    if (!clip_) return;
    own_ = Sound{clip_, audio.StartVoice(*clip_, loop_, volume_), Now(), loop_, 1.0f};
}

void AudioChannel::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || paused_) return;
    AudioSystem& audio = Audio();
    // Drop finished one-shots; keep those the mixer still plays (its clock may lag ours),
    // so Stop and Pause still reach them.
    std::erase_if(shots_, [&](const Sound& s) { return !Sounding(s) && !audio.Sounding(s.voice); });
    // A scale above 1 is kept: volume 0.25 with scale 2 plays at 0.5, and SetVolume later
    // multiplies by the same scale.
    volumeScale = std::max(0.0f, volumeScale);
    const AudioSystem::Voice voice = audio.StartVoice(*clip, false, volume_ * volumeScale);
    shots_.push_back(Sound{std::move(clip), voice, Now(), false, volumeScale});
}

void AudioChannel::Stop() {
    AudioSystem& audio = Audio();
    // The voices are stopped first, while the records still hold them and keep their clips alive.
    ForEachSound([&](Sound& s) { audio.StopVoice(s.voice); });
    own_.reset();
    shots_.clear();
    paused_ = false;
}

void AudioChannel::Pause() {
    if (paused_) return;
    AudioSystem& audio = Audio();
    ForEachSound([&](Sound& s) { audio.PauseVoice(s.voice); });
    paused_ = true;
    pausedAt_ = Now();
}

void AudioChannel::Resume() {
    if (!paused_) return;
    // Started at 10, paused at 12 and resumed at 17, a sound gets start time 15, so 2 s have still
    // elapsed.
    const double pausedFor = Now() - pausedAt_;
    AudioSystem& audio = Audio();
    ForEachSound([&](Sound& s) {
        s.startedAt += pausedFor;
        audio.ResumeVoice(s.voice);
    });
    paused_ = false;
}

bool AudioChannel::IsPlaying() const {
    if (paused_) return false;
    if (own_ && Sounding(*own_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [&](const Sound& s) { return Sounding(s); });
}

// Finished one-shots can still be listed, since they are pruned only when PlayOneShot runs.
std::vector<AudioSystem::Voice> AudioChannel::Voices() const {
    std::vector<AudioSystem::Voice> out;
    if (own_) out.push_back(own_->voice);
    for (const Sound& s : shots_) out.push_back(s.voice);
    return out;
}

}  // namespace engine
