// Turns SDL's input events into the engine's InputEvents.
//
// Positions become screen pixels with the origin at the bottom left and y up:
// SDL's window points are scaled to output pixels (high-DPI), the letterbox
// offset is removed and y is flipped. A press in a letterbox bar is not part
// of the screen and is dropped, together with its moves and release; moves of
// a press that started on the screen keep coming when the pointer leaves it.
// Fingers get small numbers (0 for the first finger down, then the lowest free
// one), as phones report them. A cancelled touch (the platform took the
// gesture over: see TouchCancels.h) becomes TouchCancel, never a lift, so it
// clicks nothing. Only the primary (left) mouse button is
// reported; mouse events that SDL makes up from touches are ignored (the
// fingers are reported themselves). Key repeats are dropped; the device back
// key is reported as "Escape". Typed text (SDL_TEXTINPUT: what the layout or
// input method produced) becomes TextInput events.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"

union SDL_Event;

namespace backend::sdl {

class EventTranslator {
  public:
    /// Window size in points, output size in pixels, and the screen area in output pixels
    /// (origin top left).
    void SetLayout(int windowWidth, int windowHeight, int outputWidth, int outputHeight,
                   engine::PixelRect screenArea);

    /// The SDL event type that carries a cancelled touch (user.code: the SDL finger id);
    /// 0: the platform reports none.
    void SetTouchCancelType(std::uint32_t type) { touchCancelType_ = type; }

    /// Appends the events that `event` means (none for events that are not input).
    void Translate(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    /// Ends every press still held (focus lost): fingers are cancelled, the mouse released.
    void ReleaseAll(std::vector<engine::InputEvent>& out);

    /// A window point (SDL's y-down points) in screen pixels.
    engine::Vec2 WindowPointToScreen(float x, float y) const;
    /// A touch position (fractions of the window, y down) in screen pixels.
    engine::Vec2 TouchToScreen(float x, float y) const;
    bool OnScreen(engine::Vec2 screen) const;

  private:
    // Translate's steps, one per kind of SDL event.
    void OnMouseButton(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void OnMouseMotion(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void OnFingerDown(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void OnFingerMotionOrUp(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void OnFingerCancel(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void OnKey(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void OnTextInput(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    /// The number a new finger gets: the lowest one no finger down has.
    int LowestFreeFingerNumber() const;

    float pointScaleX_ = 1, pointScaleY_ = 1;
    int outputWidth_ = 1, outputHeight_ = 1;
    engine::PixelRect area_{0, 0, 1, 1};
    struct Finger {
        int number;
        engine::Vec2 last;
    };
    std::map<std::int64_t, Finger> fingers_;  // by SDL finger id
    std::uint32_t touchCancelType_ = 0;
    bool mouseHeld_ = false;
    engine::Vec2 lastMouse_{};
};

}  // namespace backend::sdl
