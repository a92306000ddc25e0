/*
 * Advances the animations on a set of tracks and writes their poses into a skeleton. SetAnimation
 * puts a fresh entry on a track, Update moves the entries' times and sends completion notices, and
 * Apply reads those times without changing them. Tracks are shared pointers, which lets Update
 * hold an entry that a handler replaces.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine::anim {

float TrackEntry::AnimationTime() const {
    const float duration = animation ? animation->duration : 0;
    if (duration <= 0) return 0;
    // With a duration of 2 and a track time of 5, a looping entry shows time 1 and a one-shot
    // entry stays at 2.
    if (loop) return std::fmod(trackTime, duration);
    return trackTime < duration ? trackTime : duration;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) return nullptr;
    const SkeletalAnimation* animation = data_ ? data_->FindAnimation(name) : nullptr;
    // An unknown name leaves the track playing what it had.
    if (!animation) {
        log::Error("Skeletal animation not found: \"{}\"", name);
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(track);
    // Tracks skipped by the growth stay null, so the walks over tracks_ must test for empty slots.
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    tracks_[index] = std::make_shared<TrackEntry>(TrackEntry{track, animation, loop, 0, 0});
    // The track owns the entry: the returned pointer must not be kept past the track's next
    // replacement or clearing.
    return tracks_[index].get();
}

TrackEntry* AnimationState::GetCurrent(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].get();
}

void AnimationState::ClearTrack(int track) {
    if (GetCurrent(track)) tracks_[static_cast<std::size_t>(track)].reset();
}

void AnimationState::Update(float deltaSeconds) {
    // Completed entries, kept alive for their notices even if a handler replaces them.
    std::vector<std::shared_ptr<TrackEntry>> completed;
    for (auto& entry : tracks_) {
        if (!entry || !entry->animation) continue;
        const float duration = entry->animation->duration;
        const float before = entry->trackTime;
        entry->trackTime += deltaSeconds;
        // An animation without length completes on its first update, and when looping on every
        // update; this also avoids dividing by zero below.
        if (duration <= 0) {
            if (entry->completions == 0 || entry->loop) completed.push_back(entry);
            continue;
        }
        if (entry->loop) {
            const auto loopsBefore = static_cast<long>(std::floor(before / duration));
            const auto loopsNow = static_cast<long>(std::floor(entry->trackTime / duration));
            // Going from 0.9 to 1.2 with a duration of 1 raises the loop count from 0 to 1. A step
            // across several ends still queues the entry once.
            if (loopsNow > loopsBefore) completed.push_back(entry);
        } else if (entry->completions == 0 && entry->trackTime >= duration) {
            completed.push_back(entry);
        }
    }
    // Counted before the first notice, so handlers see up-to-date counts on all completed entries.
    for (auto& entry : completed) entry->completions++;
    // Notices after every track has moved; a handler may replace an entry meanwhile, so
    // each notice checks its entry is still on its track.
    for (auto& entry : completed) {
        if (GetCurrent(entry->track) != entry.get()) continue;
        complete_.Invoke(*entry);
    }
}

// Keys are relative to the setup pose, except slot alphas, which are set directly. Values are
// assigned, not accumulated, so applying twice gives the same pose, and bones without a key keep
// what the skeleton already holds.
void AnimationState::Apply(Skeleton& skeleton) const {
    const SkeletonData* data = skeleton.Data().get();
    if (!data) return;
    auto& bones = skeleton.Bones();
    auto& alphas = skeleton.SlotAlphas();
    for (const auto& slot : tracks_) {
        const TrackEntry* entry = slot.get();
        if (!entry || !entry->animation) continue;
        const float time = entry->AnimationTime();
        for (const Timeline& timeline : entry->animation->timelines) {
            const Vec2 v = timeline.ValueAt(time);
            const auto target = static_cast<std::size_t>(timeline.target);
            if (timeline.kind == Timeline::Kind::SlotAlpha) {
                if (target < alphas.size()) alphas[target] = v.x;
                continue;
            }
            if (target >= bones.size() || target >= data->bones.size()) continue;
            const BoneData& setup = data->bones[target];
            BonePose& pose = bones[target];
            switch (timeline.kind) {
                case Timeline::Kind::Rotate:
                    // A setup rotation of 30 with a key of 15 gives 45, whatever a lower track
                    // wrote.
                    pose.rotation = setup.rotation + v.x;
                    break;
                case Timeline::Kind::Translate:
                    pose.position = setup.position + v;
                    break;
                case Timeline::Kind::Scale:
                    pose.scale = {setup.scale.x * v.x, setup.scale.y * v.y};
                    break;
                case Timeline::Kind::SlotAlpha:
                    break;
            }
        }
    }
}

}  // namespace engine::anim
