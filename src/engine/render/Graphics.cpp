/*
 * Picks the renderer for drawing work done on demand and owns the off-screen one. Single cameras
 * and read-backs go through Current, which prefers the presenter, while screen captures go
 * straight to Offscreen. Offscreen needs the engine pointer that Of stores, so the object should
 * be reached through Of.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

struct Graphics::OffscreenState {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneRenderer> scene;
    int width = 0;
    int height = 0;

    ~OffscreenState() {
        scene.reset();  // its textures go before the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Graphics& Graphics::Of(Engine& engine) {
    Graphics& g = engine.Service<Graphics>();
    // Set on each call because the service is built without its engine; while it is null,
    // Offscreen returns nullptr.
    g.engine_ = &engine;
    return g;
}

SceneRenderer* Graphics::Current() {
    return presenter_ ? presenter_ : Offscreen();
}

SceneRenderer* Graphics::Offscreen() {
    if (!engine_) return nullptr;
    const Screen& screen = engine_->Service<Screen>();
    const int w = std::max(1, screen.width), h = std::max(1, screen.height);
    if (offscreen_ && offscreen_->width == w && offscreen_->height == h)
        return offscreen_->scene.get();
    // The old renderer goes first, so pointers from earlier calls die when the size changes. If
    // creation then fails, nothing is stored and the next call tries again.
    offscreen_.reset();
    auto state = std::make_unique<OffscreenState>();
    state->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (state->surface) state->renderer = SDL_CreateSoftwareRenderer(state->surface);
    // Covers both failures, since a missing surface leaves the renderer null; a surface without a
    // renderer is freed with `state`.
    if (!state->renderer) {
        log::Error("Graphics: no off-screen {}x{} renderer - {}", w, h, SDL_GetError());
        return nullptr;
    }
    state->scene = std::make_unique<SceneRenderer>(state->renderer);
    state->width = w;
    state->height = h;
    offscreen_ = std::move(state);
    return offscreen_->scene.get();
}

void Graphics::RenderCamera(Camera& camera) {
    if (SceneRenderer* r = Current()) r->RenderCamera(camera);
}

Image Graphics::ReadPixels(const RenderTarget& target) {
    if (SceneRenderer* r = Current()) return r->ReadPixels(target);
    // Without a renderer the caller still gets an image of the expected size, all zero bytes.
    return Image(target.Width(), target.Height(), PixelFormat::RGB24);
}

Image Graphics::ReadActivePixels() {
    if (!active_) return Image();
    return ReadPixels(*active_);
}

std::optional<Image> Graphics::CaptureScreen() {
    SceneRenderer* r = Offscreen();
    if (!r || !engine_) return std::nullopt;
    // Draws a new frame instead of reading whatever earlier work left on the surface.
    r->DrawFrame(*engine_);
    return r->ReadScreen();
}

}  // namespace engine
