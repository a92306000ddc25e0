/*
 * Counts a shown number towards a target and pulses the scale of listed objects. The starting
 * point is parsed back from the text on screen, and StartAnimation or Animate then sets the start,
 * target and difference that CountRoutine interpolates between. The pulse is a separate coroutine
 * working from scales recorded in OnCreated, which must therefore run before any animation. Timing
 * uses the unscaled clock, so changes to the time scale don't affect it.
 */
#include "gui/widgets/CounterDisplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gui/seams/GuiSounds.h"
#include "utils/MathUtils.h"

namespace Gui {

namespace {

// A number as texts show it: optional sign, digits with "," group separators, one ".".
bool ParseShownNumber(std::string text, float& out) {
    // from_chars knows no group separators, so "1,234" has to become "1234" first.
    std::erase(text, ',');
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return false;
    text = text.substr(first, last - first + 1);
    // from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12 coins" stops at the space and fails, leaving out
    // untouched.
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

}  // namespace

// Copies the configuration and target only. The text label, recorded scales and running coroutines
// belong to one instance; OnCreated finds the label and scales anew for the copy.
CounterDisplay::CounterDisplay(const CounterDisplay& other)
    : ZUM::Managers::BehaviourWrapper(other),
      valueObject(other.valueObject),
      scaledObjects(other.scaledObjects),
      valueChangeEnabled(other.valueChangeEnabled),
      valueEaseFunction(other.valueEaseFunction),
      valueAnimationTime(other.valueAnimationTime),
      valueAnimationStartOffset(other.valueAnimationStartOffset),
      valueAnimationMinTick(other.valueAnimationMinTick),
      roundToInt(other.roundToInt),
      scaleChangeEnabled(other.scaleChangeEnabled),
      scaledEaseFunction(other.scaledEaseFunction),
      scaledAnimationTime(other.scaledAnimationTime),
      scaledAnimationStartOffset(other.scaledAnimationStartOffset),
      scaleMaxDeviation(other.scaleMaxDeviation),
      targetValue(other.targetValue) {}

void CounterDisplay::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(valueObject);
    for (auto& object : scaledObjects) map.Remap(object);
}

void CounterDisplay::OnCreated() {
    scaleObjectsDict.clear();
    // These scales are the rest state that each pulse is measured from, so they are taken before
    // any pulse has changed them.
    for (const auto& object : scaledObjects)
        if (engine::GameObject* o = object.Get()) scaleObjectsDict.emplace_back(o, o->LocalScale());
    if (engine::GameObject* o = valueObject.Get()) {
        valueText = TextLabel::On(*o);
        ShowValue(targetValue);
    }
}

double CounterDisplay::RealNow() const {
    return GetEngine().Clock().unscaledTime;
}

std::string CounterDisplay::FormatValue(float value) const {
    // Fractions round up, so a count from 0 to 10 shows 1 as soon as it has passed 0.
    if (roundToInt) return std::to_string(ZUM::Utils::MathUtils::CeilToInt(value));
    return ZUM::Utils::MathUtils::ToGuiString(value);
}

void CounterDisplay::ShowValue(float value) {
    valueText.SetText(FormatValue(value));
}

float CounterDisplay::ReadShownValue() {
    float value = 0;
    if (ParseShownNumber(valueText.Text(), value)) return value;
    engine::GameObject* o = valueObject.Get();
    engine::log::Warning("CounterDisplay.StartAnimation currentValue error for " +
                         (o ? o->Name() : std::string("(none)")));
    // Unreadable text counts as 0, so the animation then runs up from zero.
    return 0;
}

// --- operations -----------------------------------------------------------------------------

void CounterDisplay::SetTargetValue(float value) {
    targetValue = value;
    StartAnimation();
}

void CounterDisplay::SetTargetValueWithoutAnimation(std::int32_t value) {
    targetValue = static_cast<float>(value);
    ShowValue(targetValue);
}

void CounterDisplay::StartScaleAnimation() {
    if (IsActiveAndEnabled()) RestartPulse();
}

void CounterDisplay::ShowProgress(std::int32_t achievedValue, std::function<void()> nextAction) {
    // When the animation can't run, nextAction is called at once, so a caller's sequence still
    // moves on. The routine gets its own copy of the action, which keeps this one usable here.
    if (!IsActiveAndEnabled() ||
        !TryStartCoroutine(ANIMATE_COROUTINE, Animate(achievedValue, nextAction))) {
        if (nextAction) nextAction();
    }
}

void CounterDisplay::StartAnimation() {
    if (!IsActiveAndEnabled()) return;
    // Starting from the text makes an interrupted count carry on from what is on screen: showing
    // 40 on the way to 100, a new target of 60 gives a difference of 20.
    currentValue = ReadShownValue();
    if (currentValue == targetValue) return;
    diffValue = targetValue - currentValue;
    RestartPulse();
    StopCoroutineSafe(valueCoroutine);
    if (valueChangeEnabled)
        valueCoroutine = StartRoutine(CountRoutine());
    else
        ShowValue(targetValue);
}

void CounterDisplay::RestartPulse() {
    // Only one pulse may drive the scales at a time. Cutting one short does no lasting harm, since
    // the next computes from the recorded scales and not the current ones.
    StopCoroutineSafe(scaleCoroutine);
    if (scaleChangeEnabled) scaleCoroutine = StartRoutine(PulseRoutine());
}

// --- routines -------------------------------------------------------------------------------

engine::Routine CounterDisplay::CountRoutine() {
    if (valueAnimationStartOffset > 0)
        co_await engine::WaitUnscaledSeconds{valueAnimationStartOffset};
    // The clock is read after the start offset, so the delay doesn't eat into the animation time.
    const double start = RealNow();
    animationEndTick = start + valueAnimationTime;
    for (;;) {
        const float t =
            valueAnimationTime > 0
                ? std::min(1.0f, static_cast<float>((RealNow() - start) / valueAnimationTime))
                : 1.0f;
        // Functions other than line all use the quadratic curve. Halfway from 100 to 200, line
        // shows 150 and the quadratic 125.
        const float eased = valueEaseFunction == ProgressEaseFunction::line ? t : t * t;
        ShowValue(currentValue + diffValue * eased);
        co_await engine::WaitUnscaledSeconds{valueAnimationMinTick};
        if (RealNow() > animationEndTick) {
            // Writes the target itself, so the final number doesn't depend on interpolated floats.
            ShowValue(targetValue);
            co_return;
        }
    }
}

engine::Routine CounterDisplay::PulseRoutine() {
    if (scaledAnimationStartOffset > 0)
        co_await engine::WaitUnscaledSeconds{scaledAnimationStartOffset};
    const double start = RealNow();
    animationEndTick = start + scaledAnimationTime;
    for (;;) {
        const double elapsed = RealNow() - start;
        const float t = scaledAnimationTime > 0
                            ? std::min(1.0f, static_cast<float>(elapsed / scaledAnimationTime))
                            : 1.0f;
        // Half a sine wave: with a deviation of 0.2 the factor rises from 1 to 1.2 at t = 0.5 and
        // is back at about 1 at t = 1.
        const float deviation = scaleMaxDeviation * std::sin(std::numbers::pi_v<float> * t);
        // Each listed object grows by the deviation from the scale it had when created.
        for (auto& [object, scale] : scaleObjectsDict)
            if (engine::GameObject* o = object.Get()) o->SetLocalScale(scale * (1 + deviation));
        if (RealNow() > animationEndTick) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine CounterDisplay::Animate(std::int32_t value, std::function<void()> action) {
    currentValue = ReadShownValue();
    // The value is an amount to add, not a new total: with 250 shown, 50 gives a target of 300.
    targetValue = currentValue + static_cast<float>(value);
    diffValue = static_cast<float>(value);
    // Awaited in place, so the finish sound and the action come only after the last number is
    // written, one frame later. No pulse is started on this path.
    co_await CountRoutine();
    co_await engine::NextFrame{};
    GuiSounds::PlayClip(GuiSounds::SHOW_PROGRESS_FINISH);
    if (action) action();
}

}  // namespace Gui
