/*
 * Turns SDL events into engine InputEvents: Translate picks a handler by event type, and the
 * handler converts the position and appends to `out`. Screen positions are output pixels counted
 * from the bottom left of the screen area, so SetLayout must be called whenever the window, output
 * or area changes. `fingers_` and `mouseHeld_` remember the presses that were let through;
 * releases and touch moves without such a press are dropped. ReleaseAll ends whatever is still
 * held.
 */
#include "backend/sdl/EventTranslator.h"

#include <SDL.h>

#include <string>
#include <utility>

namespace backend::sdl {

using engine::InputEvent;
using engine::Vec2;

void EventTranslator::SetLayout(int windowWidth, int windowHeight, int outputWidth,
                                int outputHeight, engine::PixelRect screenArea) {
    // Sizes of zero or less become 1, which keeps the scales finite and above zero.
    outputWidth_ = outputWidth > 0 ? outputWidth : 1;
    outputHeight_ = outputHeight > 0 ? outputHeight : 1;
    // Output pixels per window point: a window 800 wide with an output of 1600 gives 2, so a mouse
    // x of 100 is pixel 200.
    pointScaleX_ =
        windowWidth > 0 ? static_cast<float>(outputWidth_) / static_cast<float>(windowWidth) : 1;
    pointScaleY_ =
        windowHeight > 0 ? static_cast<float>(outputHeight_) / static_cast<float>(windowHeight) : 1;
    area_ = screenArea;
}

Vec2 EventTranslator::WindowPointToScreen(float x, float y) const {
    const float px = x * pointScaleX_, py = y * pointScaleY_;
    // SDL counts y downwards, the screen upwards. With an area at y 50 and 1000 high, pixel row
    // 200 becomes 50 + 1000 - 200 = 850.
    return {px - area_.x, area_.y + area_.height - py};
}

Vec2 EventTranslator::TouchToScreen(float x, float y) const {
    // SDL gives touches as fractions of the window, so they scale by the whole output size: 0.5 of
    // 1600 is 800.
    const float px = x * static_cast<float>(outputWidth_),
                py = y * static_cast<float>(outputHeight_);
    return {px - area_.x, area_.y + area_.height - py};
}

bool EventTranslator::OnScreen(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < area_.width && p.y < area_.height;
}

namespace {
InputEvent Pointer(InputEvent::Type type, Vec2 at, int finger = 0) {
    InputEvent e;
    e.type = type;
    e.position = at;
    e.finger = finger;
    return e;
}

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "Escape";  // the device back key is the back key
    return SDL_GetKeyName(key);
}
}  // namespace

void EventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    // A value held in a member cannot be a case label, so it is tested before the switch; 0 means
    // no cancel type is set.
    if (touchCancelType_ != 0 && event.type == touchCancelType_) {
        OnFingerCancel(event, out);
        return;
    }
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event, out);
            return;
        case SDL_MOUSEMOTION:
            OnMouseMotion(event, out);
            return;
        case SDL_FINGERDOWN:
            OnFingerDown(event, out);
            return;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFingerMotionOrUp(event, out);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event, out);
            return;
        case SDL_TEXTINPUT:
            OnTextInput(event, out);
            return;
        default:
            return;
    }
}

void EventTranslator::OnMouseButton(const SDL_Event& event, std::vector<InputEvent>& out) {
    // SDL also reports touches as mouse events under this id; letting them through would deliver
    // one tap twice.
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 at =
        WindowPointToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    lastMouse_ = at;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (mouseHeld_ || !OnScreen(at)) return;
        mouseHeld_ = true;
        out.push_back(Pointer(InputEvent::Type::MouseDown, at));
    } else {
        // Only the press is checked against the screen area, so a drag that ends outside it still
        // gets its release.
        if (!mouseHeld_) return;
        mouseHeld_ = false;
        out.push_back(Pointer(InputEvent::Type::MouseUp, at));
    }
}

void EventTranslator::OnMouseMotion(const SDL_Event& event, std::vector<InputEvent>& out) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 at =
        WindowPointToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    lastMouse_ = at;
    out.push_back(Pointer(InputEvent::Type::MouseMove, at));
}

int EventTranslator::LowestFreeFingerNumber() const {
    int number = 0;
    for (bool taken = true; taken; ++number) {
        taken = false;
        for (const auto& [id, f] : fingers_)
            if (f.number == number) taken = true;
        // Leaves before the loop's ++number, so the free number itself is returned: with 0 and 2
        // taken, the result is 1.
        if (!taken) break;
    }
    return number;
}

void EventTranslator::OnFingerDown(const SDL_Event& event, std::vector<InputEvent>& out) {
    const Vec2 at = TouchToScreen(event.tfinger.x, event.tfinger.y);
    // A second down for a known finger is ignored, so it keeps its number.
    if (!OnScreen(at) || fingers_.contains(event.tfinger.fingerId)) return;
    const int number = LowestFreeFingerNumber();
    fingers_[event.tfinger.fingerId] = {number, at};
    out.push_back(Pointer(InputEvent::Type::TouchDown, at, number));
}

void EventTranslator::OnFingerMotionOrUp(const SDL_Event& event, std::vector<InputEvent>& out) {
    auto it = fingers_.find(event.tfinger.fingerId);
    if (it == fingers_.end()) return;
    const Vec2 at = TouchToScreen(event.tfinger.x, event.tfinger.y);
    const bool up = event.type == SDL_FINGERUP;
    // Kept for cancels, which are sent at the finger's last known position.
    it->second.last = at;
    out.push_back(Pointer(up ? InputEvent::Type::TouchUp : InputEvent::Type::TouchMove, at,
                          it->second.number));
    // Erased last, since the event above still reads the number through `it`.
    if (up) fingers_.erase(it);
}

void EventTranslator::OnFingerCancel(const SDL_Event& event, std::vector<InputEvent>& out) {
    // The finger's id travels in the user event's code field.
    auto it = fingers_.find(static_cast<SDL_FingerID>(event.user.code));
    if (it == fingers_.end()) return;
    out.push_back(Pointer(InputEvent::Type::TouchCancel, it->second.last, it->second.number));
    fingers_.erase(it);
}

void EventTranslator::OnKey(const SDL_Event& event, std::vector<InputEvent>& out) {
    // A held key gives one KeyDown, however long it repeats.
    if (event.key.repeat) return;
    InputEvent e;
    e.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = KeyName(event.key.keysym.sym);
    // SDL returns an empty name for keys it has none for.
    if (e.key.empty()) return;
    out.push_back(std::move(e));
}

void EventTranslator::OnTextInput(const SDL_Event& event, std::vector<InputEvent>& out) {
    InputEvent e;
    e.type = InputEvent::Type::TextInput;
    e.key = event.text.text;  // UTF-8, NUL-terminated by SDL
    if (e.key.empty()) return;
    out.push_back(std::move(e));
}

void EventTranslator::ReleaseAll(std::vector<InputEvent>& out) {
    // Fingers are cancelled rather than lifted, while a held mouse button gets a normal MouseUp. A
    // real release arriving later finds nothing held and is dropped.
    for (const auto& [id, f] : fingers_)
        out.push_back(Pointer(InputEvent::Type::TouchCancel, f.last, f.number));
    fingers_.clear();
    if (mouseHeld_) out.push_back(Pointer(InputEvent::Type::MouseUp, lastMouse_));
    mouseHeld_ = false;
}

}  // namespace backend::sdl
