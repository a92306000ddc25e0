// Lays out the active children of its object in a grid, left to right and top
// to bottom, each frame (children come and go when a screen rebuilds its
// grid), and makes its own rectangle as tall as the rows need, so a scroll view
// around it knows how far it may scroll. The grid hangs from the top of its
// rectangle and is centred across it; on a rectangle too narrow for the cells
// they shrink (spacing kept) so the columns still fit between the side margins.
// Units are the rectangle's layout units.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace app::ui {

class GridLayout : public engine::Component {
    VANTLE_COMPONENT(GridLayout)
  public:
    int columns = 4;
    /// The largest cell; cells are square at this width or less.
    engine::Vec2 cellSize{230, 230};
    engine::Vec2 spacing{24, 24};
    /// Room above the first row and below the last.
    float padding = 24;
    /// Room kept free at the left and right.
    float sideMargin = 24;

    /// The cell size the last arrangement used.
    engine::Vec2 CellUsed() const { return cellUsed_; }

    void OnActivated() override { Arrange(); }
    void OnFrame() override { Arrange(); }
    void Arrange();

  private:
    engine::Vec2 cellUsed_{};
};

}  // namespace app::ui
