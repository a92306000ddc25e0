#include "app/scene/sampler/SamplerServices.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace app::sampler {

std::string SamplerServices::Translate(std::string_view key) {
    static const std::map<std::string, std::string, std::less<>> english = {
        {"{Ok}", "OK"},
        {"{Cancel}", "Cancel"},
        {"{Continue}", "Continue"},
        {"{PrivacyPolicyForceing}",
         "To play Vantle, please accept the privacy policy. It explains what the game keeps on "
         "your device and what it sends."},
    };
    auto it = english.find(key);
    return it == english.end() ? std::string(key) : it->second;
}

std::shared_ptr<const engine::Sprite> SamplerServices::GetIconSprite(std::string_view iconId) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    // Content icons are named after their sprite files ("icon_error").
    return e->Service<engine::Resources>().LoadSprite(fmt::format("sprites/{}", iconId));
}

}  // namespace app::sampler
