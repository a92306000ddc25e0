/*
 * Finds the text component on an object and passes text, size and style calls on to it. The search
 * happens once, in On; after that each call casts the stored reference to find which of the
 * supported kinds it is, in the same order as the search. An empty label reads as an empty string
 * and size 0, and ignores writes.
 */
#include "gui/seams/TextLabel.h"

#include "content/TextApplier.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

namespace Gui {

TextLabel TextLabel::On(const engine::GameObject& object) {
    TextLabel label;
    // The whole list is searched for an ITextLabel first, so one wins even when it stands after a
    // TextApplier on the same object.
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && dynamic_cast<ITextLabel*>(component.get())) {
            label.component_ = component.get();
            return label;
        }
    // The GUI's layered text, else the canvas's plain text (which has no styles).
    if (auto* layered = object.GetComponent<TextApplier>()) {
        label.component_ = layered;
        return label;
    }
    // With no plain text either, the label stays empty and tests as false.
    if (auto* plain = object.GetComponent<engine::UiText>()) label.component_ = plain;
    return label;
}

ITextLabel* TextLabel::Target() const {
    return dynamic_cast<ITextLabel*>(component_.Get());
}

TextApplier* TextLabel::Layered() const {
    return dynamic_cast<TextApplier*>(component_.Get());
}

engine::UiText* TextLabel::Plain() const {
    return dynamic_cast<engine::UiText*>(component_.Get());
}

TextLabel::operator bool() const {
    return Target() || Layered() || Plain();
}

engine::GameObject* TextLabel::Owner() const {
    engine::Component* c = component_.Get();
    return c ? &c->Object() : nullptr;
}

// Returned by value, so the caller's string outlives the component it was read from.
std::string TextLabel::Text() const {
    if (ITextLabel* t = Target()) return t->LabelText();
    if (TextApplier* l = Layered()) return l->Text();
    if (engine::UiText* p = Plain()) return p->GetText();
    return {};
}

void TextLabel::SetText(std::string text) {
    if (ITextLabel* t = Target())
        t->SetLabelText(std::move(text));
    else if (TextApplier* l = Layered())
        l->SetText(std::move(text));
    else if (engine::UiText* p = Plain())
        p->SetText(std::move(text));
}

int TextLabel::FontSize() const {
    if (ITextLabel* t = Target()) return t->LabelFontSize();
    if (TextApplier* l = Layered()) return l->FontSize();
    if (engine::UiText* p = Plain()) return p->FontSize();
    return 0;
}

void TextLabel::SetTextWithSize(std::string text, int fontSize) {
    if (ITextLabel* t = Target()) {
        t->SetLabelTextWithSize(std::move(text), fontSize);
    } else if (TextApplier* l = Layered()) {
        l->SetTextWithSize(std::move(text), fontSize);
    } else if (engine::UiText* p = Plain()) {
        // The plain text takes its string and size in two separate calls, unlike the other kinds.
        p->SetText(std::move(text));
        p->SetFontSize(fontSize);
    }
}

void TextLabel::SetStyle(const std::string& styleName) {
    if (ITextLabel* t = Target())
        t->SetLabelStyle(styleName);
    else if (TextApplier* l = Layered())
        l->SetStyle(styleName);
}

}  // namespace Gui
