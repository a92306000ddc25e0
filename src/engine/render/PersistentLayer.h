// One camera's picture of its persistent renderers (Renderer::Persistent), kept by
// the scene renderer between frames: each renderer is drawn into it once, when it
// first shows, and the layer is put on the camera's surface as one picture each
// frame, so a field of thousands of landed stains costs what an empty one does.
//
// The look is that of drawing each renderer over what lies beneath, in turn, with
// straight alpha (c * a + below * (1 - a)). Two textures of the surface's size keep
// it: `cover`, white where nothing was drawn, is every drawn pixel's below-factor
// multiplied up (each renderer drawn in black over it), and `colour`, black where
// nothing was drawn, is the renderers blended over black. Putting the layer on the
// surface multiplies the surface by `cover` (modulate), then adds `colour`: the same
// sum as the draws one by one, to 8-bit rounding. Both blend modes exist in every
// SDL renderer, the software one included; custom blend modes do not.
//
// The layer holds the renderers it was drawn from, in order, with their look
// signatures. What the caller hands it each frame must begin with that list, each
// renderer alive and looking the same, and the view and size must be those it was
// drawn with; otherwise it is cleared and drawn anew (a round reset, a resize, a
// moved camera). Renderers after the kept ones are drawn onto it alone.
//
// Owned by one SceneRenderer; its textures belong to that SDL renderer and are freed
// with the layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Camera.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Renderer;

class PersistentLayer {
  public:
    explicit PersistentLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PersistentLayer();
    PersistentLayer(const PersistentLayer&) = delete;
    PersistentLayer& operator=(const PersistentLayer&) = delete;

    /// How many of `current` (this frame's persistent renderers, in draw order) the layer
    /// already holds. When it no longer matches them, the view or the size, it is cleared
    /// and 0 is returned; false when its textures cannot be made.
    bool Prepare(std::span<Renderer* const> current, const CameraView& view, int width, int height,
                 std::size_t& kept);
    /// Records `added` as drawn (after the caller drew them into both textures).
    void Drawn(std::span<Renderer* const> added);

    /// The textures the caller draws into: colours blended over black, and the same draws
    /// in black over white.
    SDL_Texture* Colour() const { return colour_; }
    SDL_Texture* Cover() const { return cover_; }

    /// Puts the layer on the current target at (0, 0), its own size, 1:1.
    void Composite();

    std::size_t Size() const { return drawn_.size(); }

  private:
    struct Entry {
        const Renderer* renderer;
        std::weak_ptr<const char> life;
        std::uint64_t look;
    };
    bool Matches(std::span<Renderer* const> current, const CameraView& view, int width,
                 int height) const;
    void Clear();
    void FreeTextures();

    SDL_Renderer* renderer_;
    SDL_Texture* colour_ = nullptr;
    SDL_Texture* cover_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    CameraView view_;
    std::vector<Entry> drawn_;
};

}  // namespace engine
