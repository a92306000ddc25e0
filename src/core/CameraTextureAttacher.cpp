/*
 * Keeps a camera and a UI image on one shared render target that matches the screen size. Attach
 * does the whole set-up, once before the first frame and again when OnFrame sees a different size.
 */
#include "core/CameraTextureAttacher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace ZUM::Managers {

void CameraTextureAttacher::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(cameraToAttach);
    map.Remap(gameplayRenderer);
}

void CameraTextureAttacher::OnBeforeFirstFrame() {
    Attach();
}

void CameraTextureAttacher::OnFrame() {
    // No render target means Attach found no camera, so that error is not repeated every frame.
    if (!renderTexture) return;
    const engine::Screen& screen = GetEngine().Service<engine::Screen>();
    if (screen.width != renderTexture->Width() || screen.height != renderTexture->Height())
        Attach();
}

void CameraTextureAttacher::Attach() {
    engine::Camera* camera = cameraToAttach.Get();
    if (!camera) {
        engine::log::Error("CameraTextureAttacher on {}: cameraToAttach is not set",
                           Object().Path());
        return;
    }
    // The old target is released before its replacement is made, so resizing does not pile up
    // textures.
    if (const auto& old = camera->TargetTexture()) old->Release();
    const engine::Screen& screen = GetEngine().Service<engine::Screen>();
    renderTexture = engine::RenderTarget::Create(screen.width, screen.height, 24);
    camera->SetTargetTexture(renderTexture);
    // A missing image is only logged; the camera already renders into the new target by then.
    if (engine::RawImage* image = gameplayRenderer.Get())
        image->SetTexture(renderTexture);
    else
        engine::log::Error("CameraTextureAttacher on {}: gameplayRenderer is not set",
                           Object().Path());
}

}  // namespace ZUM::Managers
