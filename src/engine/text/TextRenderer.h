// TextRenderer: a component that shows one rich text (see RichTextParser) with
// one material. Stacked on sibling objects, several of them make a layered
// text (face, black, outline, underlay), which is what TextApplier drives.
//
// The text is laid out in a box (boxSize pixels, 0 = unbounded on that axis)
// around the object's pivot: boxPivot (0.5, 0.5) centres the box on the
// object. Layout and image are made lazily and cached: they are made again
// only when something they depend on changed (text, size, box, alignment, best
// fit, colour, or the material's values), never per frame. Best fit's chosen
// size (FontSizeUsed) is final as soon as it is read, so it is ready by the
// end of any frame.
//
// Drawing (the UI pass, after the cameras, in hierarchy order): on an object
// with a RectTransform the box is that rectangle (its size and pivot) and the
// text is drawn in it in screen pixels, scaled with the rectangle. On a world
// object the text stands at the object's position as the main camera sees it,
// pixelsPerUnit text pixels to a world unit, scaled by the object's scale (not
// turned). Rendered() gives the RGBA image and where its top-left corner lies
// in the box's local pixels (x right, y up, relative to the pivot).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Colored.h"
#include "engine/render/Image.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMaterial.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/UiGraphic.h"

namespace engine::text {

class TextRenderer : public UiGraphic, public Colored {
    VANTLE_COMPONENT(TextRenderer)
  public:
    TextRenderer();
    TextRenderer(const TextRenderer& other);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    const std::string& Face() const { return settings_.face; }
    void SetFace(std::string face);

    const TextLayoutSettings& LayoutSettings() const { return settings_; }
    /// Alignment, wrapping, spacing and best fit in one go (font size and box kept separately).
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v);
    void SetWordWrap(bool wrap);
    void SetLineSpacing(float spacing);

    // --- best fit ---
    bool AutoSize() const { return settings_.autoSize; }
    void SetAutoSize(bool enabled);
    float FontSizeMin() const { return settings_.fontSizeMin; }
    void SetFontSizeMin(float size);
    float FontSizeMax() const { return settings_.fontSizeMax; }
    void SetFontSizeMax(float size);
    /// The size the layout used (best fit's choice, or the font size).
    int FontSizeUsed();

    // --- box ---
    Vec2 BoxSize() const { return {settings_.boxWidth, settings_.boxHeight}; }
    void SetBoxSize(Vec2 size);
    Vec2 BoxPivot() const { return boxPivot_; }
    void SetBoxPivot(Vec2 pivot);

    // --- measuring ---
    /// The text's size at the current font size with unbounded width and height.
    PreferredSize Preferred();
    float PreferredWidth() { return Preferred().width; }
    float PreferredHeight() { return Preferred().height; }
    /// The same for another text, laid out like this one.
    PreferredSize PreferredFor(const std::string& text);

    // --- material and colour ---
    /// The shared material (changes to it show on every text that uses it).
    const TextMaterialPtr& SharedMaterial() const { return material_; }
    void SetSharedMaterial(TextMaterialPtr material);
    /// This text's own material: made as a private copy of the shared one on first use.
    TextMaterial& Material();
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override;

    /// Pixels per world unit when drawn on a world object.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : 100.0f; }

    /// The laid-out text (cached).
    const TextLayoutResult& Layout();
    /// The drawn text (cached) and where its top-left pixel lies in local pixels (y up).
    struct Placed {
        const RenderedText* rendered = nullptr;
        Vec2 topLeft;
    };
    Placed Rendered();
    /// How many times the image was made (for tests and statistics).
    int RenderCount() const { return renderCount_; }

    void DrawUi(DrawContext& context) override;

  private:
    /// Takes the box from the object's RectTransform, when it has one.
    void SyncBox();
    void Invalidate() { layoutValid_ = false; }
    Engine* EngineOrNull() const;

    std::string text_;
    TextLayoutSettings settings_;
    Vec2 boxPivot_{0.5f, 0.5f};
    Color color_{1, 1, 1, 1};
    TextMaterialPtr material_;
    bool ownMaterial_ = false;
    float pixelsPerUnit_ = 100.0f;

    std::vector<RichRun> runs_;
    bool runsValid_ = false;
    TextLayoutResult layout_;
    bool layoutValid_ = false;
    RenderedText rendered_;
    bool renderedValid_ = false;
    TextMaterial renderedMaterial_;
    Color renderedColor_;
    int renderCount_ = 0;
    std::shared_ptr<Image> texture_;  // the rendered image as the renderer uploads it
    int textureOf_ = -1;              // the RenderCount it was made from
};

}  // namespace engine::text
