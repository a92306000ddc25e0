// Skeleton: the current pose of one rig (each bone's local position, rotation
// and scale, each slot's alpha), starting in the data's setup pose. Animation
// states write it; the rig copies it onto its objects.
#pragma once

#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine::anim {

struct BonePose {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
};

class Skeleton {
  public:
    Skeleton() = default;
    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonDataPtr& Data() const { return data_; }
    std::vector<BonePose>& Bones() { return bones_; }
    const std::vector<BonePose>& Bones() const { return bones_; }
    std::vector<float>& SlotAlphas() { return slotAlphas_; }
    const std::vector<float>& SlotAlphas() const { return slotAlphas_; }

    void SetToSetupPose();

  private:
    SkeletonDataPtr data_;
    std::vector<BonePose> bones_;
    std::vector<float> slotAlphas_;
};

}  // namespace engine::anim
