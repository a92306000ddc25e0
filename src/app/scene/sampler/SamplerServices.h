// What the sampler gives the GUI in place of a service it does not run: the
// content icons, read from the sprites (the sampler has no content manager).
// Its own texts are plain English, not keys of the game's tables, so only keys
// go to the localisation lookup. Everything else is the GUI's default wiring.
#pragma once

#include "gui/GuiDependencies.h"

namespace app::sampler {

class SamplerServices : public Gui::GuiDependencies {
  public:
    std::string Translate(std::string_view key) override;
    std::shared_ptr<const engine::Sprite> GetIconSprite(std::string_view iconId) override;
};

}  // namespace app::sampler
