// The render module: draws the scene with an SDL renderer.
//
// A frame (DrawFrame, also the module's Render phase) is drawn in this order:
//   1. every active camera that has a render target draws into it (by depth);
//   2. the output is cleared to black (the letterbox bars), the screen area
//      is selected (SetScreenArea);
//   3. every active camera without a render target draws on the screen (by depth);
//   4. the UI graphics draw over everything, in hierarchy order.
// UI graphics under a world-space canvas (Canvas.h) are not part of step 4:
// each camera draws them after its sprites, in hierarchy order, when its
// culling mask has the canvas's layer. Every UI graphic draws with the product
// of its alpha groups' alphas (CanvasGroup) and its state tint (UiGraphic), and a
// screen-space graphic only inside the masks above it (RectMask).
// A camera clears its area with its background colour (unless its clear mode
// is Nothing), then draws its renderers sorted by sorting order, then hierarchy.
// Persistent renderers (Renderer::Persistent) of a camera drawn in a frame are
// drawn once into that camera's persistent layer and shown through it
// (PersistentLayer.h), when they follow each other in the camera's draw order;
// otherwise, and in one-off camera draws (RenderCamera), they draw like the rest.
// A camera's layer goes when a frame draws none of its persistent renderers.
// Triangles that only make upright rectangles are drawn as rectangle copies
// (AxisRects.h): the software renderer draws those several times faster, and
// keeps large scaled images that come back frame after frame ready scaled.
//
// The SDL renderer belongs to the caller (the window, or Graphics' offscreen
// one) and must outlive this object. Device textures for images and render
// targets are made on first use and freed once their owners are gone.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class RenderTarget;
class DrawContext;
class Renderer;
class UiGraphic;
class PersistentLayer;
struct CameraView;
struct DrawVertex;
struct AxisRect;

class SceneRenderer : public EngineModule {
  public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    SDL_Renderer* Native() const { return renderer_; }

    /// Where the screen lies in the output, in output pixels from the TOP left (the SDL
    /// convention); the rest is letterbox. None: the whole output.
    void SetScreenArea(std::optional<PixelRect> area) { screenArea_ = area; }

    /// The frame's render phase: draws the frame and carries the draws out (SDL would
    /// otherwise batch them into the present), so the frame's render time is the drawing.
    void Render(Engine& engine) override {
        DrawFrame(engine);
        Flush();
    }
    void DrawFrame(Engine& engine);
    /// Draws one camera into its render target now (nothing without a target).
    void RenderCamera(Camera& camera);
    /// Carries out the draws SDL has queued so far (SDL batches them until a present or a
    /// read); for timing the drawing itself.
    void Flush();

    /// The target's current pixels as an RGB24 image of its size.
    Image ReadPixels(const RenderTarget& target);
    /// The screen area of the output as an RGB24 image (call after DrawFrame).
    Image ReadScreen();

    struct Stats {
        int cameras = 0;
        int renderers = 0;
        int uiGraphics = 0;
        int drawCalls = 0;
        /// Draws that took SDL's triangle rasteriser: in software many times slower than
        /// the rectangle copies unturned images on whole texels get.
        int triangleDraws = 0;
        /// Persistent renderers drawn into a layer this frame (new ones, or all of them
        /// when a layer was drawn anew), and those shown through a layer.
        int layerDraws = 0;
        int layerRenderers = 0;
    };
    const Stats& LastFrameStats() const { return stats_; }

  private:
    friend class DrawContext;

    struct CachedTexture {
        std::weak_ptr<const char> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        bool opaque = false;                   // every pixel of the image is opaque
        const RenderTarget* target = nullptr;  // for render targets; valid while `owner` lives
    };

    SDL_Texture* TextureFor(const Image& image);
    SDL_Texture* TextureFor(const RenderTarget& target);
    void PruneTextures();
    /// `keepLayer`: persistent renderers go through the camera's layer (frame draws).
    void DrawCamera(Camera& camera, int width, int height, bool keepLayer);
    /// The camera's layer, brought up to date with this frame's persistent renderers
    /// (nullptr: they are drawn directly).
    PersistentLayer* LayerFor(Camera& camera, const CameraView& view, int width, int height);
    /// Drops the layers of cameras this frame did not draw.
    void DropUnusedLayers();
    void CollectScene(Engine& engine);
    /// The `uv` part of the image drawn unturned into `rect` (surface pixels, y up), tinted.
    void CopyTexture(const Image& image, const PixelRect& rect, const PixelRect& uv, Color color,
                     const DrawContext& context);
    /// `image`: the texture's entry when it is an image's (nullptr for render targets).
    void SubmitTriangles(SDL_Texture* texture, const DrawVertex* vertices, std::size_t count,
                         const int* indices, std::size_t indexCount, const DrawContext& context,
                         const CachedTexture* image = nullptr);
    /// Draws triangles that AsAxisRects found to be upright rectangles (AxisRects.h).
    void DrawRects(SDL_Texture* texture, const std::vector<AxisRect>& rects,
                   const CachedTexture* image, const DrawContext& context);
    /// The entry of an image whose texture is made already, else nullptr.
    const CachedTexture* Cached(const Image& image) const;

    // The software renderer scales an image on every draw, and one that reaches past
    // the output's edges is scaled whole into a scratch surface first. A large scaled
    // image drawn the same way two frames running (a backdrop, a vignette) is kept
    // scaled instead: the part on screen, in a texture of its own, copied one to one.
    // Copies go when a frame does not draw them or their image's pixels change.
    struct ScaledCopy;  // in the source file, with the list in Scratch
    /// Draws `r` from a kept scaled copy; false when it is drawn the usual way.
    bool DrawScaledCopy(SDL_Texture* texture, const AxisRect& r, bool opaque,
                        const DrawContext& context);
    bool MakeScaledCopy(ScaledCopy& copy);
    /// Drops the copies made from `source`, or (nullptr) those the last frame did not draw.
    void DropScaledCopies(SDL_Texture* source);
    /// Draws one UI graphic with its alpha groups' alpha and its state tint (nothing when
    /// fully transparent).
    void DrawUiGraphic(UiGraphic& graphic, DrawContext& context);

    SDL_Renderer* renderer_;
    std::optional<PixelRect> screenArea_;
    std::unordered_map<std::uint64_t, CachedTexture> images_;
    std::unordered_map<std::uint64_t, CachedTexture> targets_;
    std::vector<Renderer*> renderers_;  // this frame's, sorted
    std::vector<Camera*> cameras_;
    std::vector<UiGraphic*> ui_;  // screen space, hierarchy order
    struct WorldUi {
        UiGraphic* graphic;
        int layer;
    };
    std::vector<WorldUi> worldUi_;  // under world-space canvases, hierarchy order
    struct Scratch;                 // SDL vertex buffer, reused between draws
    std::unique_ptr<Scratch> scratch_;
    struct CameraLayer {
        const Camera* camera;
        std::weak_ptr<const char> life;
        std::unique_ptr<PersistentLayer> layer;
        std::uint64_t usedFrame;
    };
    std::vector<CameraLayer> layers_;
    Stats stats_;
    bool software_ = false;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
