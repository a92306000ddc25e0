// What the sampler gives the GUI in place of a service it does not run: the
// content icons, read from the sprites (the sampler has no content manager).
// Everything else is the GUI's default wiring.
#pragma once

#include "gui/GuiDependencies.h"

namespace app::sampler {

class SamplerServices : public Gui::GuiDependencies {
  public:
    std::shared_ptr<const engine::Sprite> GetIconSprite(std::string_view iconId) override;
};

}  // namespace app::sampler
