/*
 * Fills the pose from the shared data in its bone and slot order, so indices match; without data
 * the pose is empty.
 */
#include "engine/anim/Skeleton.h"

namespace engine::anim {

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
    SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
    bones_.clear();
    slotAlphas_.clear();
    if (!data_) return;
    for (const BoneData& b : data_->bones) bones_.push_back({b.position, b.rotation, b.scale});
    for (const SlotData& s : data_->slots) slotAlphas_.push_back(s.alpha);
}

}  // namespace engine::anim
