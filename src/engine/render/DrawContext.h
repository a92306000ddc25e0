// The surface one camera (or the UI pass) draws on during a frame.
//
// Coordinates are pixels of that surface with the origin at the bottom left
// and y up, like the screen. Colours multiply the texture's colour (straight
// alpha, blended over what is already drawn). Textures are images or render
// targets; the renderer uploads them on first use and keeps them while their
// owners live. A DrawContext only exists during SceneRenderer's draw calls:
// never keep one.
//
// Two settings belong to the caller of a draw (the UI pass sets them per
// graphic): a tint that multiplies every colour drawn (an alpha group's alpha,
// a button's colour transition), and a world view that maps the positions
// given (world units) to the surface's pixels (world-space UI drawn by a
// camera). Without a world view positions are the surface's pixels.
#pragma once

#include <cstddef>
#include <span>

#include <optional>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

class Image;
class RenderTarget;
class SceneRenderer;

struct DrawVertex {
    Vec2 position;  // pixels, origin bottom left, y up
    Color color;
    Vec2 uv;  // texture coordinates: (0, 0) top left of the texture, (1, 1) bottom right
};

class DrawContext {
  public:
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Sets every pixel of the surface to `color` (alpha included, no blending).
    void Clear(Color color);
    /// Blends a solid rectangle over the surface.
    void FillRect(const PixelRect& rect, Color color);

    /// Indexed triangles with an image texture (none: plain vertex colours).
    void DrawTriangles(const Image* image, std::span<const DrawVertex> vertices,
                       std::span<const int> indices);
    /// Indexed triangles textured with a render target's current pixels.
    void DrawTriangles(const RenderTarget& target, std::span<const DrawVertex> vertices,
                       std::span<const int> indices);

    /// A textured quad. Corners in order bottom left, bottom right, top right, top left.
    /// `uv` is the part of the texture shown, as fractions (x from the left, y from the top).
    /// An unturned quad in pixels is cut to the surface and the clip before it is drawn.
    void DrawQuad(const Image* image, const Vec2 (&corners)[4], const PixelRect& uv, Color color);
    void DrawQuad(const RenderTarget& target, const Vec2 (&corners)[4], const PixelRect& uv,
                  Color color);

    /// Multiplies every colour drawn from now on (componentwise, alpha included).
    void SetTint(Color tint) { tint_ = tint; }
    Color Tint() const { return tint_; }
    /// Positions given from now on are world points seen through `view` (none: pixels).
    void SetWorldView(std::optional<CameraView> view) { view_ = view; }
    const std::optional<CameraView>& WorldView() const { return view_; }
    /// Surface pixels per unit of the positions given: 1, or the world view's pixels per unit.
    float PixelsPerUnit() const { return view_ ? view_->PixelsPerUnit() : 1.0f; }
    /// Draws from now on only inside `clip` (surface pixels, edges rounded to whole pixels);
    /// none: the whole surface.
    void SetClip(std::optional<PixelRect> clip);

  private:
    friend class SceneRenderer;
    DrawContext(SceneRenderer& owner, int width, int height)
        : owner_(owner), width_(width), height_(height) {}

    SceneRenderer& owner_;
    int width_;
    int height_;
    Color tint_{1, 1, 1, 1};
    std::optional<CameraView> view_;
    std::optional<PixelRect> clip_;
};

}  // namespace engine
