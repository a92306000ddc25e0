// The fill rule shared by StatusSlider and StatusSliderLite: a bar rectangle
// filled to fraction v (0 empty, 1 full) of width W is drawn by its corner
// offsets from its anchors: not flipped, left 0 and right (v − 1)·W; flipped
// (filling from the right), left (1 − v)·W and right 0; vertical offsets 0.
#pragma once

namespace engine {
class RectTransform;
}

namespace Gui::SliderSize {

void Apply(engine::RectTransform& bar, float fill, float width, bool flipedAxis);
/// The width of the bar's parent rectangle (the screen's width for a top rectangle).
float ParentWidth(const engine::RectTransform& bar);

}  // namespace Gui::SliderSize
