// ContentManagerSettings: the content editor's list of every content data
// asset of the project, an index by asset name, and the asset being edited.
// Used by the content editor only; the game never reads it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentDataBase.h"

namespace ZUM::Content {

class ContentManagerSettings {
  public:
    std::vector<std::shared_ptr<ContentDataBase>> contentDataLists;
    std::map<std::string, std::shared_ptr<ContentDataBase>> contentDataDict;
    int SelectedId = -1;

    /// Rebuilds the index when its size differs from the list's, then the asset names in list
    /// order.
    std::vector<std::string> GetListNames();
    /// SelectedId = index clamped to 0..count (count itself selects nothing).
    void SelectList(int index);
    /// The asset at SelectedId, or nullptr when it is outside 0..count-1.
    std::shared_ptr<ContentDataBase> SelectedList() const;

  private:
    void RebuildIndex();
};

}  // namespace ZUM::Content
