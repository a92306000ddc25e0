#include "app/scene/sampler/SamplerServices.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace app::sampler {

std::shared_ptr<const engine::Sprite> SamplerServices::GetIconSprite(std::string_view iconId) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    // Content icons are named after their sprite files ("icon_error").
    return e->Service<engine::Resources>().LoadSprite(fmt::format("sprites/{}", iconId));
}

}  // namespace app::sampler
