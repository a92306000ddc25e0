// ScoreSharer: the score picture. Each time its object is activated it waits
// for the end of the frame, renders the sharing camera once into that
// camera's render target, reads the target back as a 24-bit RGB image and
// writes it as "OrbelSharedImage.png" in the cache folder (replacing the last
// one), then deactivates its own object: one activation, one file.
//
// The GUI manager holds its object as scoreSharer. After a write it publishes
// the GUI event SAVED_EVENT with the file's path (empty when the write
// failed), for whatever tells the player where the picture went.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "gui/GuiElement.h"

namespace Gameplay {

class ScoreSharer : public Gui::GuiElement {
    VANTLE_COMPONENT(ScoreSharer)
  public:
    static constexpr std::string_view FILE_NAME = "OrbelSharedImage.png";
    static constexpr std::string_view SAVED_EVENT = "ScoreImageSaved";

    // Scene-set field: a camera with its own render target.
    engine::Ref<engine::Camera> sharingCamera;

    /// Where the picture goes: FILE_NAME in the engine's cache folder.
    static std::filesystem::path ImagePath(engine::Engine& engine);

    void AfterEnable() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    engine::Routine CaptureAtEndOfFrame();
    bool Capture();
};

}  // namespace Gameplay
