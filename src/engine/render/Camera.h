// An orthographic 2D camera: what part of the world is drawn, and how screen
// pixels map to world points.
//
// The camera looks down -z at its object's position; its object's rotation
// about z turns the view. `orthographicSize` is half the view's height in
// world units (default 10); the width follows the aspect of what it draws
// into: its render target when it has one, else the screen
// (engine.Service<engine::Screen>()). Screen pixels have their origin at the
// bottom left with y up; letterbox bars are not part of the screen.
//
// Cameras draw in ascending `depth`; a camera with a render target draws only
// into it. The main camera is the first active and enabled camera whose object
// carries the tag "MainCamera" (Camera::Main). Keep a Ref<Camera>, not a
// pointer, across frames.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class Scene;

/// A camera's mapping between world points and the pixels of what it draws into.
struct CameraView {
    Vec2 position{};
    float rotation = 0;  // degrees, counter-clockwise
    float orthographicSize = 10;
    int width = 1;
    int height = 1;

    float PixelsPerUnit() const {
        return orthographicSize > 0 ? static_cast<float>(height) / (2 * orthographicSize) : 0;
    }
    /// Pixel coordinates (origin bottom left, y up) of a world point.
    Vec2 WorldToPixel(Vec2 world) const {
        const Vec2 local = (world - position).Rotated(-rotation) * PixelsPerUnit();
        return {local.x + static_cast<float>(width) * 0.5f,
                local.y + static_cast<float>(height) * 0.5f};
    }
    Vec2 PixelToWorld(Vec2 pixel) const {
        const float ppu = PixelsPerUnit();
        if (ppu <= 0) return position;
        const Vec2 local{(pixel.x - static_cast<float>(width) * 0.5f) / ppu,
                         (pixel.y - static_cast<float>(height) * 0.5f) / ppu};
        return local.Rotated(rotation) + position;
    }
};

class Camera : public Component {
    VANTLE_COMPONENT(Camera)
  public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    /// What the camera does to its area before drawing.
    enum class ClearMode { SolidColor, Nothing };

    /// The main camera of the current engine's scene, or nullptr.
    static Camera* Main();
    static Camera* Main(const Scene& scene);

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    ClearMode Clear() const { return clearMode_; }
    void SetClear(ClearMode mode) { clearMode_ = mode; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    /// Bit n set: renderers on layer n are drawn. All layers by default.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    /// The render target this camera draws into instead of the screen (none by default).
    const std::shared_ptr<RenderTarget>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }

    /// Size in pixels of what the camera draws into.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const {
        return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
    }
    CameraView View() const;

    /// The world point under a screen pixel; z is the camera's z plus `screen.z` (the depth).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// The screen pixel of a world point; z is the point's distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    /// Draws this camera once, now, into its render target (nothing happens without one).
    void Render();

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    float orthographicSize_ = 10.0f;
    Color backgroundColor_ = Color::FromBytes(49, 77, 121);
    ClearMode clearMode_ = ClearMode::SolidColor;
    float depth_ = 0;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    std::shared_ptr<RenderTarget> target_;
};

}  // namespace engine
