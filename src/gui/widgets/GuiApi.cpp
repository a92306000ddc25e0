/*
 * Counts from the total already shown to that total plus an amount, then hands control on.
 * ShowProgress starts UpdateProgress as a named routine, which draws each number through the
 * virtual UpdateGUI and waits between draws. The amount is added to value only after the last
 * step, so value holds the old total while the count runs. The next action then goes to the
 * context element if there is one, and otherwise runs directly.
 */
#include "gui/widgets/GuiApi.h"

#include <algorithm>
#include <cstdlib>

#include "gui/seams/GuiSounds.h"

namespace Gui {

GuiApi::GuiApi(const GuiApi& other)
    : ZUM::Managers::BehaviourWrapper(other),
      entityProcessingTime(other.entityProcessingTime),
      useLevelValues(other.useLevelValues),
      value(other.value) {}

IGuiApiContext* GuiApi::Context() const {
    if (IGuiApiContext* set = context.Get()) return set;
    return Object().GetComponent<IGuiApiContext>();
}

void GuiApi::Reset() {
    StopAllRunningCoroutines();
    value = -1;
    useLevelValues = false;
}

void GuiApi::PrepareGui(std::int32_t initialDisplayedValue) {
    if (value == -1) value = GetInitialValue();
    UpdateGUI(initialDisplayedValue == -1 ? value : initialDisplayedValue);
}

void GuiApi::ShowProgress(std::int32_t achievedValue, Action nextAction) {
    if (!IsActiveAndEnabled() ||
        !TryStartCoroutine(UPDATE_PROGRESS_COROUTINE, UpdateProgress(achievedValue, nextAction))) {
        // UpdateProgress got its own copy of nextAction, so it can still run here when no count
        // starts, and a chain of displays goes on.
        if (nextAction) nextAction();
    }
}

void GuiApi::ShowProgressFromZeroToCurrent(Action nextAction) {
    const std::int32_t remembered = value;
    // UpdateProgress adds the amount to value at its end, so value has to start at 0: a total of
    // 12 counts from 0 and ends at 12 again.
    value = 0;
    ShowProgress(remembered, std::move(nextAction));
}

std::int32_t GuiApi::GetEntityProcessingStep(std::int32_t n) const {
    // Below 60 the division gives 0, which would keep the loop in UpdateProgress from ending, so
    // the step is at least 1 either way: from 0, n = 20 steps by 1 and n = 150 by 2.
    if (n - value < 0) return std::min(n / 60, -1);
    return std::max(n / 60, 1);
}

float GuiApi::GetEntityProcessingTimebreak(std::int32_t n) {
    if (entityProcessingTime == 0) entityProcessingTime = DEFAULT_ENTITY_PROCESSING_TIME;
    const std::int32_t distance = std::abs(n - value);
    // A count that is already there (distance 0) takes no steps; its time is the whole time.
    if (n == 0 || distance == 0) return entityProcessingTime;
    return entityProcessingTime / static_cast<float>(distance);
}

engine::Routine GuiApi::UpdateProgress(std::int32_t achievedValue, Action nextAction) {
    const float tick = GetEntityProcessingTimebreak(achievedValue);
    const std::int32_t step = GetEntityProcessingStep(achievedValue);
    const int sign = (achievedValue - value > 0) - (achievedValue - value < 0);
    std::int32_t s = 0;
    while ((sign < 0 && s >= achievedValue) || (sign > 0 && achievedValue >= s)) {
        UpdateGUI(value + s);
        co_await engine::WaitUnscaledSeconds{tick};
        s += step;
    }
    value += achievedValue;
    UpdateGUI(value);
    // The id is freed now; this step still finishes below.
    TryStopCoroutine(UPDATE_PROGRESS_COROUTINE);
    if (ShowProgressFinishSoundEnabled()) GuiSounds::PlayClip(GuiSounds::SHOW_PROGRESS_FINISH);
    if (IGuiApiContext* element = Context())
        element->ApiProcessedEntity(this, nullptr, nextAction);
    else if (nextAction)
        nextAction();
}

}  // namespace Gui
