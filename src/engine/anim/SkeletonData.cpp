/*
 * Samples keyframed timelines and looks up bones, slots and animations by linear scan, the first
 * match winning.
 */
#include "engine/anim/SkeletonData.h"

namespace engine::anim {

Vec2 Timeline::ValueAt(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& b = keys[i];
        // The first key not skipped ends the segment: keys of 10 at 0 s and 20 at 2 s give 12.5 at
        // 0.5 s. Of two keys at one time, that exact time yields the first and later times start
        // from the second.
        if (time > b.time) continue;
        const Keyframe& a = keys[i - 1];
        const float span = b.time - a.time;
        const float t = span > 0 ? (time - a.time) / span : 1;
        return a.value + (b.value - a.value) * t;
    }
    return keys.back().value;
}

int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

const SkeletalAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine::anim
