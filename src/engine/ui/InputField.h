// A one-line text input field: shows its text literally (markup escaped), or a
// placeholder when empty and not focused, through UiTexts: the text component (set, or else the
// first UiText on the same object or below it that is not the placeholder) and an optional
// placeholder. A click focuses it while it reacts (active, enabled, interactable and every
// enclosing alpha group interactable); while focused, its frame hook takes the frame's typed text
// (engine::Input::TypedText), Backspace deletes the last character, and Return (or the keypad's
// Enter) ends the edit and runs the submit list with the text. A press anywhere else ends the edit
// without submitting (the event system's Deselect). Line breaks in typed text are dropped; a
// character limit (0: none) counts UTF-8 characters, and rejected characters (ASCII, e.g. the key
// that toggles a console) are dropped from typed text. While focused the shown text ends with a
// blinking caret. A frame's edits are taken once (TakeFrameInput): by the frame hook, or earlier by
// a component that must read the text of this frame before the field's own hook has run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UiText;

class InputField : public Component, public PointerHandler {
    VANTLE_COMPONENT(InputField)
  public:
    const std::string& GetText() const { return text_; }
    /// Replaces the text (cut to the character limit); runs the change list when it changed.
    void SetText(std::string text);
    void Clear() { SetText({}); }
    bool Focused() const { return focused_; }
    void SetFocused(bool f);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    /// Whether a click focuses it now (see the header).
    bool Reacts() const;
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    /// ASCII characters that typed text never adds (SetText still takes them).
    void SetRejectedCharacters(std::string characters) { rejected_ = std::move(characters); }
    /// Takes this frame's typed text, Backspace and Return while focused; later calls in
    /// the same frame do nothing.
    void TakeFrameInput();
    CallbackList<const std::string&>& OnSubmit() { return onSubmit_; }
    CallbackList<const std::string&>& OnValueChanged() { return onValueChanged_; }

    void SetTextComponent(UiText* text);
    void SetPlaceholder(UiText* placeholder);
    UiText* TextComponent() const;
    UiText* Placeholder() const { return placeholder_.Get(); }

    void OnPointerClick(const PointerEventData&) override;
    void OnDeselect(const PointerEventData&) override { SetFocused(false); }
    void OnActivated() override { ShowText(); }
    void OnFrame() override;
    void OnDeactivated() override { focused_ = false; }
    void RemapReferences(ReferenceRemapper& map) override;

  private:
    void ShowText();

    std::string text_;
    bool focused_ = false;
    bool interactable_ = true;
    int characterLimit_ = 0;
    std::string rejected_;
    std::uint64_t takenFrame_ = 0;  // the frame (count + 1) whose edits were taken
    Ref<UiText> textComponent_;
    Ref<UiText> placeholder_;
    CallbackList<const std::string&> onSubmit_;
    CallbackList<const std::string&> onValueChanged_;
};

}  // namespace engine
