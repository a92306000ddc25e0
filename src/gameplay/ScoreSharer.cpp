/*
 * Turns one activation into one saved picture. AfterEnable starts a routine that waits for the end
 * of the frame, calls Capture, publishes the outcome and switches the object off. Capture borrows
 * the active render target and reports failure through its return value.
 */
#include "gameplay/ScoreSharer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "services/EventManager.h"

namespace Gameplay {

std::filesystem::path ScoreSharer::ImagePath(engine::Engine& engine) {
    return engine.Service<engine::AppFolders>().CacheFolder() / std::string(FILE_NAME);
}

void ScoreSharer::RemapReferences(engine::ReferenceRemapper& map) {
    Gui::GuiElement::RemapReferences(map);
    map.Remap(sharingCamera);
}

void ScoreSharer::AfterEnable() {
    // The activation has cleared the named routines already.
    StartRoutine(CaptureAtEndOfFrame());
}

engine::Routine ScoreSharer::CaptureAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    const bool saved = Capture();
    // Sent on failure too, with an empty path, so listeners must check for that.
    ZUM::Managers::EventManager::TriggerGuiEvent(
        SAVED_EVENT, saved ? ImagePath(GetEngine()).string() : std::string());
    // Comes last because the routine runs on this very object; being inactive also lets the next
    // activation start a new capture.
    Object().SetActive(false);
}

bool ScoreSharer::Capture() {
    engine::Camera* camera = sharingCamera.Get();
    if (!camera || !camera->TargetTexture()) {
        engine::log::Error("The score picture needs a sharing camera with a render target");
        return false;
    }
    engine::Graphics& graphics = engine::Graphics::Of(GetEngine());
    const std::shared_ptr<engine::RenderTarget> previous = graphics.ActiveTarget();
    graphics.SetActiveTarget(camera->TargetTexture());
    graphics.RenderCamera(*camera);
    engine::Image image = graphics.ReadActivePixels();
    // Restored before the image is checked, so a failed read-back leaves the earlier target active
    // as well.
    graphics.SetActiveTarget(previous);
    if (image.Empty()) {
        engine::log::Error("The score picture could not be read back");
        return false;
    }
    if (image.Format() != engine::PixelFormat::RGB24)
        image = image.Converted(engine::PixelFormat::RGB24);
    return engine::SavePng(image, ImagePath(GetEngine()).string());
}

}  // namespace Gameplay
