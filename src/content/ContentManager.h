// ContentManager: opens content data assets by type, keeps the GUI icon map
// (name -> sprite) and the list of GUI event names.
//
// OpenContentData<T>() loads "Content/" + T's type name through
// ContentResources once per engine and gives the same shared instance after
// that. A missing file gives none quietly for the caller (logged once as not
// found); a file that is not valid JSON, or holds a list or field of the wrong
// shape, is logged once naming the file and the field, and counts as missing,
// so the game starts without that content. Icon sprites must exist in the
// asset folder (a missing one is a content error, as above).
//
// The icon map is per run (class-level in use): GetIconSprite works from any
// code once the manager has been prepared, and gives none before.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentDataBase.h"
#include "content/ContentSprite.h"
#include "core/Manager.h"

namespace ZUM::Managers {

class ContentManager : public Manager<ContentManager> {
    VANTLE_COMPONENT(ContentManager)
  public:
    ContentManager() = default;
    ContentManager(const ContentManager& other) : Manager<ContentManager>(other) {}

    /// ids of the GuiEvent records, in list order (duplicates kept).
    const std::vector<std::string>& GuiEventsNames() const { return guiEventsNames; }

    /// SyncIconSprites then SyncGuiEvents (for the content editor; preparation does the same).
    void SyncAssets();
    void SyncIconSprites();
    void SyncGuiEvents();

    /// The asset of type T (shared instance), or nullptr when it is missing or broken.
    template <class T>
    static std::shared_ptr<T> OpenContentData() {
        return std::dynamic_pointer_cast<T>(
            OpenContentData(T::kTypeName, [] { return std::make_shared<T>(); }));
    }
    static std::shared_ptr<Content::ContentDataBase> OpenContentData(
        std::string_view typeName,
        const std::function<std::shared_ptr<Content::ContentDataBase>()>& make);
    /// Forgets every opened asset (the next open reads the files again).
    static void ForgetOpenedContent();

    /// The sprite stored under `name`, or nullptr (nothing is logged).
    static Content::ContentSpritePtr GetIconSprite(std::string_view name);

  protected:
    void Prepare() override { SyncAssets(); }

  private:
    std::vector<std::string> guiEventsNames;
};

}  // namespace ZUM::Managers
