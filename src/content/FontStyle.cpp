/*
 * Reads a style's four layer materials from content and applies them to a text object's children,
 * matching each child to a layer by its object name.
 */
#include "content/FontStyle.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextRenderer.h"

namespace Gui {

// These names repeat the keys used in ReadFields; a new layer has to be added in both, and in the
// table of ApplyStyle.
std::vector<ZUM::Content::FieldInfo> FontStyle::Fields() const {
    return {{"id", "std::string"},
            {"white", "engine::text::TextMaterial"},
            {"black", "engine::text::TextMaterial"},
            {"underlay", "engine::text::TextMaterial"},
            {"outline", "engine::text::TextMaterial"}};
}

void FontStyle::ReadFields(ZUM::Content::FieldReader& reader) {
    ContentDataRecordBase::ReadFields(reader);
    reader.Read("white", white);
    reader.Read("black", black);
    reader.Read("underlay", underlay);
    reader.Read("outline", outline);
}

void FontStyle::ApplyStyle(engine::GameObject& textObject) const {
    const std::pair<const char*, const engine::text::TextMaterialPtr*> layers[] = {
        {WHITE_LAYER, &white},
        {BLACK_LAYER, &black},
        {UNDERLAY_LAYER, &underlay},
        {OUTLINE_LAYER, &outline}};
    for (const auto& [layerName, material] : layers) {
        // Collect first: activating a layer runs hooks that may change the tree.
        std::vector<engine::Ref<engine::text::TextRenderer>> matches;
        // Passing true includes inactive objects; without it, a layer switched off by one style
        // could not be switched on again by the next.
        for (auto* text : textObject.GetComponentsInChildren<engine::text::TextRenderer>(true))
            if (text->Object().Name() == layerName) matches.emplace_back(text);
        for (auto& ref : matches) {
            engine::text::TextRenderer* text = ref.Get();
            // A hook run for an earlier match may have destroyed this renderer, which leaves its
            // reference empty.
            if (!text) continue;
            if (*material) {
                text->Object().SetActive(true);
                text->SetSharedMaterial(*material);
            } else {
                text->Object().SetActive(false);
            }
        }
    }
}

}  // namespace Gui
