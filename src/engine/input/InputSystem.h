// The input module: collects raw events from a backend (the SDL window, the
// automation script) and folds them into the frame's Input state in the
// engine's input phase.
//
// Push may be called at any time between frames, in the order events occurred;
// SampleInput (called by the engine at the start of RunFrame) applies them.
// Each source (one finger, the mouse, one key) changes state at most once per
// frame in a way that would hide an edge: when a finger goes down and up
// before a frame samples it (a quick tap), that frame sees the touch Began at
// its last position, and the next frame sees it Ended. The same holds for the
// mouse button and for keys (down in one frame, up in the next), and for an up
// followed by a down (Ended, then Began). Moves are merged: a frame sees only
// the last position. Typed text never waits: all text typed before a frame is
// that frame's TypedText, in order. Events that must wait stay queued, in order, ahead of
// events pushed later.
//
// Lifetime: constructing the system adds it to the engine's modules and
// destroying it removes it again, so it must not outlive the engine.
#pragma once

#include <deque>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace engine {

class InputSystem : public EngineModule {
  public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// Queues an event for the next frame.
    void Push(const InputEvent& event);
    /// Queues the release of everything held (touches cancelled, button and keys up),
    /// for when the window loses focus and will not report the releases.
    void ReleaseAll();
    /// Events waiting for a frame.
    std::size_t PendingCount() const { return queue_.size(); }

    /// The state game code reads (also engine.Service<Input>()).
    const Input& State() const { return state_; }

    void SampleInput(Engine&) override;

  private:
    struct Source {
        enum class Kind { Finger, Mouse, Key, Text } kind;
        int finger = 0;
        std::string key;  // canonical name
        bool Same(const Source& o) const;
    };
    /// The device an event of this type comes from.
    static Source::Kind DeviceOf(InputEvent::Type type);
    static Source SourceOf(const InputEvent& event);
    /// Applies the event; false when it must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    bool ApplyMouse(const InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    void AgePreviousFrame();
    Touch* FindFinger(int finger);

    Engine& engine_;
    Input& state_;
    std::deque<InputEvent> queue_;
    // Touches of real fingers, in the order they began.
    std::vector<Touch> fingers_;
    // The touch standing for the held primary mouse button (valid while mouseTouchPresent_).
    Touch mouseTouch_{Input::MOUSE_FINGER_ID, {}, TouchPhase::Ended};
    bool mouseTouchPresent_ = false;
};

}  // namespace engine
