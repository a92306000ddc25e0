// ScaleToFit: shrinks its object uniformly so that its own rectangle (the
// design size) fits inside its parent's rectangle less a reserved margin,
// never growing it past its design size. It lets a screen laid out for the
// 1080 x 1920 reference keep everything on screen where the canvas shows less
// of the reference: on tall phones the canvas matches the height and loses
// width, on tablets it matches mostly the width and loses height.
//
// Set the object's pivot where it should stay put (the top centre for a body
// below a header). The scale follows the parent's size every frame, so a
// change of resolution or orientation needs nothing else.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace app::ui {

class ScaleToFit : public engine::Component {
    VANTLE_COMPONENT(ScaleToFit)
  public:
    /// Parent width and height not to use (a header above, margins at the sides).
    engine::Vec2 reserved{};

    /// The scale that fits now (1 when it fits as designed or when there is nothing to measure).
    float FittingScale() const;
    void OnActivated() override { Apply(); }
    void OnFrame() override { Apply(); }

  private:
    void Apply();
};

/// A body `name` pinned by its top centre `top` units below the full-screen `parent`'s top edge,
/// of `size`, shrinking as a whole (ScaleToFit) so that `margin` units stay free at each side
/// (x) and below it (y).
engine::GameObject& AddFittedBody(engine::GameObject& parent, std::string name, float top,
                                  engine::Vec2 size, engine::Vec2 margin);

/// A column "Column" (with a ScaleToFit, pinned by its top centre) under the full-screen
/// `parent`, from `top` to `bottom` units below its top edge (`bottom` includes the margin below)
/// and `width` wide, keeping 20 units at each side. Returns the column's "Layout" object, whose
/// positions count from the parent's top edge, so builders place the column's content by its
/// distance from the top as everywhere else.
engine::GameObject& AddFittedColumn(engine::GameObject& parent, float top, float bottom,
                                    float width = 960);

}  // namespace app::ui
