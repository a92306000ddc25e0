/*
 * Turns the engine's touch list into start, move and end callbacks, then fires the key bindings,
 * once per frame through OnFrame. TouchInputUpdate copies a touch's entry out of inputEvents,
 * passes it through PositionChanged and then Start or End as its phase asks, and writes it back or
 * erases it. The filter's click flag gates Start and is spent by End, so one press on the filter
 * admits touches until an accepted touch ends.
 */
#include "core/InputManager.h"

#include "engine/input/Input.h"

namespace ZUM::Managers {

// The copy takes the settings, callbacks and key actions but starts with no tracked touches, the
// filter flags off and empty binding tables, which its own Prepare fills. The source's
// defaultBinds must not be null.
InputManager::InputManager(const InputManager& other)
    : Manager<InputManager>(other),
      maxTouchesCount(other.maxTouchesCount),
      onPositionChangedAction(other.onPositionChangedAction),
      onTouchEventStartedAction(other.onTouchEventStartedAction),
      onTouchEventEndedAction(other.onTouchEventEndedAction),
      defaultBinds(other.defaultBinds->Copy()),
      touchControllersEnabled_(other.touchControllersEnabled_),
      testBindsEnabled_(other.testBindsEnabled_) {}

void InputManager::Prepare() {
    defaultBinds->PrepareBinds();
}

void InputManager::OnFrame() {
    TouchInputUpdate();
    const engine::Input& input = GetEngine().Service<engine::Input>();
    defaultBinds->TriggerBinds(input);
    if (testBindsEnabled_) defaultBinds->TriggerTestBinds(input);
}

void InputManager::ResetInput() {
    inputEvents.clear();
    ++resets_;
}

void InputManager::ResetCallbacks() {
    onPositionChangedAction = nullptr;
    onTouchEventStartedAction = nullptr;
    onTouchEventEndedAction = nullptr;
}

void InputManager::TouchInputUpdate() {
    if (!touchControllersEnabled_) return;
    const engine::Input& input = GetEngine().Service<engine::Input>();
    // The touch list is a copy: callbacks cannot change it under the walk.
    const std::vector<engine::Touch> touches = input.Touches();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const engine::Touch& touch = touches[i];
        const std::int32_t id = touch.fingerId;
        // Work on a copy, so a callback that resets the tracker cannot leave us
        // holding a forgotten entry.
        TouchEvent ev = inputEvents[id];
        const std::uint64_t resetsBefore = resets_;
        // Runs before the switch because Start copies lastPos into startPos and End reports
        // lastPos, so both need this frame's position.
        if (touch.phase != engine::TouchPhase::Stationary) PositionChanged(ev, touch.position);
        bool forget = false;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                Start(ev, i);
                break;
            case engine::TouchPhase::Ended:
                End(ev);
                forget = true;
                break;
            case engine::TouchPhase::Cancelled:
                forget = true;
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                break;
        }
        // Writing ev back now would put a touch into the map that ResetInput has just cleared.
        if (resets_ != resetsBefore) continue;  // the tracker was reset meanwhile
        if (forget)
            inputEvents.erase(id);
        else
            inputEvents[id] = ev;
    }
}

// A last position with a zero coordinate counts as not yet known, so a new touch at (300, 500)
// reports no move; once enabled, going on to (320, 500) reports that position with (300, 500) as
// the previous one.
void InputManager::PositionChanged(TouchEvent& ev, engine::Vec2 pos) {
    // Only x is compared: a purely vertical move is not reported.
    if (ev.lastPos.x != 0 && ev.lastPos.y != 0 && ev.lastPos.x != pos.x && ev.enabled &&
        onPositionChangedAction) {
        const engine::Vec2 previous = ev.lastPos;
        engine::CallSafely("InputManager.onPositionChangedAction",
                           [&] { onPositionChangedAction(pos, previous); });
    }
    ev.lastPos = pos;
    ev.conditions = ev.enabled;
}

void InputManager::Start(TouchEvent& ev, std::size_t index) {
    // The index is the place in this frame's touch list, not the finger id. Clamping keeps a
    // negative limit from becoming a huge unsigned number; with a limit of 4, indexes 0 to 3 pass.
    if (index < static_cast<std::size_t>(std::max(0, maxTouchesCount))) ev.enabled = true;
    ev.enabled = ev.enabled && (inputFilterEnabled_ ? inputFilterClick_ : true);
    ev.startPos = ev.lastPos;
    if (ev.enabled && onTouchEventStartedAction) {
        const engine::Vec2 start = ev.startPos;
        engine::CallSafely("InputManager.onTouchEventStartedAction",
                           [&] { onTouchEventStartedAction(start); });
    }
}

void InputManager::End(TouchEvent& ev) {
    if (!(ev.enabled && ev.conditions)) return;
    if (onTouchEventEndedAction) {
        const engine::Vec2 last = ev.lastPos;
        engine::CallSafely("InputManager.onTouchEventEndedAction",
                           [&] { onTouchEventEndedAction(last); });
    }
    inputFilterClick_ = false;
}

}  // namespace ZUM::Managers
