// What the sampler gives the GUI in place of the services it does not run:
// English texts for the framework's own keys and the content icons, read from
// the sprites. Everything else stays the GUI's stand-ins.
#pragma once

#include "gui/GuiDependencies.h"

namespace app::sampler {

class SamplerServices : public Gui::GuiDependencies {
  public:
    std::string Translate(std::string_view key) override;
    std::shared_ptr<const engine::Sprite> GetIconSprite(std::string_view iconId) override;
};

}  // namespace app::sampler
