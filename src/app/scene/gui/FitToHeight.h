// FitToHeight: shrinks a column of UI that was laid out for a tall phone screen
// so it still fits a shorter one (tablets get about 1 500 layout units of
// height instead of 1 920).
//
// Put it on the column's object: a rectangle pinned at the top of its parent,
// `topOffset` units down, with its pivot on its top edge. Whenever the parent's
// height leaves less than `contentHeight` units below that point, the column
// scales down uniformly (about its top edge, so it keeps its place under the
// header) until it fits; otherwise it stays at full size. It follows the
// screen from the moment it is activated and then every frame, so a changed
// resolution is picked up at once.
//
// AddFittedColumn builds such a column under a full-screen parent and returns
// an object inside it whose rectangle starts at the parent's top edge again,
// so builders place things by their distance from the top as everywhere else.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace app::ui {

class FitToHeight : public engine::Component {
    VANTLE_COMPONENT(FitToHeight)
  public:
    /// Units from the parent's top edge to the column's top edge.
    float topOffset = 0;
    /// The column's height at full size (including its margin at the bottom).
    float contentHeight = 1;

    /// The scale that fits the column into the parent as it is now.
    float FittingScale() const;

    void OnActivated() override { Fit(); }
    void OnFrame() override { Fit(); }

  private:
    void Fit();
};

/// A column "Column" (with a FitToHeight) under the full-screen `parent`, from `top` units
/// below its top edge down to `bottom` units below it; returns the column's "Layout" object,
/// whose positions count from the parent's top edge (content goes between `top` and `bottom`).
engine::GameObject& AddFittedColumn(engine::GameObject& parent, float top, float bottom);

}  // namespace app::ui
