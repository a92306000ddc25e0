/*
 * Keeps one string and one font size and pushes them to the text renderers cached in `Texts`,
 * skipping references that no longer resolve. Until OnCreated has filled that cache, the text and
 * size setters only store their values, and OnCreated then applies them. The localised setters
 * both end in SetText, so they share its path: layers first, then width fitting, then positions.
 * Measuring comes after the layers are updated because the width is asked of a layer.
 */
#include "content/TextApplier.h"

#include "content/FontStyles.h"
#include "content/L10n.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Gui {

// Clearing first keeps a repeated call from listing a layer twice.
void TextApplier::OnCreated() {
    Texts.clear();
    for (engine::GameObject* child : Object().Children())
        if (auto* layer = child->GetComponent<engine::text::TextRenderer>())
            Texts.emplace_back(layer);
    SetTextWithSize(text, fontSize);
}

void TextApplier::ResetPositions() {
    for (auto& ref : Texts)
        if (engine::text::TextRenderer* layer = ref.Get()) {
            const bool underlay = layer->Object().Name().find("Underlay") != std::string::npos;
            // UNDERLAY_CONST is negative, so an underlay moves down: size 50 gives y = -2.5, and
            // other layers stay at 0.
            const float y = underlay ? static_cast<float>(fontSize) / UNDERLAY_CONST : 0.0f;
            // UI layers are placed by their rectangle (in canvas pixels); world layers by their
            // transform, whose units hold PixelsPerUnit text pixels.
            if (auto* rt = layer->Object().GetComponent<engine::RectTransform>())
                rt->SetAnchoredPosition({0, y});
            else
                layer->Object().SetLocalPosition({0, y / layer->PixelsPerUnit(), 0});
        }
}

void TextApplier::FitWidth() {
    // Width() is 0 without layers, so going on would collapse the rectangle to zero width.
    if (Texts.empty()) return;
    SetRectSize({Width(), RectSize().y});
}

// The two flags let a caller touch only what changed; the values come from the members, which must
// be set before the call.
void TextApplier::ApplyToLayers(bool textChanged, bool sizeChanged) {
    for (auto& ref : Texts)
        if (engine::text::TextRenderer* layer = ref.Get()) {
            if (textChanged) layer->SetText(text);
            if (sizeChanged) layer->SetFontSize(static_cast<float>(fontSize));
        }
}

void TextApplier::SetText(std::string newText) {
    text = std::move(newText);
    if (Texts.empty()) return;
    ApplyToLayers(true, false);
    if (autosizeRectWidth) {
        FitWidth();
        ResetPositions();
    }
}

// Positions must follow a size change even without width fitting, because the underlay offset is
// derived from fontSize.
void TextApplier::SetFontsize(int newSize) {
    fontSize = newSize;
    ApplyToLayers(false, true);
    ResetPositions();
    if (autosizeRectWidth) FitWidth();
}

void TextApplier::SetTextWithSize(std::string newText, int newSize) {
    text = std::move(newText);
    fontSize = newSize;
    if (Texts.empty()) return;
    // Text and size both reach the layers before FitWidth measures, so the width belongs to the
    // new pair.
    ApplyToLayers(true, true);
    ResetPositions();
    if (autosizeRectWidth) FitWidth();
}

void TextApplier::SetLocalizedText(const std::string& packedText) {
    SetText(Language::L10n::Instance().__(packedText));
}

void TextApplier::UpdateLocalizedText(const std::string& innerText) {
    // A label without a stored key uses its current text as the key. SetText replaces the text but
    // leaves translationKey alone, so a label with a key can be filled again with another value.
    const std::string key = translationKey.empty() ? text : translationKey;
    if (!Language::L10n::HasInnerValue(key)) return;
    Language::L10n& l10n = Language::L10n::Instance();
    const std::string argument =
        Language::L10n::IsTranslationText(innerText) ? l10n.__(innerText) : innerText;
    SetText(l10n.Format(key, {argument}));
}

void TextApplier::SetStyle(const std::string& styleName) {
    FontStyles* styles = FontStyles::Instance();
    if (!styles) return;
    if (const FontStyle* style = styles->GetFontStyle(styleName)) SetStyle(*style);
}

void TextApplier::SetStyle(const FontStyle& style) {
    // The style is copied into the component, so the caller's object is not needed afterwards.
    fontStyle = style;
    style.ApplyStyle(Object());
}

float TextApplier::Width() {
    // The first layer that still resolves stands for all of them; it measures the stored `text`.
    for (auto& ref : Texts)
        if (engine::text::TextRenderer* layer = ref.Get()) return layer->PreferredFor(text).width;
    return 0;
}

// With a RectTransform the live rectangle is the answer; otherwise it is the size last given to
// SetRectSize.
engine::Vec2 TextApplier::RectSize() const {
    if (const auto* rt = Object().GetComponent<engine::RectTransform>()) {
        const engine::PixelRect r = rt->Rect();
        return {r.width, r.height};
    }
    return rectSize_;
}

void TextApplier::SetRectSize(engine::Vec2 size) {
    rectSize_ = size;
    if (auto* rt = Object().GetComponent<engine::RectTransform>()) {
        // Keep the anchors: change the size through the size delta.
        const engine::PixelRect r = rt->Rect();
        // The size delta moves by the difference between wanted and current size. With a delta of
        // 20 and a width of 120, asking for 150 gives 20 + 150 - 120 = 50, which leaves the 100
        // contributed by the anchors untouched.
        const engine::Vec2 delta = rt->SizeDelta();
        rt->SetSizeDelta({delta.x + size.x - r.width, delta.y + size.y - r.height});
    }
    // Layers without a RectTransform have no rectangle of their own to follow, so they are given
    // the size as a text box.
    for (auto& ref : Texts)
        if (engine::text::TextRenderer* layer = ref.Get())
            if (!layer->Object().GetComponent<engine::RectTransform>()) layer->SetBoxSize(size);
}

void TextApplier::SetColor(engine::Color color) {
    color_ = color;
    for (auto& ref : Texts)
        if (engine::text::TextRenderer* layer = ref.Get()) layer->SetColor(color);
}

}  // namespace Gui
