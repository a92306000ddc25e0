// A UI root. The RectTransform on a canvas's object (or, without one, the top
// RectTransforms below it) is laid out against the canvas's space instead of a
// parent rectangle:
//
// - ScreenSpace (the default): the whole screen, in screen pixels divided by
//   the scale factor of the CanvasScaler on the canvas's object or between it
//   and the rectangle (1 without one). Its graphics draw in the renderer's UI
//   pass, over every camera, in hierarchy order, and receive pointer events.
// - WorldSpace: world units. Every RectTransform below a world-space canvas
//   sits with its pivot at its own object's world position and takes its
//   object's world scale (the transform is the truth, so a body or code that
//   moves the object moves the rectangle); anchors size a rectangle against its
//   parent rectangle, the anchored position is not used. Its graphics draw with
//   the sprites, by every camera whose culling mask has the canvas's layer,
//   after that camera's sprites, in hierarchy order. World-space UI receives no
//   pointer events.
//
// A disabled canvas counts as absent. The nearest canvas at or above an object
// decides its mode; UI objects under no canvas behave as screen space.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class Canvas final : public Component {
    VANTLE_COMPONENT(Canvas)
  public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    RenderMode Mode() const { return mode_; }
    void SetMode(RenderMode mode) { mode_ = mode; }
    bool IsWorldSpace() const { return mode_ == RenderMode::WorldSpace; }

    /// The layer (0 to 31) cameras test against their culling mask (world space only).
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    /// The nearest enabled canvas at or above `object`, or nullptr.
    static const Canvas* Of(const GameObject& object);
    /// True when the nearest canvas at or above `object` is world space.
    static bool InWorldSpace(const GameObject& object);

  private:
    RenderMode mode_ = RenderMode::ScreenSpace;
    int layer_ = 0;
};

}  // namespace engine
