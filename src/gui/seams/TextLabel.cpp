#include "gui/seams/TextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

namespace Gui {

TextLabel TextLabel::On(const engine::GameObject& object) {
    TextLabel label;
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && dynamic_cast<ITextLabel*>(component.get())) {
            label.component_ = component.get();
            return label;
        }
    // The canvas's plain text: no styles.
    if (auto* plain = object.GetComponent<engine::UiText>()) label.component_ = plain;
    return label;
}

ITextLabel* TextLabel::Target() const {
    return dynamic_cast<ITextLabel*>(component_.Get());
}

engine::UiText* TextLabel::Plain() const {
    return dynamic_cast<engine::UiText*>(component_.Get());
}

TextLabel::operator bool() const {
    return Target() != nullptr || Plain() != nullptr;
}

engine::GameObject* TextLabel::Owner() const {
    engine::Component* c = component_.Get();
    return c ? &c->Object() : nullptr;
}

std::string TextLabel::Text() const {
    if (ITextLabel* t = Target()) return t->LabelText();
    if (engine::UiText* p = Plain()) return p->GetText();
    return {};
}

void TextLabel::SetText(std::string text) {
    if (ITextLabel* t = Target())
        t->SetLabelText(std::move(text));
    else if (engine::UiText* p = Plain())
        p->SetText(std::move(text));
}

int TextLabel::FontSize() const {
    if (ITextLabel* t = Target()) return t->LabelFontSize();
    if (engine::UiText* p = Plain()) return p->FontSize();
    return 0;
}

void TextLabel::SetTextWithSize(std::string text, int fontSize) {
    if (ITextLabel* t = Target()) {
        t->SetLabelTextWithSize(std::move(text), fontSize);
    } else if (engine::UiText* p = Plain()) {
        p->SetText(std::move(text));
        p->SetFontSize(fontSize);
    }
}

void TextLabel::SetStyle(const std::string& styleName) {
    if (ITextLabel* t = Target()) t->SetLabelStyle(styleName);
}

}  // namespace Gui
