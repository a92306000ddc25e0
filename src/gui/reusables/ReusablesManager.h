// ReusablesManager: the shared GUI pieces (the back button "ZumButton.Back",
// bars, counters) that many screens, popups and dialogs show. Each is a direct
// child of the manager's object, and each element lists by name the ones it
// wants (ReusableHolder).
//
// Opening a screen shows exactly the reusables it lists (none when it lists
// nothing) and hides the others in place. Opening a popup or dialog moves its reusables into a
// container above the popups (or dialogs), snapshotting where each stood; closing it puts them
// back. Blacklisted names are never shown.
//
// Order: PrepareReusables runs in the GUI manager's preparation (through
// GuiDependencies); ReactivateReusables in step 3 of an element's enter sequence,
// DectivateReusables in the first step of its BaseAfterLeave. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace Gui {

class GuiElement;
class ReusableHolder;

class ReusablesManager : public ZUM::Managers::Manager<ReusablesManager> {
    VANTLE_COMPONENT(ReusablesManager)
  public:
    static constexpr std::string_view CONTAINER_SUFFIX = ".Reusables";

    ReusablesManager() = default;
    ReusablesManager(const ReusablesManager& other);
    void RemapReferences(engine::ReferenceRemapper& map) override;

    std::map<std::string, engine::Ref<GuiElement>, std::less<>> allReusables;
    std::vector<std::string> activeReusables;
    std::vector<std::string> toActivateReusables;
    std::vector<std::string> blacklistedReusables;
    engine::Ref<engine::GameObject> popupReusableContainer;
    engine::Ref<GuiElement> popupReusableGuiElem;
    engine::Ref<GuiElement> guiElem;
    engine::Ref<engine::GameObject> dialogReusableContainer;
    engine::Ref<GuiElement> dialogReusableGuiElem;

    /// Every direct child of the manager's object, keyed by its name (a GuiElement is added
    /// to a child that has none).
    void PrepareReusables();
    /// The reusable of that name; warns "Missing reusable <name> @ allReusables dict" and
    /// gives nullptr when there is none.
    GuiElement* GetReusable(std::string_view name);
    /// Shows the reusables `context` lists (see the header comment).
    void ReactivateReusables(GuiElement& context);
    /// True when `element` lists the reusable `name` and it is not blacklisted.
    bool Shows(const GuiElement& element, std::string_view name) const;
    /// Puts back what `guiElement` moved and forgets what it had switched on.
    void DectivateReusables(GuiElement& guiElement);
    void ReactivateScreenReusables();
    void RefreshReusables(ReusableHolder& holderForSnapshot, engine::GameObject& newParent);
    void DisableReusables();
    void AddReusableToBlacklist(std::string_view reusableName);
    void RemoveReusableFromBlacklist(std::string_view reusableName);
    void ClearToActivate() { toActivateReusables.clear(); }
    void UpdateLocalizedTexts();

    /// The containers, made on first use below the GUI manager's popups / dialogs container.
    engine::GameObject* GetPopupReusableContainer();
    GuiElement* GetPopupReusableGuiElem();
    engine::GameObject* GetDialogReusableContainer();
    GuiElement* GetDialogReusableGuiElem();

  protected:
    void Prepare() override;

  private:
    /// Activates every active reusable, runs its refreshers and resets its buttons.
    void RefreshActive();
    /// A stretched container named "<parent>.Reusables" as the last child of `parent`.
    engine::GameObject* MakeContainer(engine::GameObject* parent, engine::Ref<GuiElement>& elem);
};

}  // namespace Gui
