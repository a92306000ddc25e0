/*
 * Keeps one coroutine at a time that moves the bar's corner offsets from the last requested fill
 * to the new one. The width must be measured before any fill is drawn, which the first frame or an
 * earlier reset does. Resize and reset both stop the running coroutine before they touch the bar,
 * so two changes never write it together.
 */
#include "gui/widgets/StatusSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "gui/widgets/SliderSize.h"

namespace Gui {

StatusSlider::StatusSlider(const StatusSlider& other)
    : ZUM::Managers::BehaviourWrapper(other),
      rectTransform(other.rectTransform),
      flipedAxis(other.flipedAxis),
      sliderUpdateTime(other.sliderUpdateTime),
      resetToZero(other.resetToZero) {}

void StatusSlider::OnBeforeFirstFrame() {
    if (!rectTransform) rectTransform = Object().GetComponent<engine::RectTransform>();
    // Zero means not measured yet. A SliderReset that already obtained a width is not repeated
    // here.
    if (maxWidth == 0) {
        MeasureWidth();
        SliderReset();
    }
}

void StatusSlider::MeasureWidth() {
    if (engine::RectTransform* bar = rectTransform.Get()) maxWidth = SliderSize::ParentWidth(*bar);
}

void StatusSlider::SetSize(float fill) {
    if (engine::RectTransform* bar = rectTransform.Get())
        SliderSize::Apply(*bar, fill, maxWidth, flipedAxis);
}

void StatusSlider::SliderResize(float value) {
    StopCoroutineSafe(sliderCoroutine);
    if (IsActiveAndEnabled())
        sliderCoroutine = StartRoutine(Change(lastValue, value));
    else
        SetSize(value);  // nothing can animate on an inactive bar: show the new fill
    // Holds the target at once, so a call during a change starts from that target, not from the
    // fill on screen.
    lastValue = value;
}

void StatusSlider::SliderReset() {
    if (!rectTransform) rectTransform = Object().GetComponent<engine::RectTransform>();
    if (maxWidth == 0) MeasureWidth();
    StopCoroutineSafe(sliderCoroutine);
    lastValue = resetToZero ? 0.0f : 1.0f;
    SetSize(lastValue);
}

engine::Routine StatusSlider::Change(float from, float to) {
    if (std::abs(to - from) < 1e-6f) co_return;
    if (sliderUpdateTime > 0) {
        const engine::TimeState& clock = GetEngine().Clock();
        const double start = clock.time;
        double now = start;
        while (now < start + sliderUpdateTime) {
            now = clock.time;
            // Clamped: the last reading may be past the end; the exact end follows below.
            const float t = std::min(1.0f, static_cast<float>((now - start) / sliderUpdateTime));
            SetSize(from + (to - from) * t);
            co_await engine::NextFrame{};
        }
    }
    // Lands on the exact target, and is the only step when sliderUpdateTime is not positive.
    SetSize(to);
}

}  // namespace Gui
