/*
 * Keeps a list of active cameras for each engine and works out what a camera sees. Activation
 * appends to the list and deactivation removes from it, so the main-camera lookup scans only that
 * list. The pixel size comes from the render target or the screen and feeds View, which both point
 * conversions go through.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
// Active cameras in activation order, so the main-camera lookup (made every
// physics step by the game) needs no walk over the scene.
struct ActiveCameras {
    std::vector<Ref<Camera>> list;
};
}  // namespace

Camera* Camera::Main() {
    Engine* e = Engine::Current();
    return e ? Main(e->GetScene()) : nullptr;
}

Camera* Camera::Main(const Scene& scene) {
    auto& cameras = scene.GetEngine().Service<ActiveCameras>().list;
    for (const Ref<Camera>& ref : cameras) {
        Camera* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && c->Object().CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

void Camera::OnActivated() {
    auto& cameras = GetEngine().Service<ActiveCameras>().list;
    // Removing this camera before adding it keeps it listed once, at the end, if it is activated
    // again; refs whose camera is gone are swept out too.
    std::erase_if(cameras, [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
    cameras.emplace_back(this);
}

void Camera::OnDeactivated() {
    auto& cameras = GetEngine().Service<ActiveCameras>().list;
    std::erase_if(cameras, [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
}

int Camera::PixelWidth() const {
    if (target_) return target_->Width();
    return std::max(1, GetEngine().Service<Screen>().width);
}

int Camera::PixelHeight() const {
    if (target_) return target_->Height();
    // At least 1, so Aspect never divides by a screen height of 0.
    return std::max(1, GetEngine().Service<Screen>().height);
}

CameraView Camera::View() const {
    CameraView v;
    v.position = Object().Position().xy();
    v.rotation = Object().Rotation();
    v.orthographicSize = orthographicSize_;
    v.width = PixelWidth();
    v.height = PixelHeight();
    return v;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 world = View().PixelToWorld(screen.xy());
    // The view mapping is flat, so z is carried separately: camera z -10 and screen.z 10 give
    // world z 0.
    return {world.x, world.y, Object().Position().z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 pixel = View().WorldToPixel(world.xy());
    return {pixel.x, pixel.y, world.z - Object().Position().z};
}

void Camera::Render() {
    if (!target_ || target_->Released()) return;
    Graphics::Of(GetEngine()).RenderCamera(*this);
}

}  // namespace engine
