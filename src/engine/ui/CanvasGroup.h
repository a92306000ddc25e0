// An alpha group: alpha, interactable and blocks-pointer for its object and
// everything below it.
//
// - Alphas multiply down the tree (a group at 0.5 under one at 0.5 draws at 0.25).
// - interactable: standard controls below it react to the pointer only while every
//   enclosing enabled group is interactable.
// - blocksPointer: when cleared, the subtree is transparent to hit tests (pointer
//   events go to what lies below). Hit tests ignore alpha: an alpha-0 group that
//   blocks the pointer still receives hits.
// - A disabled group (component flag off) has no effect at all; a group on an
//   inactive object still counts for that object's subtree (the effective values
//   of an inactive element are what it will have once shown).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
    VANTLE_COMPONENT(CanvasGroup)
  public:
    float Alpha() const { return alpha_; }
    /// Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool value) { blocksPointer_ = value; }

    /// Product of the alphas of every enabled group at and above `object`.
    static float EffectiveAlpha(const GameObject& object);
    /// False when an enabled group at or above `object` is not interactable.
    static bool EffectiveInteractable(const GameObject& object);
    /// False when an enabled group at or above `object` does not block the pointer.
    static bool EffectiveBlocksPointer(const GameObject& object);

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksPointer_ = true;
};

}  // namespace engine
