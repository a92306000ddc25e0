// CameraTextureAttacher: renders a camera into a screen-sized texture that a
// UI raw image shows.
//
// Before its first frame: the camera's previous render target (if any) is
// released, a render target of the screen's width and height (24-bit depth)
// is made, becomes the camera's target and is shown by `gameplayRenderer`.
// Each frame after that, when the screen size has changed (a resized window),
// the same is done again at the new size so the picture stays sharp.
#pragma once

#include <memory>

#include "core/BehaviourWrapper.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/RawImage.h"

namespace ZUM::Managers {

class CameraTextureAttacher : public BehaviourWrapper {
    VANTLE_COMPONENT(CameraTextureAttacher)
  public:
    /// Set in the scene.
    engine::Ref<engine::Camera> cameraToAttach;
    /// Set in the scene.
    engine::Ref<engine::RawImage> gameplayRenderer;
    /// The render target made before the first frame.
    std::shared_ptr<engine::RenderTarget> renderTexture;

    void OnBeforeFirstFrame() override;
    void OnFrame() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    void Attach();
};

}  // namespace ZUM::Managers
