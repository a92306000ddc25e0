// InputManager: the framework's input manager. Each frame (its frame hook) it
// runs the touch tracker, then the key bindings of DefaultBinds, so the back
// key steps back in the GUI. The test bindings (the back-quote console key)
// are examined only while TestBindsEnabled is set; it starts off, so a build
// without the developer console reacts to no test key.
//
// The touch tracker follows the touches of the engine's input state by finger
// id and reports starts, moves (only changes of x, as the tracker has always
// done) and ends to the three callbacks. Only touches with an order index
// below maxTouchesCount start, and while an InputFilter is active only touches
// that went down on it. It does nothing unless TouchControllersEnabled is set,
// which the game never does; it is kept working so the manager is complete.
// Callbacks run on the main thread inside the frame hook; one that throws is
// logged and the others still run. A callback may call ResetInput.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/DefaultBinds.h"
#include "core/Manager.h"
#include "engine/core/Math.h"

namespace ZUM::Managers {

class InputManager : public Manager<InputManager> {
    VANTLE_COMPONENT(InputManager)
  public:
    struct TouchEvent {
        engine::Vec2 startPos{};
        engine::Vec2 lastPos{};
        bool enabled = false;     // this touch reports events
        bool conditions = false;  // `enabled` as of the last movement; an end needs it
    };

    InputManager() = default;
    InputManager(const InputManager& other);

    /// Touches whose order index is below this may start touch events.
    std::int32_t maxTouchesCount = 4;
    std::function<void(engine::Vec2 position, engine::Vec2 previous)> onPositionChangedAction;
    std::function<void(engine::Vec2 position)> onTouchEventStartedAction;
    std::function<void(engine::Vec2 position)> onTouchEventEndedAction;
    std::unique_ptr<DefaultBinds> defaultBinds = std::make_unique<DefaultBinds>();
    /// The tracked touches, by the platform's finger id.
    std::map<std::int32_t, TouchEvent> inputEvents;

    bool TouchControllersEnabled() const { return touchControllersEnabled_; }
    void SetTouchControllersEnabled(bool enabled) { touchControllersEnabled_ = enabled; }
    bool InputFilterEnabled() const { return inputFilterEnabled_; }
    void SetInputFilterEnabled(bool enabled) { inputFilterEnabled_ = enabled; }
    bool InputFilterClick() const { return inputFilterClick_; }
    bool TestBindsEnabled() const { return testBindsEnabled_; }
    /// Whether the frame hook also examines the test bindings (the developer console sets it).
    void SetTestBindsEnabled(bool enabled) { testBindsEnabled_ = enabled; }
    void SetInputFilterClick(bool click) { inputFilterClick_ = click; }

    /// What the back key does; the GUI manager sets its Back here.
    void SetBackAction(DefaultBinds::Callback action) {
        defaultBinds->backAction = std::move(action);
    }
    /// What the back-quote test key would do; the console sets its toggle here.
    void SetToggleConsoleAction(DefaultBinds::Callback action) {
        defaultBinds->toggleConsoleAction = std::move(action);
    }

    /// Forgets every tracked touch.
    void ResetInput();
    /// Clears the three touch callbacks.
    void ResetCallbacks();
    /// The touch tracker's per-frame pass.
    void TouchInputUpdate();

    void OnFrame() override;

  protected:
    void Prepare() override;

  private:
    void PositionChanged(TouchEvent& ev, engine::Vec2 pos);
    void Start(TouchEvent& ev, std::size_t index);
    void End(TouchEvent& ev);

    bool touchControllersEnabled_ = false;
    bool inputFilterEnabled_ = false;
    bool inputFilterClick_ = false;
    bool testBindsEnabled_ = false;
    std::uint64_t resets_ = 0;  // ResetInput calls, to notice one made by a callback
};

}  // namespace ZUM::Managers
