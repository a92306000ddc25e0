// SkeletonRig: a skeletal animation shown by a rig of UI objects. Each bone is
// bound to an object (usually a rectangle with an image), each slot to a
// coloured part (an image); the rig's objects mirror the bone tree, so a bone's
// local pose becomes its object's local pose: position (the anchored position
// of a rectangle), rotation and scale; a slot's alpha becomes its part's alpha.
//
// Each frame the rig advances its animation state by the frame time (scaled,
// or real time with useUnscaledTime), poses its skeleton from the setup pose
// with the state's animations on top (what they do not key shows its setup)
// and copies the pose onto the objects. ApplyState() does the last two at once, without
// advancing. The rig does not own the bound objects; bindings to destroyed
// ones are skipped.
#pragma once

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Colored.h"
#include "engine/core/GameObject.h"

namespace engine::anim {

class SkeletonRig : public Component {
    VANTLE_COMPONENT(SkeletonRig)
  public:
    SkeletonRig() = default;
    SkeletonRig(const SkeletonRig& other);

    /// Sets the data (pose back to setup, tracks cleared) and sizes the bindings.
    void SetData(SkeletonDataPtr data);
    const SkeletonDataPtr& Data() const { return data_; }

    /// Binds a bone (by name) to the object that shows it; false when there is no such bone.
    bool BindBone(std::string_view bone, GameObject& object);
    /// Binds a slot (by name) to the component that draws it; false when there is none.
    bool BindSlot(std::string_view slot, Component& coloredPart);

    anim::AnimationState& State() { return state_; }
    anim::Skeleton& GetSkeleton() { return skeleton_; }

    bool useUnscaledTime = false;
    /// Speeds the animation up (or down); 0 stops it.
    float timeScale = 1;

    /// Applies the state to the skeleton and copies the pose onto the rig, without advancing.
    void ApplyState();

    void OnFrame() override;
    void RemapReferences(ReferenceRemapper& map) override;

  private:
    void CopyPoseToRig();

    SkeletonDataPtr data_;
    Skeleton skeleton_;
    anim::AnimationState state_;
    std::vector<Ref<GameObject>> boneObjects_;
    std::vector<Ref<Component>> slotParts_;
};

}  // namespace engine::anim
