// Makes its rectangle as tall as the text on its own object, laid out at the
// rectangle's current width (word wrap on), plus `padding` below: the content
// of a vertical scroll view that holds one long text (ScrollBounds then lets it
// scroll exactly as far as the text goes). It follows the text every frame, so
// a text set when its popup opens takes its height at once. The rectangle
// should hang from its top (pivot y 1) so it grows downwards.
#pragma once

#include "engine/core/Component.h"

namespace app::ui {

class FitHeightToText : public engine::Component {
    VANTLE_COMPONENT(FitHeightToText)
  public:
    /// Layout units added below the text.
    float padding = 0;

    void OnActivated() override { Fit(); }
    void OnFrame() override { Fit(); }
    void Fit();
};

}  // namespace app::ui
