/*
 * Turns one rich text into a textured quad through a chain of caches: parsed runs, layout, image,
 * texture. Each stage is made when the next one asks for it: DrawUi pulls on Rendered, which pulls
 * on Layout, which first takes the box from the RectTransform. Setters that affect the layout only
 * clear a flag, while colour and material are compared with the values the last image was made
 * from. Layout has to run before the image's flag is tested, because making a new layout is what
 * clears it.
 */
#include "engine/text/TextRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"
#include "engine/ui/RectTransform.h"

namespace engine::text {

TextRenderer::TextRenderer() : material_(std::make_shared<TextMaterial>()) {}

// Copies the settings but none of the caches, so the copy parses, lays out and draws for itself. A
// private material is cloned, so edits to one text do not show on the other; a shared one stays
// shared.
TextRenderer::TextRenderer(const TextRenderer& other)
    : UiGraphic(other),
      text_(other.text_),
      settings_(other.settings_),
      boxPivot_(other.boxPivot_),
      color_(other.color_),
      material_(other.ownMaterial_ ? std::make_shared<TextMaterial>(*other.material_)
                                   : other.material_),
      ownMaterial_(other.ownMaterial_),
      pixelsPerUnit_(other.pixelsPerUnit_) {}

void TextRenderer::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // Only new text drops the parsed runs; the layout setters below keep them and clear just the
    // layout.
    runsValid_ = false;
    Invalidate();
}

void TextRenderer::SetFontSize(float size) {
    if (size == settings_.fontSize) return;
    settings_.fontSize = size;
    Invalidate();
}

void TextRenderer::SetFace(std::string face) {
    if (face == settings_.face) return;
    settings_.face = std::move(face);
    Invalidate();
}

void TextRenderer::SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
    if (h == settings_.horizontal && v == settings_.vertical) return;
    settings_.horizontal = h;
    settings_.vertical = v;
    Invalidate();
}

void TextRenderer::SetWordWrap(bool wrap) {
    if (wrap == settings_.wordWrap) return;
    settings_.wordWrap = wrap;
    Invalidate();
}

void TextRenderer::SetLineSpacing(float spacing) {
    if (spacing == settings_.lineSpacing) return;
    settings_.lineSpacing = spacing;
    Invalidate();
}

void TextRenderer::SetAutoSize(bool enabled) {
    if (enabled == settings_.autoSize) return;
    settings_.autoSize = enabled;
    Invalidate();
}

void TextRenderer::SetFontSizeMin(float size) {
    if (size == settings_.fontSizeMin) return;
    settings_.fontSizeMin = size;
    Invalidate();
}

void TextRenderer::SetFontSizeMax(float size) {
    if (size == settings_.fontSizeMax) return;
    settings_.fontSizeMax = size;
    Invalidate();
}

void TextRenderer::SetBoxSize(Vec2 size) {
    if (size.x == settings_.boxWidth && size.y == settings_.boxHeight) return;
    settings_.boxWidth = size.x;
    settings_.boxHeight = size.y;
    Invalidate();
}

// Needs no Invalidate: the pivot only moves the finished image, and Rendered applies it on each
// call.
void TextRenderer::SetBoxPivot(Vec2 pivot) {
    boxPivot_ = pivot;
}

// Null gives a fresh default material, so material_ can be dereferenced without a test. Clearing
// ownMaterial_ makes the next Material() call copy again instead of editing the shared one.
void TextRenderer::SetSharedMaterial(TextMaterialPtr material) {
    material_ = material ? std::move(material) : std::make_shared<TextMaterial>();
    ownMaterial_ = false;
}

TextMaterial& TextRenderer::Material() {
    if (!ownMaterial_) {
        material_ = std::make_shared<TextMaterial>(*material_);
        ownMaterial_ = true;
    }
    return *material_;
}

void TextRenderer::SetColor(Color color) {
    color_ = color;
}

Engine* TextRenderer::EngineOrNull() const {
    return Engine::Current();
}

// With a RectTransform, its size and pivot overwrite what SetBoxSize and SetBoxPivot stored. An
// unchanged size keeps the layout, since SetBoxSize compares first.
void TextRenderer::SyncBox() {
    const RectTransform* rt = Object().GetComponent<RectTransform>();
    if (!rt) return;
    const PixelRect r = rt->Rect();
    SetBoxSize({r.width, r.height});
    boxPivot_ = rt->Pivot();
}

const TextLayoutResult& TextRenderer::Layout() {
    // Comes before the layoutValid_ test because a resized rectangle clears that flag.
    SyncBox();
    if (!runsValid_) {
        runs_ = ParseRichText(text_);
        runsValid_ = true;
    }
    if (!layoutValid_) {
        Engine* e = EngineOrNull();
        if (e)
            layout_ = LayOut(FontLibrary::Of(*e), InlineSprites::Of(*e), runs_, settings_);
        else
            layout_ = {};
        layoutValid_ = true;
        renderedValid_ = false;
    }
    return layout_;
}

int TextRenderer::FontSizeUsed() {
    return Layout().fontSizeUsed;
}

PreferredSize TextRenderer::Preferred() {
    Engine* e = EngineOrNull();
    if (!e) return {};
    // Called for its parsing alone; the layout made for the current box is not used in the
    // measurement.
    if (!runsValid_) Layout();
    return text::Preferred(FontLibrary::Of(*e), InlineSprites::Of(*e), runs_, settings_);
}

PreferredSize TextRenderer::PreferredFor(const std::string& text) {
    Engine* e = EngineOrNull();
    if (!e) return {};
    return text::Preferred(FontLibrary::Of(*e), InlineSprites::Of(*e), ParseRichText(text),
                           settings_);
}

TextRenderer::Placed TextRenderer::Rendered() {
    const TextLayoutResult& layout = Layout();
    // The material is compared by value because a shared one can be edited through another holder,
    // which tells this text nothing.
    if (!renderedValid_ || !(renderedMaterial_ == *material_) || !(renderedColor_ == color_)) {
        Engine* e = EngineOrNull();
        rendered_ = e ? Rasterize(FontLibrary::Of(*e), InlineSprites::Of(*e), layout,
                                  settings_.face, *material_, color_)
                      : RenderedText{};
        renderedMaterial_ = *material_;
        renderedColor_ = color_;
        renderedValid_ = true;
        ++renderCount_;
    }
    // The box in local pixels (y up): its top-left corner relative to the object's position.
    const float boxW = settings_.boxWidth > 0 ? settings_.boxWidth : layout.width;
    const float boxH = settings_.boxHeight > 0 ? settings_.boxHeight : layout.height;
    // A 200 x 100 box with pivot (0.5, 0.5) has its top left at (-100, 50). The image offset
    // counts y downwards, so it is subtracted: an offset of (10, 20) puts the image at (-90, 30).
    const Vec2 boxTopLeft{-boxPivot_.x * boxW, (1 - boxPivot_.y) * boxH};
    return {&rendered_, {boxTopLeft.x + rendered_.offset.x, boxTopLeft.y - rendered_.offset.y}};
}

}  // namespace engine::text

namespace engine::text {

void TextRenderer::DrawUi(DrawContext& context) {
    if (color_.a <= 0) return;
    const Placed placed = Rendered();
    const Bitmap& bitmap = placed.rendered->image;
    if (bitmap.Empty()) return;
    // renderCount_ grows with each new image, so a differing textureOf_ means the texture holds an
    // older one; its start value of -1 matches no count.
    if (!texture_ || textureOf_ != renderCount_) {
        texture_ = std::make_shared<Image>(bitmap.width, bitmap.height, PixelFormat::RGBA32);
        std::copy(bitmap.pixels.begin(), bitmap.pixels.end(), texture_->Bytes().begin());
        textureOf_ = renderCount_;
    }
    // Where the box's pivot lands on the screen, and how many screen pixels a text pixel is.
    Vec2 origin;
    Vec2 scale{1, 1};
    if (const RectTransform* rt = Object().GetComponent<RectTransform>()) {
        const PixelRect local = rt->Rect();
        const PixelRect world = rt->WorldRect();
        origin = rt->WorldPivot();
        // A rectangle 200 wide locally and 300 on screen scales the text by 1.5. A side of 0 keeps
        // scale 1 and avoids dividing by zero.
        if (local.width > 0) scale.x = world.width / local.width;
        if (local.height > 0) scale.y = world.height / local.height;
    } else {
        const Camera* camera = Camera::Main(GetScene());
        if (!camera) return;
        const CameraView view = camera->View();
        origin = view.WorldToPixel(Object().Position().xy());
        const Vec3 lossy = Object().LossyScale();
        // Screen pixels per text pixel: a view at 50 pixels per unit with pixelsPerUnit_ at 100
        // gives 0.5, which an object scale of 2 brings back to 1.
        const float k = view.PixelsPerUnit() / pixelsPerUnit_;
        scale = {k * lossy.x, k * lossy.y};
    }
    const float x0 = origin.x + placed.topLeft.x * scale.x;
    const float y1 = origin.y + placed.topLeft.y * scale.y;
    const float w = static_cast<float>(bitmap.width) * scale.x;
    const float h = static_cast<float>(bitmap.height) * scale.y;
    const Vec2 corners[4] = {{x0, y1 - h}, {x0 + w, y1 - h}, {x0 + w, y1}, {x0, y1}};
    // Drawn in plain white because the text's colour is already in the bitmap.
    context.DrawQuad(texture_.get(), corners, PixelRect{0, 0, 1, 1}, Color{1, 1, 1, 1});
}

}  // namespace engine::text
