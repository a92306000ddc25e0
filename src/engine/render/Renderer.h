// Base of every component a camera draws in the world (sprites, particles,
// trails).
//
// Order: each camera draws its renderers by ascending sorting order; equal
// orders keep the scene's hierarchy order (depth-first, children in order, so
// a later sibling draws on top). A camera draws only the renderers whose
// layer is in its culling mask. Only active and enabled renderers draw.
//
// A persistent renderer promises to look the same frame after frame (a stain
// that has landed): each camera draws it once into its persistent layer
// (PersistentLayer.h) and then shows the layer as one picture, so a thousand
// of them cost what one does. Moving it, changing its look (LookSignature),
// disabling or destroying it is allowed: the layer notices and is drawn anew,
// once. Persistent renderers of a camera draw at the place of the first of
// them in the order above.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class DrawContext;
struct CameraView;

class Renderer : public Component {
  public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// 0 to 31; see Camera::CullingMask.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }
    bool Persistent() const { return persistent_; }
    void SetPersistent(bool persistent) { persistent_ = persistent; }

    /// Changes whenever what Draw would draw changes (a persistent layer compares it each
    /// frame). This one covers the object's world pose and the sorting order; renderers
    /// with more to their look add it.
    virtual std::uint64_t LookSignature() const;

    /// Draws into `context` as seen through `view`. Called during the render phase only.
    virtual void Draw(DrawContext& context, const CameraView& view) = 0;

  private:
    int sortingOrder_ = 0;
    int layer_ = 0;
    bool persistent_ = false;
};

}  // namespace engine
