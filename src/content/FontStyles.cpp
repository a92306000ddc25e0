/*
 * Copies the GUI asset's font styles into a map by name and answers lookups from it. Both public
 * methods call Sync first, so no separate loading step is needed.
 */
#include "content/FontStyles.h"

#include "content/ContentManager.h"
#include "content/GuiContentData.h"
#include "engine/core/Log.h"

namespace Gui {

void FontStyles::Sync() {
    auto gui = ZUM::Managers::ContentManager::OpenContentData<ZUM::Content::GuiContentData>();
    // Stands in for a missing asset: the list then counts 0 and any styles held from before are
    // cleared.
    const std::vector<FontStyle> empty;
    const auto& list = gui ? gui->fontStyles.records : empty;
    if (fontStylesDict.size() == list.size()) return;
    fontStylesDict.clear();
    for (const FontStyle& style : list) {
        if (!fontStylesDict.emplace(style.id, style).second) {
            engine::log::Error(
                "FontStyles - two font styles are named \"{0}\" in the content: no "
                "style can be used",
                style.id);
            fontStylesDict.clear();
            return;
        }
    }
}

const FontStyle* FontStyles::GetFontStyle(const std::string& name) {
    Sync();
    auto it = fontStylesDict.find(name);
    if (it == fontStylesDict.end()) {
        engine::log::Error("FontStyles - no font style named \"{0}\"", name);
        return nullptr;
    }
    // Points into the map, so it is valid only until a later Sync rebuilds it; don't store it.
    return &it->second;
}

std::vector<std::string> FontStyles::GetFontNames() {
    Sync();
    std::vector<std::string> names;
    // Names come out in the map's sorted order, not in content order.
    for (const auto& [name, style] : fontStylesDict) names.push_back(name);
    return names;
}

}  // namespace Gui
