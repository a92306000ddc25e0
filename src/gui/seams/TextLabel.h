// TextLabel: the text a widget writes (a counter's number, a button label's
// style), whatever component draws it.
//
// Widgets find it once, on an object (TextLabel::On), and keep the TextLabel:
// it holds only a weak reference and reads as empty once the text is gone.
// Found in this order: a component implementing ITextLabel, the GUI's
// layered text (TextApplier, with font styles), the canvas's plain text
// (engine::UiText, which ignores styles).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace Gui {
class TextApplier;
}  // namespace Gui

namespace Gui {

/// What a text component offers the widgets.
class ITextLabel {
  public:
    virtual ~ITextLabel() = default;
    virtual const std::string& LabelText() const = 0;
    virtual void SetLabelText(std::string text) = 0;
    virtual int LabelFontSize() const = 0;
    virtual void SetLabelTextWithSize(std::string text, int fontSize) = 0;
    /// Applies the named font style (a text without styles ignores it).
    virtual void SetLabelStyle(const std::string& styleName) = 0;
};

class TextLabel {
  public:
    TextLabel() = default;
    /// The text on `object` (the first component that is a label), or an empty label.
    static TextLabel On(const engine::GameObject& object);

    explicit operator bool() const;
    /// The object the text is on (nullptr when gone).
    engine::GameObject* Owner() const;

    std::string Text() const;
    void SetText(std::string text);
    int FontSize() const;
    void SetTextWithSize(std::string text, int fontSize);
    void SetStyle(const std::string& styleName);

  private:
    ITextLabel* Target() const;
    engine::UiText* Plain() const;
    TextApplier* Layered() const;
    engine::Ref<engine::Component> component_;
};

}  // namespace Gui
