// The engine's drawing services outside the frame's own render phase: render
// one camera on demand, read a render target back, the active target, and an
// off-screen software renderer for screenshots and headless runs.
//
// One per engine (Graphics::Of(engine)). The window registers its renderer as
// the presenter while it runs; on-demand work goes to the presenter, or to the
// off-screen software renderer when there is none (headless runs, tests). The
// software renderer gives the same pixels under every video driver, so
// screenshots always use it. It is made on first use at the screen's size and
// made again when the screen size changes.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class Engine;
class Camera;
class SceneRenderer;

class Graphics {
  public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static Graphics& Of(Engine& engine);

    /// The renderer whose frames the player sees (nullptr: none). It must unregister before it
    /// goes.
    void SetPresenter(SceneRenderer* renderer) { presenter_ = renderer; }
    SceneRenderer* Presenter() const { return presenter_; }

    /// The presenter, else the off-screen software renderer; nullptr only when SDL cannot make one.
    SceneRenderer* Current();
    /// The off-screen software renderer at the screen's size (nullptr when SDL cannot make one).
    SceneRenderer* Offscreen();

    /// Draws `camera` into its render target now.
    void RenderCamera(Camera& camera);
    /// The target's pixels (RGB24, the target's size) as last drawn by the current renderer.
    Image ReadPixels(const RenderTarget& target);

    /// The render target reads default to (none: nothing is read). Code that changes it
    /// restores the previous one when done.
    const std::shared_ptr<RenderTarget>& ActiveTarget() const { return active_; }
    void SetActiveTarget(std::shared_ptr<RenderTarget> target) { active_ = std::move(target); }
    /// The active target's pixels; an empty image when there is none.
    Image ReadActivePixels();

    /// The whole frame as the window would show it now (RGB24, the screen's size), drawn
    /// with the software renderer. None when SDL cannot make one.
    std::optional<Image> CaptureScreen();

  private:
    struct OffscreenState;
    Engine* engine_ = nullptr;
    SceneRenderer* presenter_ = nullptr;
    std::unique_ptr<OffscreenState> offscreen_;
    std::shared_ptr<RenderTarget> active_;
};

}  // namespace engine
