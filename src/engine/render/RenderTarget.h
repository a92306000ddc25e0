// An off-screen surface a camera can draw into instead of the screen, and that
// UI raw images can show (the camera-to-texture set-up) or code can read back
// as an RGB24 image (the score picture).
//
// A RenderTarget is a description plus an identity: each renderer keeps its
// own device texture for it, made on first use and dropped once the target is
// released or destroyed. Share it through shared_ptr (the camera and the raw
// image that shows it both hold it). Its pixels live on the renderer that drew
// them; read them back through Graphics (engine/render/Graphics.h).
#pragma once

#include <memory>

#include "engine/render/GpuIdentity.h"

namespace engine {

class RenderTarget {
  public:
    /// `depthBits` is kept for callers that ask for one; 2D drawing has no depth test.
    RenderTarget(int width, int height, int depthBits = 24)
        : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), depthBits_(depthBits) {}

    static std::shared_ptr<RenderTarget> Create(int width, int height, int depthBits = 24) {
        return std::make_shared<RenderTarget>(width, height, depthBits);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }

    /// Frees the device textures; a released target is drawn as nothing and shows nothing.
    void Release() { released_ = true; }
    bool Released() const { return released_; }

    const GpuIdentity& Identity() const { return identity_; }

  private:
    int width_;
    int height_;
    int depthBits_;
    bool released_ = false;
    GpuIdentity identity_;
};

}  // namespace engine
