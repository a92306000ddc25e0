/*
 * Keeps the editor's assets in list order, with an index by name beside them and a selection by
 * position. GetListNames is what refreshes the index; selecting works on the list alone.
 */
#include "content/ContentManagerSettings.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ZUM::Content {

void ContentManagerSettings::RebuildIndex() {
    if (contentDataDict.size() == contentDataLists.size()) return;
    contentDataDict.clear();
    for (const auto& asset : contentDataLists) {
        if (!asset) continue;
        // The first asset of a name stays in the index; a later one is logged and left out.
        if (!contentDataDict.emplace(asset->name, asset).second)
            engine::log::Error(
                "ContentManagerSettings - two content assets are named \"{0}\": rename one",
                asset->name);
    }
}

std::vector<std::string> ContentManagerSettings::GetListNames() {
    RebuildIndex();
    std::vector<std::string> names;
    // A null entry gives an empty name, so positions here still match SelectedId.
    for (const auto& asset : contentDataLists) names.push_back(asset ? asset->name : std::string());
    return names;
}

void ContentManagerSettings::SelectList(int index) {
    // With 3 assets, 7 becomes 3 and selects nothing, while -1 becomes 0 and selects the first.
    SelectedId = std::clamp(index, 0, static_cast<int>(contentDataLists.size()));
}

std::shared_ptr<ContentDataBase> ContentManagerSettings::SelectedList() const {
    if (SelectedId < 0 || SelectedId >= static_cast<int>(contentDataLists.size())) return nullptr;
    return contentDataLists[static_cast<std::size_t>(SelectedId)];
}

}  // namespace ZUM::Content
