// Skeletal animation data: a tree of bones with their setup pose, slots (the
// drawn parts, each on a bone, with an alpha), and named animations made of
// keyframed timelines. Built by code (scene builders) or loaded by a tool;
// immutable while played and shared between the rigs that show it
// (shared_ptr<const SkeletonData>).
//
// Timelines key a bone's rotation (degrees, added to the setup rotation), its
// translation (pixels, added to the setup position), its scale (multiplying
// the setup scale), or a slot's alpha (replacing it). Values between keys are
// linear; before the first key the first value holds, after the last the last.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::anim {

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for the root
    Vec2 position{};  // setup pose, relative to the parent
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    float alpha = 1;  // setup alpha
};

struct Keyframe {
    float time = 0;  // seconds from the animation's start
    Vec2 value{};    // rotation and alpha use x only
};

struct Timeline {
    enum class Kind { Rotate, Translate, Scale, SlotAlpha };
    Kind kind = Kind::Rotate;
    int target = 0;              // bone index, or slot index for SlotAlpha
    std::vector<Keyframe> keys;  // by time

    /// The keyed value at `time`.
    Vec2 ValueAt(float time) const;
};

struct SkeletalAnimation {
    std::string name;
    float duration = 0;  // seconds
    std::vector<Timeline> timelines;
};

struct SkeletonData {
    std::vector<BoneData> bones;  // parents before their children
    std::vector<SlotData> slots;
    std::vector<SkeletalAnimation> animations;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkeletalAnimation* FindAnimation(std::string_view name) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine::anim
