// Base of every component a camera draws in the world (sprites, particles,
// trails).
//
// Order: each camera draws its renderers by ascending sorting order; equal
// orders keep the scene's hierarchy order (depth-first, children in order, so
// a later sibling draws on top). A camera draws only the renderers whose
// layer is in its culling mask. Only active and enabled renderers draw.
#pragma once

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

    /// Draws into `context` as seen through `view`. Called during the render phase only.
    virtual void Draw(DrawContext& context, const CameraView& view) = 0;

  private:
    int sortingOrder_ = 0;
    int layer_ = 0;
};

}  // namespace engine
