/*
 * Queues raw events and folds them into the shared Input state when a frame is sampled. Sampling
 * first ages the previous frame's touches, button and keys, then applies the queue in order. An
 * apply method returns false when its event would hide something this frame already reports; that
 * event stays queued for the next frame, and later events of the same source stay with it.
 * Releasing everything also goes through the queue, as ordinary end events.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/KeyNames.h"

namespace engine {

namespace {
bool Over(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Cancelled;
}
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine), state_(engine.Service<Input>()) {
    engine_.AddModule(*this);
}

InputSystem::~InputSystem() {
    engine_.RemoveModule(*this);
}

void InputSystem::Push(const InputEvent& event) {
    queue_.push_back(event);
}

// Decides which events wait behind one another. Fingers are separate sources by id and keys by
// name, while the mouse and typed text are one source each, so a waiting release of finger 1 does
// not hold up finger 2.
bool InputSystem::Source::Same(const Source& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::Finger:
            return finger == o.finger;
        case Kind::Mouse:
            return true;
        case Kind::Key:
            return KeyNamesEqual(key, o.key);
        case Kind::Text:
            return true;
    }
    return false;
}

InputSystem::Source::Kind InputSystem::DeviceOf(InputEvent::Type type) {
    using T = InputEvent::Type;
    switch (type) {
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel:
            return Source::Kind::Finger;
        case T::MouseDown:
        case T::MouseMove:
        case T::MouseUp:
            return Source::Kind::Mouse;
        case T::KeyDown:
        case T::KeyUp:
            return Source::Kind::Key;
        case T::TextInput:
            return Source::Kind::Text;
    }
    return Source::Kind::Mouse;
}

InputSystem::Source InputSystem::SourceOf(const InputEvent& event) {
    const Source::Kind kind = DeviceOf(event.type);
    switch (kind) {
        case Source::Kind::Finger:
            return {kind, event.finger, {}};
        case Source::Kind::Key:
            // The canonical name makes different names of one key share a source, which keeps
            // their events in order.
            return {kind, 0, std::string(CanonicalKeyName(event.key))};
        case Source::Kind::Mouse:
        case Source::Kind::Text:
            break;
    }
    return {kind, 0, {}};
}

// Queues an end for whatever would still be down after the waiting events, instead of clearing
// state, so game code sees normal releases. If finger 3 is held and its TouchUp is already queued,
// it gets no cancel; a finger 4 whose TouchDown is queued does.
void InputSystem::ReleaseAll() {
    // What will be held once the queue has been applied.
    std::vector<int> fingers;
    for (const Touch& t : fingers_)
        if (!Over(t.phase)) fingers.push_back(t.fingerId);
    bool mouse = state_.mouseHeld_;
    std::vector<std::string> keys;
    for (const auto& k : state_.keys_)
        if (k.held) keys.push_back(k.name);
    // Replays the queue on the local copies only; the shared state changes when the frame is
    // sampled.
    for (const InputEvent& e : queue_) {
        using T = InputEvent::Type;
        switch (e.type) {
            case T::TouchDown:
                if (std::find(fingers.begin(), fingers.end(), e.finger) == fingers.end())
                    fingers.push_back(e.finger);
                break;
            case T::TouchUp:
            case T::TouchCancel:
                std::erase(fingers, e.finger);
                break;
            case T::MouseDown:
                mouse = true;
                break;
            case T::MouseUp:
                mouse = false;
                break;
            case T::KeyDown: {
                const std::string_view name = CanonicalKeyName(e.key);
                if (std::none_of(keys.begin(), keys.end(),
                                 [&](const std::string& k) { return KeyNamesEqual(k, name); }))
                    keys.emplace_back(name);
                break;
            }
            case T::KeyUp: {
                const std::string_view name = CanonicalKeyName(e.key);
                std::erase_if(keys, [&](const std::string& k) { return KeyNamesEqual(k, name); });
                break;
            }
            case T::TouchMove:
            case T::MouseMove:
            case T::TextInput:
                break;
        }
    }
    for (int f : fingers) Push({InputEvent::Type::TouchCancel, {}, f, {}});
    if (mouse) Push({InputEvent::Type::MouseUp, state_.mousePosition_, 0, {}});
    for (auto& k : keys) Push({InputEvent::Type::KeyUp, {}, 0, k});
}

// Turns the last frame's state into the starting point of the new one. It must run before new
// events are applied, because the apply methods read these phases and flags to decide whether an
// event has to wait.
void InputSystem::AgePreviousFrame() {
    std::erase_if(fingers_, [](const Touch& t) { return Over(t.phase); });
    for (Touch& t : fingers_) t.phase = TouchPhase::Stationary;
    if (mouseTouchPresent_) {
        if (Over(mouseTouch_.phase))
            mouseTouchPresent_ = false;
        else
            mouseTouch_.phase = TouchPhase::Stationary;
    }
    state_.mouseDown_ = false;
    state_.mouseUp_ = false;
    // A key released last frame is dropped here, after its `up` has been visible for one frame.
    std::erase_if(state_.keys_, [](const Input::KeyState& k) { return !k.held; });
    for (auto& k : state_.keys_) k.down = k.up = false;
    state_.typedText_.clear();
}

void InputSystem::SampleInput(Engine&) {
    AgePreviousFrame();
    // Once one event of a source waits, every later event of that source waits behind it.
    std::deque<InputEvent> waiting;
    std::vector<Source> blocked;
    for (InputEvent& event : queue_) {
        Source source = SourceOf(event);
        const bool isBlocked = std::any_of(blocked.begin(), blocked.end(),
                                           [&](const Source& b) { return b.Same(source); });
        // A blocked source's event is not even tried, which keeps order. With down, up, down
        // queued for one key, the first frame applies the down, the second the up, and the third
        // the last down.
        if (isBlocked || !Apply(event)) {
            if (!isBlocked) blocked.push_back(std::move(source));
            waiting.push_back(std::move(event));
        }
    }
    queue_ = std::move(waiting);

    // touches_ is only the frame's copy; mouseTouch_ and fingers_ carry the touches from one frame
    // to the next.
    state_.touches_.clear();
    if (mouseTouchPresent_) state_.touches_.push_back(mouseTouch_);
    state_.touches_.insert(state_.touches_.end(), fingers_.begin(), fingers_.end());
}

bool InputSystem::Apply(const InputEvent& event) {
    switch (DeviceOf(event.type)) {
        case Source::Kind::Finger:
            return ApplyTouch(event);
        case Source::Kind::Mouse:
            return ApplyMouse(event);
        case Source::Kind::Key:
            return ApplyKey(event);
        case Source::Kind::Text:
            // Text never waits: each piece is appended, so several events in one frame join in
            // typing order.
            state_.typedText_ += event.key;
            return true;
    }
    return true;
}

Touch* InputSystem::FindFinger(int finger) {
    for (Touch& t : fingers_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

// Up and cancel events keep the touch's last known position: scripts give none,
// and the platform's last move is where the finger was seen.
bool InputSystem::ApplyTouch(const InputEvent& e) {
    using T = InputEvent::Type;
    Touch* t = FindFinger(e.finger);
    switch (e.type) {
        case T::TouchDown:
            if (!t) {
                fingers_.push_back(Touch{e.finger, e.position, TouchPhase::Began});
                return true;
            }
            if (Over(t->phase)) return false;  // lifted this frame: the new touch begins next frame
            // A second down for a finger that is already down: take it as a move.
            [[fallthrough]];
        case T::TouchMove:
            if (!t) return true;               // a move for a finger never seen down
            if (Over(t->phase)) return false;  // belongs after the end the frame reports
            // A touch that began this frame stays Began while its position follows the move, so
            // the beginning is still reported. An event repeating the same position leaves the
            // phase as it is.
            if (t->phase != TouchPhase::Began && !(t->position == e.position))
                t->phase = TouchPhase::Moved;
            t->position = e.position;
            return true;
        case T::TouchUp:
        case T::TouchCancel:
            // An end for a finger that is not tracked has nothing to report, so it is used up
            // rather than kept waiting.
            if (!t) return true;
            // Began or already over this frame: the end is reported next frame, so the
            // frame keeps the beginning (a quick tap is never lost).
            if (t->phase == TouchPhase::Began || Over(t->phase)) return false;
            t->phase = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
            return true;
        default:
            return true;
    }
}

bool InputSystem::ApplyMouse(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::MouseDown:
            if (state_.mouseHeld_) return true;  // already down
            if (state_.mouseUp_) return false;   // released this frame: pressed again next frame
            state_.mouseHeld_ = state_.mouseDown_ = true;
            state_.mousePosition_ = e.position;
            mouseTouch_ = Touch{Input::MOUSE_FINGER_ID, e.position, TouchPhase::Began};
            mouseTouchPresent_ = true;
            return true;
        case T::MouseMove:
            if (state_.mouseUp_) return false;  // keep the release at the position it happened
            if (state_.mouseHeld_) {
                // Same rule as for fingers: a press made this frame keeps its Began phase even if
                // the mouse moves.
                if (mouseTouch_.phase != TouchPhase::Began && !(mouseTouch_.position == e.position))
                    mouseTouch_.phase = TouchPhase::Moved;
                mouseTouch_.position = e.position;
            }
            state_.mousePosition_ = e.position;
            return true;
        case T::MouseUp:
            if (!state_.mouseHeld_) return true;
            if (state_.mouseDown_) return false;  // pressed this frame: released next frame
            state_.mouseHeld_ = false;
            state_.mouseUp_ = true;
            // The touch stays present for this frame at its last position; the next ageing removes
            // it.
            mouseTouch_.phase = TouchPhase::Ended;
            return true;
        default:
            return true;
    }
}

bool InputSystem::ApplyKey(const InputEvent& e) {
    // This creates an entry if there is none, even for a stray KeyUp; such an entry is not held,
    // so the next ageing drops it.
    Input::KeyState& k = state_.Key(e.key);
    if (e.type == InputEvent::Type::KeyDown) {
        if (k.held) return true;  // auto-repeat
        // Released this frame, so the new press waits; `down` and `up` are never both set for a
        // key.
        if (k.up) return false;
        k.held = k.down = true;
        return true;
    }
    if (!k.held) return true;
    // Pressed this frame, so the release waits: a quick tap shows `down` in one frame and `up` in
    // the next.
    if (k.down) return false;
    k.held = false;
    k.up = true;
    return true;
}

}  // namespace engine
