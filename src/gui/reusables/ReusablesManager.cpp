/*
 * Keeps the shared GUI pieces in a map by name and decides which of them are shown, working
 * through lists of names that are looked up again at each use. ReactivateReusables fills
 * toActivateReusables from an element's holder, minus the blacklist, then either switches pieces
 * on and off in place for a screen or moves them into a container for a popup or dialog.
 * DectivateReusables undoes such a move from the holder's snapshots. activeReusables ties the two
 * together and must match what is shown, because RefreshActive switches on whatever it names.
 * PrepareReusables has to fill the map before names can be found.
 */
#include "gui/reusables/ReusablesManager.h"

#include <algorithm>

#include "core/SafeAreaUser.h"
#include "engine/ui/RectTransform.h"
#include "gui/Dialog.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"
#include "gui/reusables/ReusableHolder.h"

namespace Gui {

namespace {

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Each field is copied by hand, so a new field must be added here, and in RemapReferences too if
// it holds a reference.
ReusablesManager::ReusablesManager(const ReusablesManager& other)
    : Manager<ReusablesManager>(other),
      allReusables(other.allReusables),
      activeReusables(other.activeReusables),
      toActivateReusables(other.toActivateReusables),
      blacklistedReusables(other.blacklistedReusables),
      popupReusableContainer(other.popupReusableContainer),
      popupReusableGuiElem(other.popupReusableGuiElem),
      guiElem(other.guiElem),
      dialogReusableContainer(other.dialogReusableContainer),
      dialogReusableGuiElem(other.dialogReusableGuiElem) {}

void ReusablesManager::RemapReferences(engine::ReferenceRemapper& map) {
    for (auto& [name, element] : allReusables) map.Remap(element);
    map.Remap(popupReusableContainer);
    map.Remap(popupReusableGuiElem);
    map.Remap(guiElem);
    map.Remap(dialogReusableContainer);
    map.Remap(dialogReusableGuiElem);
}

void ReusablesManager::Prepare() {
    GuiElement* own = Object().GetComponent<GuiElement>();
    guiElem = engine::Ref<GuiElement>(own ? own : &Object().AddComponent<GuiElement>());
}

// Starts from an empty map and reads only the direct children, so call it while the reusables
// stand under this object: one moved into a popup's container would drop out of the map.
void ReusablesManager::PrepareReusables() {
    allReusables.clear();
    for (engine::GameObject* child : Object().Children()) {
        GuiElement* element = child->GetComponent<GuiElement>();
        if (!element) element = &child->AddComponent<GuiElement>();
        // emplace never overwrites: of two children with the same name the first stays reachable
        // and the second is only logged.
        if (!allReusables.emplace(child->Name(), engine::Ref<GuiElement>(element)).second)
            engine::log::Error("Reusable {} is not unique among {}'s children", child->Name(),
                               Object().Name());
    }
}

// The warning covers both a name that was never registered and one whose element is gone while its
// entry remains.
GuiElement* ReusablesManager::GetReusable(std::string_view name) {
    auto it = allReusables.find(name);
    GuiElement* found = it != allReusables.end() ? it->second.Get() : nullptr;
    if (!found) engine::log::Warning("Missing reusable {} @ allReusables dict", name);
    return found;
}

void ReusablesManager::ReactivateReusables(GuiElement& context) {
    auto* holder = context.Object().GetComponent<ReusableHolder>();
    // A screen that lists nothing shows none: those the screen before it showed go.
    const bool screen = dynamic_cast<SingleScreen*>(&context) != nullptr;
    // A popup or dialog without a holder changes nothing, while a screen without one goes on with
    // an empty list, which hides everything active. Past this point holder can be null only for a
    // screen.
    if (!holder && !screen) return;
    UpdateLocalizedTexts();
    toActivateReusables.clear();
    if (holder)
        for (const std::string& name : holder->reusables)
            if (!Contains(blacklistedReusables, name)) toActivateReusables.push_back(name);
    // Dialogs first: the kinds are told apart by their classes.
    if (screen) {
        ReactivateScreenReusables();
    } else if (dynamic_cast<Dialog*>(&context)) {
        if (engine::GameObject* c = GetDialogReusableContainer()) RefreshReusables(*holder, *c);
    } else if (dynamic_cast<Popup*>(&context)) {
        if (engine::GameObject* c = GetPopupReusableContainer()) RefreshReusables(*holder, *c);
    }
}

// Answers from the holder's list and the blacklist alone, not from whether the piece is active
// now.
bool ReusablesManager::Shows(const GuiElement& element, std::string_view name) const {
    const auto* holder = element.Object().GetComponent<ReusableHolder>();
    return holder && holder->Has(name) && !Contains(blacklistedReusables, name);
}

// Switches only the difference between the two lists. With active {A, B} and wanted {B, C}, A goes
// off, C comes on, B is left alone, and the active list becomes {B, C}.
void ReusablesManager::ReactivateScreenReusables() {
    for (const std::string& name : activeReusables)
        if (!Contains(toActivateReusables, name))
            if (GuiElement* r = GetReusable(name)) r->Object().SetActive(false);
    for (const std::string& name : toActivateReusables)
        if (!Contains(activeReusables, name))
            if (GuiElement* r = GetReusable(name)) r->Object().SetActive(true);
    // Takes over the new list and empties toActivateReusables in one step; RefreshActive then also
    // refreshes the pieces that stayed on.
    activeReusables = std::exchange(toActivateReusables, {});
    RefreshActive();
}

void ReusablesManager::RefreshReusables(ReusableHolder& holderForSnapshot,
                                        engine::GameObject& newParent) {
    std::vector<engine::GameObject*> found;
    for (const std::string& name : toActivateReusables)
        if (GuiElement* r = GetReusable(name)) found.push_back(&r->Object());
    // Must come before the loop below: a snapshot reads the parent and active flag as they are
    // now, and after the move it would record the container instead.
    holderForSnapshot.MakeSnapshot(found);
    for (engine::GameObject* reusable : found) {
        reusable->SetParent(&newParent, false);
        reusable->SetActive(true);
    }
    // Adds to the active list instead of replacing it, since the pieces shown before the popup or
    // dialog opened still count. Skipping names already there keeps each listed once, so the
    // single erase in DectivateReusables is enough.
    for (const std::string& name : toActivateReusables)
        if (!Contains(activeReusables, name)) activeReusables.push_back(name);
    toActivateReusables.clear();
    RefreshActive();
}

void ReusablesManager::RefreshActive() {
    for (const std::string& name : activeReusables) {
        auto it = allReusables.find(name);
        GuiElement* r = it != allReusables.end() ? it->second.Get() : nullptr;
        if (!r) continue;  // already warned about when it was looked up
        r->Object().SetActive(true);
        r->RefreshAllGuiRefreshers();
        r->ResetAllButtonsState();
    }
}

// Only names that were inactive before the move leave the active list. If A was shown and a popup
// lists A and B, closing it returns B, and A stays active in its old place.
void ReusablesManager::DectivateReusables(GuiElement& guiElement) {
    auto* holder = guiElement.Object().GetComponent<ReusableHolder>();
    if (!holder) return;
    for (const std::string& name : holder->RevertReusables(guiElement)) {
        auto it = std::find(activeReusables.begin(), activeReusables.end(), name);
        if (it != activeReusables.end()) activeReusables.erase(it);
    }
}

// Hides every registered piece, listed as active or not. The list must be cleared as well, or the
// next RefreshActive would switch those pieces on again.
void ReusablesManager::DisableReusables() {
    for (auto& [name, element] : allReusables)
        if (GuiElement* r = element.Get()) r->Object().SetActive(false);
    activeReusables.clear();
}

// Takes effect at the next ReactivateReusables; a piece already shown stays. Adding a name twice
// stores it once, so one removal lifts it.
void ReusablesManager::AddReusableToBlacklist(std::string_view reusableName) {
    if (!Contains(blacklistedReusables, reusableName))
        blacklistedReusables.emplace_back(reusableName);
}

void ReusablesManager::RemoveReusableFromBlacklist(std::string_view reusableName) {
    std::erase(blacklistedReusables, reusableName);
}

void ReusablesManager::UpdateLocalizedTexts() {
    if (GuiElement* own = guiElem.Get()) own->UpdateLocalizedTexts();
}

// Returns nullptr and leaves elem untouched without a parent. Otherwise elem receives the
// GuiElement of the new container, so the two references are set together.
engine::GameObject* ReusablesManager::MakeContainer(engine::GameObject* parent,
                                                    engine::Ref<GuiElement>& elem) {
    if (!parent) return nullptr;
    engine::GameObject& c =
        GetScene().CreateObject(parent->Name() + std::string(CONTAINER_SUFFIX), parent);
    auto* rect = c.GetComponent<engine::RectTransform>();
    if (!rect) rect = &c.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the container fill its parent and
    // follow its size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    c.SetLocalPosition({0, 0, 0});
    c.SetLocalScale({1, 1, 1});
    c.AddComponent<ZUM::Managers::SafeAreaUser>();
    elem = engine::Ref<GuiElement>(&c.AddComponent<GuiElement>());
    return &c;
}

// An empty reference is retried at each call, so a container that is gone, or could not be made
// because the GUI manager was absent, is made later.
engine::GameObject* ReusablesManager::GetPopupReusableContainer() {
    if (!popupReusableContainer.Get()) {
        GuiManager* gui = GuiManager::Instance();
        popupReusableContainer = engine::Ref<engine::GameObject>(
            MakeContainer(gui ? gui->popupsContainer.Get() : nullptr, popupReusableGuiElem));
    }
    return popupReusableContainer.Get();
}

// The container is requested first because making it is what fills popupReusableGuiElem.
GuiElement* ReusablesManager::GetPopupReusableGuiElem() {
    GetPopupReusableContainer();
    return popupReusableGuiElem.Get();
}

engine::GameObject* ReusablesManager::GetDialogReusableContainer() {
    if (!dialogReusableContainer.Get()) {
        GuiManager* gui = GuiManager::Instance();
        dialogReusableContainer = engine::Ref<engine::GameObject>(
            MakeContainer(gui ? gui->dialogsContainer.Get() : nullptr, dialogReusableGuiElem));
    }
    return dialogReusableContainer.Get();
}

GuiElement* ReusablesManager::GetDialogReusableGuiElem() {
    GetDialogReusableContainer();
    return dialogReusableGuiElem.Get();
}

}  // namespace Gui
