// A one-line text input field: shows its text (or a placeholder when empty)
// through a UiText on the same object or a child; while focused (after a click)
// typed text and Backspace edit it and Return ends the edit and runs the submit
// list. Text read and clear are what the developer console needs.
#pragma once

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class InputField : public Component, public PointerHandler {
    VANTLE_COMPONENT(InputField)
  public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    void Clear() { text_.clear(); }
    bool Focused() const { return focused_; }
    void SetFocused(bool f) { focused_ = f; }
    CallbackList<const std::string&>& OnSubmit() { return onSubmit_; }

    void OnPointerClick(const PointerEventData&) override { focused_ = true; }

  private:
    std::string text_;
    bool focused_ = false;
    CallbackList<const std::string&> onSubmit_;
};

}  // namespace engine
