// TextApplier: one logical text drawn by several stacked text layers (the text
// renderers of its direct children: body, black, outline, underlay) that always
// change together, with optional width fitting and named font styles.
//
// When created it collects the text renderer of every direct child that has
// one, in child order, then shows its text at its size. Every change of text
// or size goes to every layer; a reset places each layer at (0, 0), except a
// layer whose object name contains "Underlay", which sits at
// (0, fontSize / UNDERLAY_CONST): a twentieth of the size lower.
//
// Width fitting (autosizeRectWidth) makes the rectangle as wide as the first
// layer's preferred width for the text; the layers fill the rectangle.
// Colour (engine::Colored) goes to every layer: the body takes it whole, the
// outline and underlay layers take its alpha (their colours are the material's).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/FontStyle.h"
#include "engine/core/Colored.h"
#include "engine/core/Component.h"
#include "engine/text/TextRenderer.h"

namespace Gui {

class TextApplier : public engine::Component, public engine::Colored {
    VANTLE_COMPONENT(TextApplier)
  public:
    static constexpr int MIN_VALUE = 10;
    static constexpr int MAX_VALUE = 300;
    static constexpr float UNDERLAY_CONST = -20.0f;

    bool autosizeRectWidth = false;
    int fontSize = 0;
    std::string text;
    std::optional<FontStyle> fontStyle;
    std::vector<engine::Ref<engine::text::TextRenderer>> Texts;
    /// The translation key the GUI manager remembers for this label ("" when none).
    std::string translationKey;

    void OnCreated() override;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    int FontSize() const { return fontSize; }
    void SetFontsize(int newSize);
    void SetTextWithSize(std::string newText, int newSize);
    void RebuildText() { SetTextWithSize(text, fontSize); }
    /// SetText(L10n.__(packedText)).
    void SetLocalizedText(const std::string& packedText);
    /// Fills the "{0}" slot of this label's key with `innerText` (translated first when it is
    /// a translation text). Nothing happens when the key has no slot.
    void UpdateLocalizedText(const std::string& innerText);
    /// Applies the style of that name (nothing, with the lookup's error, when none has it).
    void SetStyle(const std::string& styleName);
    void SetStyle(const FontStyle& style);

    /// The first layer's preferred width for the current text; 0 without layers.
    float Width();
    bool AutosizeRectWidth() const { return autosizeRectWidth; }

    /// The rectangle the layers fill (pixels; 0: unbounded on that axis).
    engine::Vec2 RectSize() const;
    void SetRectSize(engine::Vec2 size);

    engine::Color GetColor() const override { return color_; }
    void SetColor(engine::Color color) override;

  private:
    void ApplyToLayers(bool textChanged, bool sizeChanged);
    void ResetPositions();
    void FitWidth();
    engine::Vec2 rectSize_{};
    engine::Color color_{1, 1, 1, 1};
};

}  // namespace Gui
