/*
 * Drives a rig of scene objects from an animation state through an intermediate pose. A frame
 * advances the state, resets the skeleton to setup, lets the state write over it, then copies the
 * result to the bound objects. Bindings are kept by bone and slot index, so they belong to the
 * data set last.
 */
#include "engine/anim/SkeletonRig.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine::anim {

// The copy gets a fresh pose and state on the same data, while its bindings still refer to the
// source's objects until RemapReferences passes them through the map.
SkeletonRig::SkeletonRig(const SkeletonRig& other)
    : Component(other),
      useUnscaledTime(other.useUnscaledTime),
      timeScale(other.timeScale),
      data_(other.data_),
      skeleton_(other.data_),
      state_(other.data_),
      boneObjects_(other.boneObjects_),
      slotParts_(other.slotParts_) {}

void SkeletonRig::SetData(SkeletonDataPtr data) {
    data_ = std::move(data);
    skeleton_ = Skeleton(data_);
    state_ = AnimationState(data_);
    // This empties the bindings even when the same data is set again, so bind after SetData.
    boneObjects_.assign(data_ ? data_->bones.size() : 0, {});
    slotParts_.assign(data_ ? data_->slots.size() : 0, {});
}

bool SkeletonRig::BindBone(std::string_view bone, GameObject& object) {
    const int index = data_ ? data_->FindBone(bone) : -1;
    if (index < 0) return false;
    boneObjects_[static_cast<std::size_t>(index)] = &object;
    return true;
}

bool SkeletonRig::BindSlot(std::string_view slot, Component& coloredPart) {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    // A part that is not Colored is refused too, and the slot's earlier binding stays.
    if (index < 0 || !dynamic_cast<Colored*>(&coloredPart)) return false;
    slotParts_[static_cast<std::size_t>(index)] = &coloredPart;
    return true;
}

void SkeletonRig::OnFrame() {
    const TimeState& clock = GetEngine().Clock();
    state_.Update((useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime) * timeScale);
    ApplyState();
}

void SkeletonRig::ApplyState() {
    // From the setup pose each time: what the current animations do not key shows its setup.
    skeleton_.SetToSetupPose();
    state_.Apply(skeleton_);
    CopyPoseToRig();
}

void SkeletonRig::CopyPoseToRig() {
    const auto& bones = skeleton_.Bones();
    // GetSkeleton hands out a mutable pose, so its size is checked as well as the binding count.
    for (std::size_t i = 0; i < boneObjects_.size() && i < bones.size(); ++i) {
        GameObject* o = boneObjects_[i].Get();
        if (!o) continue;
        const BonePose& pose = bones[i];
        if (auto* rect = o->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(pose.position);
        else
            o->SetLocalPosition({pose.position.x, pose.position.y, o->LocalPosition().z});
        o->SetLocalRotation(pose.rotation);
        o->SetLocalScale({pose.scale.x, pose.scale.y, o->LocalScale().z});
    }
    const auto& alphas = skeleton_.SlotAlphas();
    for (std::size_t i = 0; i < slotParts_.size() && i < alphas.size(); ++i)
        if (auto* part = dynamic_cast<Colored*>(slotParts_[i].Get())) {
            // Only alpha is replaced; the part keeps its own red, green and blue.
            Color c = part->GetColor();
            c.a = alphas[i];
            part->SetColor(c);
        }
}

void SkeletonRig::RemapReferences(ReferenceRemapper& map) {
    for (auto& o : boneObjects_) map.Remap(o);
    for (auto& p : slotParts_) map.Remap(p);
}

}  // namespace engine::anim
