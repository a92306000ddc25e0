/*
 * Keeps two textures that together stand for a run of renderers drawn over a background not yet
 * known. Prepare compares the caller's list, view and size with what was recorded and wipes both
 * textures on a mismatch; the caller then draws the renderers still missing into both and reports
 * them through Drawn. After that, Composite can put the result on whatever target is current.
 */
#include "engine/render/PersistentLayer.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

bool SameLayerView(const CameraView& a, const CameraView& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.rotation == b.rotation && a.orthographicSize == b.orthographicSize &&
           a.width == b.width && a.height == b.height;
}

// Sets every pixel of `texture` to the colour given (no blending), keeping the target.
void FillLayerTexture(SDL_Renderer* renderer, SDL_Texture* texture, Uint8 value) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_SetRenderTarget(renderer, texture);
    SDL_RenderSetViewport(renderer, nullptr);
    // Both fills have alpha 255, because the additive copy later scales the colour by its alpha.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, value, value, value, 255);
    SDL_RenderClear(renderer);
    // Target first, then viewport: switching the target also changes the viewport SDL uses.
    SDL_SetRenderTarget(renderer, previous);
    SDL_RenderSetViewport(renderer, &viewport);
}

}  // namespace

PersistentLayer::~PersistentLayer() {
    FreeTextures();
}

void PersistentLayer::FreeTextures() {
    if (colour_) SDL_DestroyTexture(colour_);
    if (cover_) SDL_DestroyTexture(cover_);
    colour_ = cover_ = nullptr;
    width_ = height_ = 0;
}

bool PersistentLayer::Matches(std::span<Renderer* const> current, const CameraView& view, int width,
                              int height) const {
    if (width != width_ || height != height_ || !SameLayerView(view, view_)) return false;
    // A shorter list means something drawn has gone, and a layer cannot undraw it.
    if (drawn_.size() > current.size()) return false;
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        const Entry& e = drawn_[i];
        // A new renderer may sit at a destroyed one's address, so the life token is checked as
        // well.
        if (e.renderer != current[i] || e.life.expired() || e.look != current[i]->LookSignature())
            return false;
    }
    return true;
}

bool PersistentLayer::Prepare(std::span<Renderer* const> current, const CameraView& view, int width,
                              int height, std::size_t& kept) {
    kept = 0;
    if (Matches(current, view, width, height) && colour_) {
        kept = drawn_.size();
        return true;
    }
    if (width != width_ || height != height_ || !colour_) {
        FreeTextures();
        for (SDL_Texture** t : {&colour_, &cover_}) {
            *t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
            if (!*t) {
                log::Error("PersistentLayer: cannot make a {}x{} layer - {}", width, height,
                           SDL_GetError());
                // Frees the first texture when the second fails, so a set `colour_` implies a set
                // `cover_`.
                FreeTextures();
                drawn_.clear();
                return false;
            }
            SDL_SetTextureScaleMode(*t, SDL_ScaleModeNearest);
        }
        SDL_SetTextureBlendMode(cover_, SDL_BLENDMODE_MOD);
        SDL_SetTextureBlendMode(colour_, SDL_BLENDMODE_ADD);
        width_ = width;
        height_ = height;
    }
    view_ = view;
    Clear();
    return true;
}

void PersistentLayer::Clear() {
    drawn_.clear();
    // Black adds nothing and white multiplies by one, so untouched pixels leave the surface as it
    // was.
    FillLayerTexture(renderer_, colour_, 0);
    FillLayerTexture(renderer_, cover_, 255);
}

void PersistentLayer::Drawn(std::span<Renderer* const> added) {
    for (Renderer* r : added) drawn_.push_back({r, r->LifeToken(), r->LookSignature()});
}

void PersistentLayer::Composite() {
    if (!colour_ || drawn_.empty()) return;
    const SDL_Rect all{0, 0, width_, height_};
    // Cover goes first: over 200, half-transparent white gives about 100, then 228. Adding first
    // would dim the added colour too.
    if (SDL_RenderCopy(renderer_, cover_, &all, &all) != 0 ||
        SDL_RenderCopy(renderer_, colour_, &all, &all) != 0)
        log::Warning("PersistentLayer: drawing the layer failed - {}", SDL_GetError());
}

}  // namespace engine
