// CounterDisplay: counts a text from the number it shows to a new target
// along an eased curve, while pulsing the size of some objects.
//
// - Created: remembers the scale of each scaled object, finds the text of
//   valueObject and shows targetValue (0 at first).
// - SetTargetValue / TargetValue: on an active counter, counts from the shown
//   number (a text that is no number counts from 0, with a warning) to the
//   target in valueAnimationTime seconds of real time, after
//   valueAnimationStartOffset, updating the text at most every
//   valueAnimationMinTick; the last text is exactly the target. An inactive
//   counter only stores the target.
// - ShowProgress: counts up by an amount as the named routine "animate", then
//   plays the progress-finish sound and runs the given action.
// All waits are real time, so counters run while the game is paused.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/BehaviourWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "gui/seams/TextLabel.h"

namespace Gui {

enum class ProgressEaseFunction : std::int32_t { line = 0, squared = 1 };
enum class LoopedEaseFunction : std::int32_t { spike = 0 };

class CounterDisplay : public ZUM::Managers::BehaviourWrapper {
    VANTLE_COMPONENT(CounterDisplay)
  public:
    static constexpr const char* ANIMATE_COROUTINE = "animate";

    // --- template values ---
    /// The object whose text shows the number.
    engine::Ref<engine::GameObject> valueObject;
    /// Objects that pulse when the value changes.
    std::vector<engine::Ref<engine::GameObject>> scaledObjects;
    bool valueChangeEnabled = true;
    ProgressEaseFunction valueEaseFunction = ProgressEaseFunction::squared;
    float valueAnimationTime = 0.6f;
    float valueAnimationStartOffset = 0.05f;
    float valueAnimationMinTick = 0.05f;
    /// Whole numbers, rounded up; otherwise one decimal with group separators.
    bool roundToInt = true;
    bool scaleChangeEnabled = true;
    LoopedEaseFunction scaledEaseFunction = LoopedEaseFunction::spike;
    float scaledAnimationTime = 0.15f;
    float scaledAnimationStartOffset = 0;
    float scaleMaxDeviation = 0.2f;

    // --- state ---
    TextLabel valueText;
    engine::RoutineHandle scaleCoroutine;
    engine::RoutineHandle valueCoroutine;
    /// Each scaled object with its local scale when the counter was created.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vec3>> scaleObjectsDict;
    /// Real-time end of the running animation, shared by the count and the pulse.
    double animationEndTick = 0;
    float currentValue = 0;
    float targetValue = 0;
    float diffValue = 0;

    CounterDisplay() = default;
    CounterDisplay(const CounterDisplay& other);

    float TargetValue() const { return targetValue; }
    void SetTargetValue(float value);
    void SetTargetValue(std::int32_t value) { SetTargetValue(static_cast<float>(value)); }
    void SetTargetValueWithoutAnimation(std::int32_t value);
    /// Restarts the pulse, when the counter's object is active.
    void StartScaleAnimation();
    /// Counts up by achievedValue, then plays the finish sound and runs nextAction. When a
    /// count of this kind is already running, nextAction runs at once instead.
    void ShowProgress(std::int32_t achievedValue, std::function<void()> nextAction);

    /// The text for a number under the current rounding.
    std::string FormatValue(float value) const;

    void OnCreated() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    void StartAnimation();
    void RestartPulse();
    void ShowValue(float value);
    /// The shown text as a number; 0 (with the warning) when it is none.
    float ReadShownValue();
    double RealNow() const;

    engine::Routine CountRoutine();
    engine::Routine PulseRoutine();
    engine::Routine Animate(std::int32_t value, std::function<void()> action);
};

}  // namespace Gui
