/*
 * Turns a scene into SDL draw calls. DrawContext takes quads, rectangles and triangles in engine
 * coordinates, with y upwards, and hands them to SceneRenderer, which flips y and sends them as
 * rectangle copies where the geometry allows, as triangles otherwise. DrawFrame sets the order:
 * age the caches, collect the active components, draw the cameras with render targets, then the
 * screen cameras, then the UI. Textures are cached by the identity of their image or target, with
 * a token that tells when that owner is gone. Persistent renderers go through a layer per camera,
 * so most frames need not draw them again.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentKind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/AxisRects.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/PersistentLayer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// One draw of an image at another size than its own, identified by texture, rectangles and flip.
// The entry exists from the first sighting, before there is a copy, so that a repeat can be
// recognised.
struct SceneRenderer::ScaledCopy {
    SDL_Texture* source;
    SDL_Rect from;   // texels of the source
    SDL_Rect to;     // the whole scaled image in output pixels
    SDL_Rect shown;  // the part of `to` inside the output: the copy's size
    SDL_RendererFlip flip;
    SDL_Texture* copy;  // nullptr until the draw comes a second time
    std::uint64_t usedFrame;
};

// Buffers kept between calls to save allocations. `vertices`, `rects` and `persistent` are filled
// anew for each use, while `scaled` is a cache that lives across frames.
struct SceneRenderer::Scratch {
    std::vector<SDL_Vertex> vertices;
    std::vector<AxisRect> rects;
    std::vector<ScaledCopy> scaled;
    std::vector<Renderer*> persistent;
};

namespace {

// Clamping comes before the conversion, so 1.5 gives 255 and -0.2 gives 0 instead of wrapping
// round; 0.5 gives 128.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Leaves y as it is: the rectangle must already be measured from the top, as SDL expects.
SDL_Rect ToSdlRect(const PixelRect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

// Fully transparent pixels take the colour of an opaque neighbour, so linear
// filtering does not pull dark fringes into the edges of sprites drawn with
// straight alpha.
void BleedTransparentEdges(std::vector<std::uint8_t>& rgba, int w, int h) {
    const std::vector<std::uint8_t> src = rgba;
    auto at = [&](int x, int y) { return (static_cast<std::size_t>(y) * w + x) * 4; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = at(x, y);
            // Pixels with any alpha keep their colour; the pass touches nothing but the invisible
            // ones.
            if (src[i + 3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::size_t j = at(nx, ny);
                    if (src[j + 3] == 0) continue;
                    r += src[j];
                    g += src[j + 1];
                    b += src[j + 2];
                    ++n;
                }
            // With no visible neighbour the pixel stays as it is. One ring is enough, since linear
            // filtering mixes adjacent texels.
            if (n == 0) continue;
            // Neighbours with red 200 and 100 give red 150. Alpha is not written, so the pixel
            // stays invisible and just its share in the filtering changes.
            rgba[i] = static_cast<std::uint8_t>(r / n);
            rgba[i + 1] = static_cast<std::uint8_t>(g / n);
            rgba[i + 2] = static_cast<std::uint8_t>(b / n);
        }
}

}  // namespace

// --- DrawContext -------------------------------------------------------------------------

void DrawContext::Clear(Color color) {
    SDL_Renderer* r = owner_.renderer_;
    const SDL_Color c = ToSdl(color);
    // Without blending the colour replaces what is there, alpha included. A filled rectangle is
    // used because SDL_RenderClear ignores the viewport and would paint over the bars around the
    // screen area.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    const SDL_Rect all{0, 0, width_, height_};
    SDL_RenderFillRect(r, &all);
    owner_.stats_.drawCalls++;
}

void DrawContext::SetClip(std::optional<PixelRect> clip) {
    // `clip_` mirrors what SDL was last told through this context, so a run of graphics under the
    // same mask sets the clip once.
    if (clip == clip_) return;
    clip_ = clip;
    SDL_Renderer* r = owner_.renderer_;
    if (!clip) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    // Whole-pixel edges; SDL's rectangle runs from the top of the surface (the viewport).
    const auto left = static_cast<int>(std::lround(clip->x));
    // Edges are rounded rather than the width, so two clips that share an edge meet exactly: x
    // 10.4 with width 20.4 runs from 10 to 31.
    const auto right = static_cast<int>(std::lround(clip->x + clip->width));
    // On a surface 600 high, a clip at y 100 with height 50 runs from row 450 to row 500.
    const auto top = height_ - static_cast<int>(std::lround(clip->y + clip->height));
    const auto bottom = height_ - static_cast<int>(std::lround(clip->y));
    const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(r, &rect);
}

void DrawContext::FillRect(const PixelRect& rect, Color color) {
    if (view_) {
        // World points: the rectangle may turn with the view, so it goes as triangles.
        const DrawVertex v[4] = {{{rect.x, rect.y}, color, {}},
                                 {{rect.x + rect.width, rect.y}, color, {}},
                                 {{rect.x + rect.width, rect.y + rect.height}, color, {}},
                                 {{rect.x, rect.y + rect.height}, color, {}}};
        constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
        // The tint is left to SubmitTriangles, which applies it to each vertex; multiplying here
        // too would apply it twice.
        DrawTriangles(static_cast<const Image*>(nullptr), v, indices);
        return;
    }
    // This path does not pass through SubmitTriangles, so it applies the tint itself.
    color = {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
    if (color.a <= 0) return;
    SDL_Renderer* r = owner_.renderer_;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    const SDL_FRect f{rect.x, static_cast<float>(height_) - rect.y - rect.height, rect.width,
                      rect.height};
    SDL_RenderFillRectF(r, &f);
    owner_.stats_.drawCalls++;
}

void DrawContext::DrawTriangles(const Image* image, std::span<const DrawVertex> vertices,
                                std::span<const int> indices) {
    // A null image asks for plain coloured triangles. An image that yields no texture draws
    // nothing, rather than showing up as a solid shape.
    SDL_Texture* tex = image ? owner_.TextureFor(*image) : nullptr;
    if (image && !tex) return;
    // Cached comes after TextureFor, which has made or refreshed the entry, so its `opaque` flag
    // fits the pixels now in the texture.
    owner_.SubmitTriangles(tex, vertices.data(), vertices.size(), indices.data(), indices.size(),
                           *this, image ? owner_.Cached(*image) : nullptr);
}

void DrawContext::DrawTriangles(const RenderTarget& target, std::span<const DrawVertex> vertices,
                                std::span<const int> indices) {
    SDL_Texture* tex = owner_.TextureFor(target);
    if (!tex) return;
    // No cached entry is passed, so a target is blended and gets no scaled copy: its pixels can
    // change with each camera draw, and no revision would tell.
    owner_.SubmitTriangles(tex, vertices.data(), vertices.size(), indices.data(), indices.size(),
                           *this);
}

namespace {
// Corners run bottom left, bottom right, top right, top left. Texture rows run from the top, so
// the two bottom corners take the larger v: for a whole texture, corner 0 gets (0, 1).
void QuadVertices(const Vec2 (&corners)[4], const PixelRect& uv, Color color, DrawVertex (&v)[4]) {
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    v[0] = {corners[0], color, {u0, v1}};
    v[1] = {corners[1], color, {u1, v1}};
    v[2] = {corners[2], color, {u1, v0}};
    v[3] = {corners[3], color, {u0, v0}};
}
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Textures taller or wider than this draw through a plain copy when unturned: the software
// rasteriser's triangles lose the texture position in very large textures (a long text in a
// scroll view, thousands of pixels tall, turns to noise near its bottom).
constexpr int LARGE_TEXTURE_PIXELS = 2048;

// An unturned quad in surface pixels: the part of it inside `visible`, its texture coordinates
// cut with it. `aligned` false for a turned quad (left whole); `shown` false when nothing shows.
// With a texture's size given, each cut is moved outwards to the nearest whole texel, so the
// cut quad still samples whole texels and the renderer can copy it as a rectangle (a cut
// between texels would send a background that overhangs the screen down the far slower
// triangle path every frame); the part outside `visible` is then under a texel wide.
struct CroppedQuad {
    bool aligned = false;
    bool shown = true;
    PixelRect rect;  // surface pixels
    PixelRect uv;
};

// `c` (a texture coordinate) moved to a whole texel of `texels`, towards `toward`.
float SnapToward(float c, float toward, int texels) {
    // Absorbs float error: a coordinate that comes out at texel 100.0004 counts as 100 and is not
    // pushed on to 101.
    constexpr float kOnTexel = 1e-3f;  // texels: already whole
    const float at = c * static_cast<float>(texels);
    // With 100 texels, 0.503 lies at 50.3: towards 1 it becomes 51 (0.51), towards 0 it becomes 50
    // (0.50).
    const float whole = toward > c ? std::ceil(at - kOnTexel) : std::floor(at + kOnTexel);
    const float snapped = whole / static_cast<float>(texels);
    // Never past the quad's own edge (its coordinate need not be a whole texel).
    if ((toward > c && snapped > toward) || (toward < c && snapped < toward)) return toward;
    return snapped;
}

// Works in three steps: intersect the quad with `visible`, carry the cut edges over to texture
// coordinates in proportion, then widen the cuts to whole texels and carry those back to pixels.
// Corners must be in QuadVertices order. A turned or mirrored quad fails the test and is left for
// the caller to draw whole.
CroppedQuad CropAxisAlignedQuad(const Vec2 (&corners)[4], const PixelRect& uv,
                                const PixelRect& visible, int texW, int texH) {
    CroppedQuad out;
    // The strict comparisons also guarantee a width and height above zero, which the divisions
    // further down rely on.
    out.aligned = corners[0].y == corners[1].y && corners[1].x == corners[2].x &&
                  corners[2].y == corners[3].y && corners[3].x == corners[0].x &&
                  corners[1].x > corners[0].x && corners[3].y > corners[0].y;
    if (!out.aligned) return out;
    const PixelRect quad{corners[0].x, corners[0].y, corners[1].x - corners[0].x,
                         corners[3].y - corners[0].y};
    out.rect = quad;
    out.uv = uv;
    float left = std::max(quad.x, visible.x);
    float right = std::min(quad.x + quad.width, visible.x + visible.width);
    float bottom = std::max(quad.y, visible.y);
    float top = std::min(quad.y + quad.height, visible.y + visible.height);
    // A quad that merely touches the edge of the visible area counts as not shown.
    if (right <= left || top <= bottom) {
        out.shown = false;
        return out;
    }
    if (left == quad.x && right == quad.x + quad.width && bottom == quad.y &&
        top == quad.y + quad.height)
        return out;  // wholly inside: drawn exactly as given
    // uv.x runs with x; uv.y runs from the texture's top, so against y.
    const float uLeft = uv.x, uRight = uv.x + uv.width;
    const float vTop = uv.y, vBottom = uv.y + uv.height;
    // A quad from x -50, 200 wide, showing a whole texture and cut at 0, starts at u 0.25.
    float u0 = uLeft + uv.width * (left - quad.x) / quad.width;
    float u1 = uLeft + uv.width * (right - quad.x) / quad.width;
    // The top edge gives the smaller v, so its cut is measured down from the quad's top.
    float v0 = vTop + uv.height * (quad.y + quad.height - top) / quad.height;
    float v1 = vTop + uv.height * (quad.y + quad.height - bottom) / quad.height;
    // Without a texture size there are no texels to snap to, and the exact cut stands. A uv side
    // of zero would make the mapping back divide by zero.
    if (texW > 0 && texH > 0 && uv.width != 0 && uv.height != 0) {
        // Edges that were not cut keep their coordinate exactly. In the example above with 30
        // texels, u 0.25 is texel 7.5 and moves out to 7.
        if (left != quad.x) u0 = SnapToward(u0, uLeft, texW);
        if (right != quad.x + quad.width) u1 = SnapToward(u1, uRight, texW);
        if (top != quad.y + quad.height) v0 = SnapToward(v0, vTop, texH);
        if (bottom != quad.y) v1 = SnapToward(v1, vBottom, texH);
        // The pixel edge follows the snapped coordinate, or the picture would shift and stretch:
        // 7/30 of 200 from -50 puts the left edge at about -3.3.
        left = quad.x + quad.width * (u0 - uLeft) / uv.width;
        right = quad.x + quad.width * (u1 - uLeft) / uv.width;
        top = quad.y + quad.height - quad.height * (v0 - vTop) / uv.height;
        bottom = quad.y + quad.height - quad.height * (v1 - vTop) / uv.height;
    }
    out.rect = {left, bottom, right - left, top - bottom};
    out.uv = {u0, v0, u1 - u0, v1 - v0};
    return out;
}
}  // namespace

void DrawContext::DrawQuad(const Image* image, const Vec2 (&corners)[4], const PixelRect& uv,
                           Color color) {
    // With a world view the corners are world points, which cannot be compared with the surface's
    // pixel bounds, so nothing is cut here.
    if (view_) {
        DrawVertex v[4];
        QuadVertices(corners, uv, color, v);
        DrawTriangles(image, v, kQuadIndices);
        return;
    }
    // Unturned quads are cut to what can show: mostly off-surface geometry (a long text
    // scrolled away) is neither rasterised nor sampled.
    PixelRect visible{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    // Cutting to the clip as well saves work on content scrolled out of a mask.
    if (clip_) visible = Intersection(visible, *clip_);
    const CroppedQuad crop = CropAxisAlignedQuad(corners, uv, visible, image ? image->Width() : 0,
                                                 image ? image->Height() : 0);
    if (!crop.shown) return;
    if (crop.aligned && image &&
        (image->Width() > LARGE_TEXTURE_PIXELS || image->Height() > LARGE_TEXTURE_PIXELS)) {
        // This is reached without a world view alone, so the rectangle is already in surface
        // pixels, as CopyTexture needs it.
        owner_.CopyTexture(*image, crop.rect, crop.uv, color, *this);
        return;
    }
    const PixelRect& r = crop.rect;
    const Vec2 shown[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    DrawVertex v[4];
    // A turned quad goes on with its own corners and coordinates; SDL clips it while drawing.
    QuadVertices(crop.aligned ? shown : corners, crop.aligned ? crop.uv : uv, color, v);
    DrawTriangles(image, v, kQuadIndices);
}

void DrawContext::DrawQuad(const RenderTarget& target, const Vec2 (&corners)[4],
                           const PixelRect& uv, Color color) {
    DrawVertex v[4];
    QuadVertices(corners, uv, color, v);
    DrawTriangles(target, v, kQuadIndices);
}

// --- SceneRenderer -----------------------------------------------------------------------

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), scratch_(std::make_unique<Scratch>()) {
    VANTLE_CHECK(renderer_ != nullptr, "SceneRenderer: give it a live SDL renderer");
    SDL_RendererInfo info{};
    // When the query fails this stays false, which just turns the scaled copies off.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SceneRenderer::~SceneRenderer() {
    // The SDL renderer must still be alive here: destroying it frees its textures too, and they
    // must not be destroyed a second time.
    layers_.clear();
    for (ScaledCopy& c : scratch_->scaled)
        if (c.copy) SDL_DestroyTexture(c.copy);
    for (auto& [id, t] : images_) SDL_DestroyTexture(t.texture);
    for (auto& [id, t] : targets_) SDL_DestroyTexture(t.texture);
}

// Common end of the triangle and most quad draws: projects, flips and tints the vertices, then
// looks for unturned rectangles in them. Those go to DrawRects; anything else goes to
// SDL_RenderGeometry. `image` is null for plain colours and render targets.
void SceneRenderer::SubmitTriangles(SDL_Texture* texture, const DrawVertex* vertices,
                                    std::size_t count, const int* indices, std::size_t indexCount,
                                    const DrawContext& context, const CachedTexture* image) {
    if (count == 0) return;
    auto& out = scratch_->vertices;
    out.resize(count);
    const float h = static_cast<float>(context.Height());
    const Color t = context.Tint();
    const bool tinted = !(t == Color{1, 1, 1, 1});
    const std::optional<CameraView>& view = context.WorldView();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawVertex& v = vertices[i];
        // Without a view the positions are surface pixels already.
        const Vec2 p = view ? view->WorldToPixel(v.position) : v.position;
        out[i].position = {p.x, h - p.y};
        out[i].color =
            ToSdl(tinted ? Color{v.color.r * t.r, v.color.g * t.g, v.color.b * t.b, v.color.a * t.a}
                         : v.color);
        out[i].tex_coord = {v.uv.x, v.uv.y};
    }
    // Untextured triangles blend with the draw blend mode, which clears leave at "none".
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int textureWidth = 0, textureHeight = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    if (AsAxisRects(out, std::span<const int>(indices, indexCount), textureWidth, textureHeight,
                    scratch_->rects)) {
        DrawRects(texture, scratch_->rects, image, context);
        // Counts as one draw however many rectangles the list held; `triangleDraws` below tells
        // how many calls missed this path.
        stats_.drawCalls++;
        return;
    }
    if (SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(count), indices,
                           static_cast<int>(indexCount)) != 0) {
        log::Warning("SceneRenderer: drawing failed - {}", SDL_GetError());
    }
    stats_.drawCalls++;
    stats_.triangleDraws++;
}

void SceneRenderer::DrawRects(SDL_Texture* texture, const std::vector<AxisRect>& rects,
                              const CachedTexture* image, const DrawContext& context) {
    const bool opaque = image && image->opaque;
    // TextureFor leaves its textures on blending, so that is the starting state; the mode is
    // switched when a rectangle needs the other one.
    bool blending = true;
    for (const AxisRect& r : rects) {
        if (r.color.a == 0) continue;
        if (!texture) {
            // The draw blend mode was set by SubmitTriangles before it called this, since there is
            // no texture to carry one.
            SDL_SetRenderDrawColor(renderer_, r.color.r, r.color.g, r.color.b, r.color.a);
            SDL_RenderFillRectF(renderer_, &r.destination);
            continue;
        }
        // True means the rectangle is already on the target. On false it is drawn directly below,
        // which sets the colour and alpha again.
        if (image && DrawScaledCopy(texture, r, opaque, context)) continue;
        SDL_SetTextureColorMod(texture, r.color.r, r.color.g, r.color.b);
        SDL_SetTextureAlphaMod(texture, r.color.a);
        // An opaque image drawn at full alpha covers what is under it: a plain copy.
        const bool blend = !(opaque && r.color.a == 255);
        if (blend != blending) {
            SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            blending = blend;
        }
        const int failed = r.flip == SDL_FLIP_NONE
                               ? SDL_RenderCopyF(renderer_, texture, &r.source, &r.destination)
                               : SDL_RenderCopyExF(renderer_, texture, &r.source, &r.destination, 0,
                                                   nullptr, r.flip);
        if (failed != 0) log::Warning("SceneRenderer: drawing failed - {}", SDL_GetError());
    }
    // The triangle path takes its colours from the vertices alone.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        if (!blending) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

// Draws an unturned part of an image as a single rectangle copy, without the vertex path, so the
// tint and the y flip are done here. `rect` is in surface pixels, measured from the bottom.
void SceneRenderer::CopyTexture(const Image& image, const PixelRect& rect, const PixelRect& uv,
                                Color color, const DrawContext& context) {
    SDL_Texture* texture = TextureFor(image);
    if (!texture) return;
    const Color t = context.Tint();
    const SDL_Color c = ToSdl({color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a});
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    // Both edges are rounded and the size is their difference: u 0.25 to 0.75 on 3000 texels
    // starts at 750 and is 1500 wide.
    const auto x0 = static_cast<int>(std::lround(uv.x * w));
    const auto y0 = static_cast<int>(std::lround(uv.y * h));
    const SDL_Rect source{x0, y0, static_cast<int>(std::lround((uv.x + uv.width) * w)) - x0,
                          static_cast<int>(std::lround((uv.y + uv.height) * h)) - y0};
    const SDL_FRect target{rect.x, static_cast<float>(context.Height()) - rect.y - rect.height,
                           rect.width, rect.height};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (SDL_RenderCopyF(renderer_, texture, &source, &target) != 0)
        log::Warning("SceneRenderer: drawing failed - {}", SDL_GetError());
    // The texture is shared by every draw of the image, and the triangle path expects it to carry
    // no colour of its own.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    stats_.drawCalls++;
}

// Returns the cached texture while the image's revision is the one uploaded. Otherwise it makes
// the texture if there is none and uploads the pixels. Null means there is nothing to draw with:
// the image is empty or SDL could not make a texture.
SDL_Texture* SceneRenderer::TextureFor(const Image& image) {
    if (image.Empty()) return nullptr;
    CachedTexture& entry = images_[image.Identity().Id()];
    if (entry.texture && entry.revision == image.Revision()) return entry.texture;
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
        if (!entry.texture) {
            log::Error("SceneRenderer: cannot make a {}x{} texture - {}", image.Width(),
                       image.Height(), SDL_GetError());
            // The lookup above has already inserted an entry; removing it leaves no entry without
            // a texture, and the next draw tries again.
            images_.erase(image.Identity().Id());
            return nullptr;
        }
        // The token does not keep the image alive; PruneTextures frees the texture once it has
        // expired.
        entry.owner = image.Identity().Token();
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, image.Filter() == TextureFilter::Nearest
                                                   ? SDL_ScaleModeNearest
                                                   : SDL_ScaleModeLinear);
    }
    // A copy, because the bleeding changes pixels that the image itself must keep.
    std::vector<std::uint8_t> rgba = image.Format() == PixelFormat::RGBA32
                                         ? image.Bytes()
                                         : image.Converted(PixelFormat::RGBA32).Bytes();
    // Nearest sampling never mixes neighbouring texels, so it has no fringes to prevent.
    if (image.Filter() == TextureFilter::Linear)
        BleedTransparentEdges(rgba, image.Width(), image.Height());
    DropScaledCopies(entry.texture);  // made from the pixels that are replaced
    entry.opaque = true;
    // Starts at the first alpha byte and steps a pixel at a time, stopping at the first value
    // below 255: one such pixel makes the whole image blend.
    for (std::size_t i = 3; i < rgba.size() && entry.opaque; i += 4) entry.opaque = rgba[i] == 255;
    SDL_UpdateTexture(entry.texture, nullptr, rgba.data(), image.Width() * 4);
    entry.revision = image.Revision();
    // The texture holds the pixels now; a picture from a file can decode them again.
    image.ReleaseDecodedPixels();
    return entry.texture;
}

// Looks up without uploading, so TextureFor must come first if the entry is to be current. Null
// when the image has no texture.
const SceneRenderer::CachedTexture* SceneRenderer::Cached(const Image& image) const {
    const auto it = images_.find(image.Identity().Id());
    return it != images_.end() ? &it->second : nullptr;
}

namespace {
// Scaled copies are kept for draws at least this large (output pixels): below it the
// scaling costs less than keeping the copy.
constexpr int kScaledCopyMinArea = 128 * 128;

// The part of `d` on the surface, fractions cut off. In a surface 120 wide, x -50 with width 200
// gives 0 to 120. A rectangle wholly outside gets size zero, never a negative one.
SDL_Rect Visible(const SDL_FRect& d, int width, int height) {
    const int x0 = std::max(0, static_cast<int>(d.x)), y0 = std::max(0, static_cast<int>(d.y));
    const int x1 = std::min(width, static_cast<int>(d.x + d.w));
    const int y1 = std::min(height, static_cast<int>(d.y + d.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

// Saves the software renderer from scaling the same large image each frame. The first sighting is
// recorded, the second makes a copy at output size, and later ones reuse it. False tells the
// caller to draw directly. Colour and alpha are not part of the match but are set on the copy at
// each draw, so an image that fades keeps its copy.
bool SceneRenderer::DrawScaledCopy(SDL_Texture* texture, const AxisRect& r, bool opaque,
                                   const DrawContext& context) {
    if (!software_) return false;
    const SDL_Rect whole{static_cast<int>(r.destination.x), static_cast<int>(r.destination.y),
                         static_cast<int>(r.destination.w), static_cast<int>(r.destination.h)};
    if (whole.w == r.source.w && whole.h == r.source.h) return false;  // a plain copy already
    const SDL_Rect shown = Visible(r.destination, context.Width(), context.Height());
    // The limit is 16384 pixels of visible area: 200 x 80 stays below it, 200 x 100 passes.
    if (shown.w * shown.h < kScaledCopyMinArea) return false;
    ScaledCopy* copy = nullptr;
    // At most one entry can match, as a new one is added just when none does.
    for (ScaledCopy& c : scratch_->scaled)
        if (c.source == texture && SameRect(c.from, r.source) && SameRect(c.to, whole) &&
            SameRect(c.shown, shown) && c.flip == r.flip)
            copy = &c;
    if (!copy) {
        // Seen once: drawn directly; a copy is made if the same draw comes again.
        scratch_->scaled.push_back({texture, r.source, whole, shown, r.flip, nullptr, frame_});
        return false;
    }
    copy->usedFrame = frame_;
    // If no copy can be made, the entry stays without one: this draw goes directly and the next
    // one tries again.
    if (!copy->copy && !MakeScaledCopy(*copy)) return false;
    SDL_SetTextureColorMod(copy->copy, r.color.r, r.color.g, r.color.b);
    SDL_SetTextureAlphaMod(copy->copy, r.color.a);
    SDL_SetTextureBlendMode(copy->copy,
                            opaque && r.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect all{0, 0, shown.w, shown.h};
    if (SDL_RenderCopy(renderer_, copy->copy, &all, &shown) != 0)
        log::Warning("SceneRenderer: drawing failed - {}", SDL_GetError());
    return true;
}

// Renders the visible part of the scaled image into a texture of its own. It is called in the
// middle of drawing, so the target and viewport are saved and put back before it returns.
bool SceneRenderer::MakeScaledCopy(ScaledCopy& c) {
    c.copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               c.shown.w, c.shown.h);
    if (!c.copy) return false;
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_Rect previousViewport{};
    SDL_RenderGetViewport(renderer_, &previousViewport);
    SDL_SetRenderTarget(renderer_, c.copy);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The image scaled as a whole, as the direct draw would scale it, of which the
    // copy keeps the part on screen.
    SDL_SetTextureBlendMode(c.source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(c.source, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.source, 255);
    // Shifts the whole image so that its visible part starts at the copy's corner: an image at x
    // -50 shown from 0 is drawn at -50, and the copy begins 50 pixels into it.
    const SDL_Rect at{c.to.x - c.shown.x, c.to.y - c.shown.y, c.to.w, c.to.h};
    const int failed = SDL_RenderCopyEx(renderer_, c.source, &c.from, &at, 0, nullptr, c.flip);
    // Blending was off so that the copy takes the source's alpha unmixed. The source is the shared
    // cached texture, so it goes back to blending even when the draw failed.
    SDL_SetTextureBlendMode(c.source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_RenderSetViewport(renderer_, &previousViewport);
    if (failed != 0) {
        SDL_DestroyTexture(c.copy);
        c.copy = nullptr;
        return false;
    }
    return true;
}

// With a source, drops the copies made from it; with null, those the last frame did not use. The
// latter relies on `frame_` having just been raised: at frame 10 an entry used in 9 stays and one
// used in 8 goes.
void SceneRenderer::DropScaledCopies(SDL_Texture* source) {
    std::erase_if(scratch_->scaled, [&](ScaledCopy& c) {
        const bool drop = source ? c.source == source : c.usedFrame + 1 < frame_;
        if (drop && c.copy) SDL_DestroyTexture(c.copy);
        return drop;
    });
}

// Makes the target's texture on first use and returns the same one from then on. A released target
// gives null before the lookup, so asking for it cannot bring its texture back.
SDL_Texture* SceneRenderer::TextureFor(const RenderTarget& target) {
    if (target.Released()) return nullptr;
    CachedTexture& entry = targets_[target.Identity().Id()];
    if (entry.texture) return entry.texture;
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      target.Width(), target.Height());
    if (!entry.texture) {
        log::Error("SceneRenderer: cannot make a {}x{} render target - {}", target.Width(),
                   target.Height(), SDL_GetError());
        targets_.erase(target.Identity().Id());
        return nullptr;
    }
    entry.owner = target.Identity().Token();
    // A plain pointer, to be read just while `owner` has not expired.
    entry.target = &target;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    // A new target starts black and opaque, like a camera that has not drawn yet.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, entry.texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return entry.texture;
}

void SceneRenderer::PruneTextures() {
    std::erase_if(images_, [this](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        // Copies are matched by texture address, which SDL may hand out again for another image,
        // so they must go before the texture does.
        DropScaledCopies(kv.second.texture);
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    // Released targets are freed here too; a released target never draws again.
    std::erase_if(targets_, [](auto& kv) {
        // The token is tested first, so the target is not touched once it has been destroyed.
        if (!kv.second.owner.expired() && !kv.second.target->Released()) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

// Refills the lists of renderers, cameras and UI graphics in hierarchy order, from components that
// are active and enabled.
void SceneRenderer::CollectScene(Engine& engine) {
    renderers_.clear();
    cameras_.clear();
    ui_.clear();
    worldUi_.clear();
    engine.GetScene().ForEachObject(false, [&](GameObject& o) {
        bool canvasKnown = false;
        const Canvas* canvas = nullptr;
        for (const auto& c : o.Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            Component* comp = c.get();
            if (auto* r = ComponentAs<Renderer>(comp))
                renderers_.push_back(r);
            else if (auto* cam = ComponentAs<Camera>(comp))
                cameras_.push_back(cam);
            else if (auto* g = ComponentAs<UiGraphic>(comp)) {
                // The canvas is looked up once per object, and not at all for objects without a
                // graphic.
                if (!canvasKnown) {
                    canvas = Canvas::Of(o);
                    canvasKnown = true;
                }
                // A graphic with no canvas above it is treated as screen UI.
                if (canvas && canvas->IsWorldSpace())
                    worldUi_.push_back({g, canvas->Layer()});
                else
                    ui_.push_back(g);
            }
        }
    });
    // Stable, so hierarchy order decides between equals: orders 0, 5, 0 for A, B, C draw as A, C,
    // B.
    std::stable_sort(
        renderers_.begin(), renderers_.end(),
        [](const Renderer* a, const Renderer* b) { return a->SortingOrder() < b->SortingOrder(); });
    // Cameras of greater depth come later and so draw over the earlier ones.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

// Draws the collected scene as one camera sees it. The caller must have set the target and
// viewport and run CollectScene. `keepLayer` false draws persistent renderers one by one, like the
// others.
void SceneRenderer::DrawCamera(Camera& camera, int width, int height, bool keepLayer) {
    DrawContext context(*this, width, height);
    if (camera.Clear() == Camera::ClearMode::SolidColor) context.Clear(camera.BackgroundColor());
    CameraView view = camera.View();
    // The size comes from the surface being drawn into, so that the projection fits it.
    view.width = width;
    view.height = height;
    const std::uint32_t mask = camera.CullingMask();
    PersistentLayer* layer = keepLayer ? LayerFor(camera, view, width, height) : nullptr;
    bool layerShown = false;
    for (Renderer* r : renderers_) {
        // Layer 3 tests bit value 8. SetLayer keeps layers within 0 to 31, so the shift stays in
        // range.
        if (!(mask & (1u << r->Layer()))) continue;
        if (layer && r->Persistent()) {
            if (!layerShown) {
                layer->Composite();
                // Composite makes two copies, the cover and the colour.
                stats_.drawCalls += 2;
                stats_.layerRenderers += static_cast<int>(layer->Size());
                layerShown = true;
            }
            continue;
        }
        CallHook(*r, "Draw", [&] { r->Draw(context, view); });
        stats_.renderers++;
    }
    if (!worldUi_.empty()) {
        // World-space UI comes after all renderers, whatever their sorting order. The view makes
        // the context read the graphics' coordinates as world points.
        context.SetWorldView(view);
        for (const WorldUi& w : worldUi_)
            if (mask & (1u << w.layer)) DrawUiGraphic(*w.graphic, context);
        context.SetWorldView(std::nullopt);
        context.SetTint({1, 1, 1, 1});
    }
    stats_.cameras++;
}

// Brings the camera's layer up to date and returns it, or null when the persistent renderers must
// be drawn directly. Gathers this frame's run, finds or makes the layer, lets Prepare say how much
// of it still holds, and draws the rest into both textures.
PersistentLayer* SceneRenderer::LayerFor(Camera& camera, const CameraView& view, int width,
                                         int height) {
    // This frame's persistent renderers of the camera, in draw order; a layer holds them
    // only when nothing else draws between them.
    std::vector<Renderer*>& run = scratch_->persistent;
    run.clear();
    const std::uint32_t mask = camera.CullingMask();
    bool ended = false;
    for (Renderer* r : renderers_) {
        if (!(mask & (1u << r->Layer()))) continue;
        if (!r->Persistent()) {
            // A plain renderer ends the run once it has begun: in P P N P the last P finds `ended`
            // set, while in N P P it never is.
            ended = !run.empty();
            continue;
        }
        if (ended) return nullptr;  // drawn directly this frame; the layer waits
        run.push_back(r);
    }
    auto it = std::find_if(layers_.begin(), layers_.end(), [&](const CameraLayer& l) {
        return l.camera == &camera && !l.life.expired();
    });
    if (run.empty()) {
        // With nothing persistent left in view, the two surface-sized textures are freed at once.
        if (it != layers_.end()) layers_.erase(it);
        return nullptr;
    }
    if (it == layers_.end()) {
        layers_.push_back(
            {&camera, camera.LifeToken(), std::make_unique<PersistentLayer>(renderer_), frame_});
        it = layers_.end() - 1;
    }
    it->usedFrame = frame_;
    PersistentLayer& layer = *it->layer;
    std::size_t kept = 0;
    if (!layer.Prepare(run, view, width, height, kept)) return nullptr;
    // The usual case once everything has landed: no target switch and no drawing.
    if (kept == run.size()) return &layer;

    // With 10 kept out of 12, this covers the last two. It points into the scratch list, which
    // must not change until Drawn has read it.
    const std::span<Renderer* const> added(run.data() + kept, run.size() - kept);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_Rect previousViewport{};
    SDL_RenderGetViewport(renderer_, &previousViewport);
    DrawContext context(*this, width, height);
    for (SDL_Texture* target : {layer.Colour(), layer.Cover()}) {
        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderSetViewport(renderer_, nullptr);
        // The cover takes the same draws in black: each pixel keeps its below-factor.
        context.SetTint(target == layer.Cover() ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1});
        // Draw runs twice for each renderer, once per texture, and must give the same shapes both
        // times. At alpha 0.25, black over the white cover leaves about 191, three quarters of
        // what lies below.
        for (Renderer* r : added) CallHook(*r, "Draw", [&] { r->Draw(context, view); });
    }
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_RenderSetViewport(renderer_, &previousViewport);
    layer.Drawn(added);
    stats_.layerDraws += static_cast<int>(added.size());
    return &layer;
}

// Must run after the last camera of the frame, as LayerFor marks the layers in use while the
// cameras draw.
void SceneRenderer::DropUnusedLayers() {
    std::erase_if(layers_, [this](const CameraLayer& l) {
        return l.life.expired() || l.usedFrame != frame_;
    });
}

void SceneRenderer::DrawUiGraphic(UiGraphic& graphic, DrawContext& context) {
    const float alpha = CanvasGroup::EffectiveAlpha(graphic.Object());
    if (alpha <= 0) return;
    const Color t = graphic.StateTint();
    // State and group alpha multiply: 0.5 and 0.5 give 0.25. The tint stays on the context, and
    // the next graphic sets its own.
    context.SetTint({t.r, t.g, t.b, t.a * alpha});
    CallHook(graphic, "DrawUi", [&] { graphic.DrawUi(context); });
    stats_.uiGraphics++;
}

// Draws one camera into its render target at once, outside the frame's order. Does nothing without
// a usable target. The collected lists are replaced by those of this camera's engine.
void SceneRenderer::RenderCamera(Camera& camera) {
    const auto& target = camera.TargetTexture();
    if (!target) return;
    SDL_Texture* tex = TextureFor(*target);
    if (!tex) return;
    CollectScene(camera.GetEngine());
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, tex);
    SDL_RenderSetViewport(renderer_, nullptr);
    // Layers are kept out of it, so a draw on request leaves what DrawFrame holds untouched.
    DrawCamera(camera, target->Width(), target->Height(), false);
    SDL_SetRenderTarget(renderer_, previous);
}

void SceneRenderer::DrawFrame(Engine& engine) {
    stats_ = {};
    // Raised before anything else, since both caches judge age by comparing with this number.
    ++frame_;
    DropScaledCopies(nullptr);
    PruneTextures();
    CollectScene(engine);

    // 1. Cameras that draw into render targets.
    for (Camera* camera : cameras_) {
        // Targets are drawn before the screen, so a UI image that shows one has this frame's
        // picture.
        const auto& target = camera->TargetTexture();
        if (!target) continue;
        SDL_Texture* tex = TextureFor(*target);
        if (!tex) continue;
        SDL_SetRenderTarget(renderer_, tex);
        SDL_RenderSetViewport(renderer_, nullptr);
        DrawCamera(*camera, target->Width(), target->Height(), true);
    }

    // 2. The output: black bars, then the screen area.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_Rect area{0, 0, outW, outH};
    if (screenArea_) area = ToSdlRect(*screenArea_);
    // Everything after this measures from the corner of the screen area, and the bars outside it
    // stay black.
    SDL_RenderSetViewport(renderer_, &area);

    // 3. Cameras that draw on the screen.
    for (Camera* camera : cameras_)
        if (!camera->TargetTexture()) DrawCamera(*camera, area.w, area.h, true);
    // Both camera passes are over, so a layer not marked by now went unused this frame.
    DropUnusedLayers();

    // 4. The UI over everything, each graphic inside the masks above it.
    DrawContext ui(*this, area.w, area.h);
    for (UiGraphic* g : ui_) {
        const std::optional<PixelRect> clip = RectMask::ClipFor(g->Object());
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;  // masked out whole
        ui.SetClip(clip);
        DrawUiGraphic(*g, ui);
    }
    // SDL keeps a clip until told otherwise, so it must not outlive this context.
    ui.SetClip(std::nullopt);
}

// SDL may queue draw calls; this makes it carry them out without presenting the frame.
void SceneRenderer::Flush() {
    SDL_RenderFlush(renderer_);
}

// The result has the target's size even when reading fails, which just the log shows. A target
// nothing has drawn into yet gets its texture here and reads as black.
Image SceneRenderer::ReadPixels(const RenderTarget& target) {
    Image image(target.Width(), target.Height(), PixelFormat::RGB24);
    SDL_Texture* tex = TextureFor(target);
    if (!tex) return image;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, tex);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.Bytes().data(),
                             image.Pitch()) != 0)
        log::Error("SceneRenderer: reading a render target failed - {}", SDL_GetError());
    SDL_SetRenderTarget(renderer_, previous);
    return image;
}

// Reads the same area DrawFrame draws into, without the bars. Call it after drawing and before
// presenting, because SDL does not keep the back buffer's contents past a present.
Image SceneRenderer::ReadScreen() {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_Rect area{0, 0, outW, outH};
    if (screenArea_) area = ToSdlRect(*screenArea_);
    Image image(area.w, area.h, PixelFormat::RGB24);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    // With the viewport reset, `area` is measured from the corner of the whole output.
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB24, image.Bytes().data(),
                             image.Pitch()) != 0)
        log::Error("SceneRenderer: reading the screen failed - {}", SDL_GetError());
    SDL_SetRenderTarget(renderer_, previous);
    return image;
}

}  // namespace engine
