#include "gui/seams/TextLabel.h"

#include "engine/core/GameObject.h"

namespace Gui {

TextLabel TextLabel::On(const engine::GameObject& object) {
    TextLabel label;
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && dynamic_cast<ITextLabel*>(component.get())) {
            label.component_ = component.get();
            break;
        }
    return label;
}

ITextLabel* TextLabel::Target() const { return dynamic_cast<ITextLabel*>(component_.Get()); }

engine::GameObject* TextLabel::Owner() const {
    engine::Component* c = component_.Get();
    return c ? &c->Object() : nullptr;
}

std::string TextLabel::Text() const {
    ITextLabel* t = Target();
    return t ? t->LabelText() : std::string();
}

void TextLabel::SetText(std::string text) {
    if (ITextLabel* t = Target()) t->SetLabelText(std::move(text));
}

int TextLabel::FontSize() const {
    ITextLabel* t = Target();
    return t ? t->LabelFontSize() : 0;
}

void TextLabel::SetTextWithSize(std::string text, int fontSize) {
    if (ITextLabel* t = Target()) t->SetLabelTextWithSize(std::move(text), fontSize);
}

void TextLabel::SetStyle(const std::string& styleName) {
    if (ITextLabel* t = Target()) t->SetLabelStyle(styleName);
}

}  // namespace Gui
