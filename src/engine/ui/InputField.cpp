/*
 * Keeps an edited string and mirrors it into a UiText. Typed input, limit changes and outside
 * callers go through SetText, which filters and cuts the text, redraws, then runs the change list.
 * On a frame, OnFrame first drops focus if the field no longer reacts, then takes input, then
 * redraws so that the caret can blink.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/RichTextParser.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

bool IsContinuation(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
    // characters.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Cuts `s` to `limit` UTF-8 characters (0: no limit).
void Limit(std::string& s, int limit) {
    if (limit <= 0) return;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // The cut falls where the first excess character starts, so a kept character keeps its
        // bytes: with limit 1, "éa" is cut at byte 2.
        if (chars == static_cast<std::size_t>(limit)) {
            s.resize(i);
            return;
        }
        ++chars;
    }
}

void RemoveLastCharacter(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

bool InputField::Reacts() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(Object());
}

void InputField::SetText(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    Limit(text, characterLimit_);
    // Compared after filtering, so a call whose extra characters were dropped runs no callbacks.
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    onValueChanged_.Invoke(text_);
}

void InputField::SetFocused(bool f) {
    if (focused_ == f) return;
    focused_ = f;
    ShowText();
}

void InputField::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) SetFocused(false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    // Applies the new limit to the present text, which runs the change list if something was cut.
    SetText(text_);
}

void InputField::SetTextComponent(UiText* text) {
    textComponent_ = text;
    ShowText();
}

void InputField::SetPlaceholder(UiText* placeholder) {
    placeholder_ = placeholder;
    ShowText();
}

UiText* InputField::TextComponent() const {
    if (UiText* t = textComponent_.Get()) return t;
    for (UiText* t : Object().GetComponentsInChildren<UiText>(true))
        if (t != placeholder_.Get()) return t;
    return nullptr;
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (Reacts()) SetFocused(true);
}

void InputField::OnFrame() {
    if (focused_ && !Reacts()) focused_ = false;
    TakeFrameInput();
    ShowText();
}

void InputField::TakeFrameInput() {
    // The added 1 keeps frame count 0 apart from takenFrame_'s starting 0, or that frame's input
    // would be skipped.
    const std::uint64_t frame = GetEngine().Clock().frameCount + 1;
    if (!focused_ || takenFrame_ == frame) return;
    takenFrame_ = frame;
    const Input& input = GetEngine().Service<Input>();
    // Edits gather in a copy so that SetText sees one change. Typing comes before Backspace: "ab"
    // typed in a frame with Backspace adds "a".
    std::string edited = text_;
    for (char c : input.TypedText())
        if (rejected_.find(c) == std::string::npos) edited += c;
    if (input.GetKeyDown("Backspace")) RemoveLastCharacter(edited);
    SetText(std::move(edited));
    if (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter")) {
        focused_ = false;
        ShowText();
        // A copy, so a handler that clears the field does not alter the string being submitted.
        const std::string submitted = text_;
        onSubmit_.Invoke(submitted);
    }
}

void InputField::ShowText() {
    const bool empty = text_.empty();
    if (UiText* placeholder = placeholder_.Get()) placeholder->SetEnabled(empty && !focused_);
    UiText* shown = TextComponent();
    if (!shown) return;
    // Typed text is shown as typed: markup in it must not colour it or name a sprite sheet.
    std::string text = text::EscapeMarkup(text_);
    if (focused_) {
        // A caret that blinks twice a second, on real time so a paused game still shows it.
        const double t = GetEngine().Clock().unscaledTime;
        if (std::fmod(t, 1.0) < 0.5) text += "|";
    }
    shown->SetText(std::move(text));
}

void InputField::RemapReferences(ReferenceRemapper& map) {
    map.Remap(textComponent_);
    map.Remap(placeholder_);
}

}  // namespace engine
