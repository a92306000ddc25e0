// AnimationState: plays named animations of a skeleton on numbered tracks.
//
// SetAnimation(track, name, loop) replaces what the track plays and starts the
// new entry from its beginning. Update(dt) advances every track; Apply writes
// the tracks' poses into a skeleton, lower tracks first (a higher track's keys
// win). An entry "completes" each time its time passes the end of its
// animation: once for a one-shot entry (which then holds its last pose), at
// every loop for a looping one. Completion notices go out at the end of
// Update, after all tracks have moved, so a handler may set new animations
// (they start at time 0 and are first advanced by the next Update).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/CallbackList.h"

namespace engine::anim {

struct TrackEntry {
    int track = 0;
    const SkeletalAnimation* animation = nullptr;
    bool loop = false;
    float trackTime = 0;  // seconds since the entry started
    int completions = 0;

    /// The time within the animation that Apply shows.
    float AnimationTime() const;
};

class AnimationState {
  public:
    AnimationState() = default;
    explicit AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}

    /// Plays `name` on `track` from its start; nullptr (with an error) when the data has none.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    /// What `track` plays, or nullptr.
    TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);

    void Update(float deltaSeconds);
    void Apply(Skeleton& skeleton) const;

    /// Runs with each entry that completes (see the header). Subscribe with Add; the returned
    /// Connection (or a ScopedConnection holding it) unsubscribes.
    CallbackList<TrackEntry&>& Complete() { return complete_; }

  private:
    SkeletonDataPtr data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;  // index = track number
    CallbackList<TrackEntry&> complete_;
};

}  // namespace engine::anim
