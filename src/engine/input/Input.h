// The input of one frame, as game code reads it: touches, the primary mouse
// button, keys.
//
// The InputSystem module rebuilds this state at the start of each frame (the
// engine's input phase) from the events pushed since the previous frame, so
// every "this frame" edge (a touch that began or ended, a button or key that
// went down or up) holds for the whole frame and is gone in the next one.
// Game code reads it through engine.Service<engine::Input>(); a reference may
// be kept for the engine's life. Nothing but the InputSystem writes it.
//
// Conventions: positions are screen pixels, origin bottom left, y up. A held
// primary mouse button is reported as touch 0 too (finger id MOUSE_FINGER_ID),
// so one code path serves touch screens and desktops. Key names are SDL key
// names compared without regard to case; the Android back key ("AC Back") is
// reported as "Escape", the back key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    /// The finger id of the touch that stands for the held primary mouse button.
    static constexpr int MOUSE_FINGER_ID = -1;
    /// The key name of the back key (the Android back key is reported under it).
    static constexpr std::string_view BACK_KEY = "Escape";

    // --- touches, in the platform's order (the mouse touch first when there is one) ---
    std::size_t TouchCount() const { return touches_.size(); }
    /// Touch `index` (0 <= index < TouchCount()).
    const Touch& GetTouch(std::size_t index) const;
    const std::vector<Touch>& Touches() const { return touches_; }
    /// The touch with this finger id, or nullptr.
    const Touch* FindTouch(int fingerId) const;

    // --- primary mouse button ---
    bool GetMouseButtonDown() const { return mouseDown_; }
    bool GetMouseButtonUp() const { return mouseUp_; }
    bool GetMouseButton() const { return mouseHeld_; }
    Vec2 MousePosition() const { return mousePosition_; }
    /// Primary pointer held: any touch that has not ended, or the left mouse button.
    bool PointerHeld() const;

    // --- keys ---
    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    bool GetKey(std::string_view key) const;
    bool GetBackKeyDown() const { return GetKeyDown(BACK_KEY); }

    // --- typed text ---
    /// The text typed since the previous frame (UTF-8, in typing order; empty when none).
    /// It comes from the platform's text events (layouts, input methods), not from keys.
    const std::string& TypedText() const { return typedText_; }

  private:
    friend class InputSystem;

    struct KeyState {
        std::string name;
        bool held = false;
        bool down = false;
        bool up = false;
    };
    const KeyState* FindKey(std::string_view key) const;
    KeyState& Key(std::string_view key);

    std::vector<Touch> touches_;
    bool mouseDown_ = false;
    bool mouseUp_ = false;
    bool mouseHeld_ = false;
    Vec2 mousePosition_{};
    std::vector<KeyState> keys_;
    std::string typedText_;
};

}  // namespace engine
