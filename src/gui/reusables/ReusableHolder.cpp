/*
 * Keeps the names of the reusables an element wants and remembers where they stood while a popup
 * or dialog borrows them. MakeSnapshot records the places before the move, and RevertReusables
 * plays them back on closing. When two elements have borrowed the same reusable and the older
 * closes first, its snapshot moves to the end of the newer one's list, so the first place is
 * restored last.
 */
#include "gui/reusables/ReusableHolder.h"

#include <algorithm>

#include "gui/GuiManager.h"

namespace Gui {

std::string ReusableHolder::TransformSnapshot::Name() const {
    const engine::GameObject* o = transform.Get();
    return o ? o->Name() : std::string();
}

void ReusableHolder::TransformSnapshot::Apply() const {
    engine::GameObject* o = transform.Get();
    if (!o) return;
    o->SetParent(parent.Get(), false);
    o->SetActive(active);
}

ReusableHolder::ReusableHolder(const ReusableHolder& other)
    : engine::Component(other), reusables(other.reusables) {}  // snapshots belong to the original

// Nothing to translate: reusables holds plain names, and a copy starts with no snapshots.
void ReusableHolder::RemapReferences(engine::ReferenceRemapper&) {}

bool ReusableHolder::Add(std::string_view reusableName) {
    if (Has(reusableName)) return false;
    reusables.emplace_back(reusableName);
    return true;
}

bool ReusableHolder::Has(std::string_view reusableName) const {
    return std::find(reusables.begin(), reusables.end(), reusableName) != reusables.end();
}

void ReusableHolder::MakeSnapshot(const std::vector<engine::GameObject*>& reusablesForSnapshot) {
    snapshotList.clear();
    for (engine::GameObject* reusable : reusablesForSnapshot)
        if (reusable) snapshotList.emplace_back(*reusable);
}

std::vector<std::string> ReusableHolder::RevertReusables(GuiElement& context) {
    // 1. A newer element of the same kind that moved the same reusables restores them last,
    //    to where they stood before either element moved them.
    GuiManager* manager = GuiManager::Prepared() ? GuiManager::Instance() : nullptr;
    GuiElement* newer = manager ? manager->GetCorrespondingCurrentItem(&context) : nullptr;
    if (newer && newer != &context) {
        if (auto* newerHolder = newer->Object().GetComponent<ReusableHolder>();
            newerHolder && newerHolder != this) {
            auto sharedWithNewer = [newerHolder](const TransformSnapshot& s) {
                const std::string name = s.Name();
                return std::any_of(
                    newerHolder->snapshotList.begin(), newerHolder->snapshotList.end(),
                    [&name](const TransformSnapshot& n) { return n.Name() == name; });
            };
            std::vector<TransformSnapshot> kept;
            // Example: A moved Coins from the screen, then B opened and snapshotted it in the
            // shared container. If A closes first, its snapshot goes behind B's, so when B closes
            // Coins passes through the container and ends on the screen.
            for (TransformSnapshot& s : snapshotList) {
                if (sharedWithNewer(s))
                    newerHolder->snapshotList.push_back(std::move(s));
                else
                    kept.push_back(std::move(s));
            }
            snapshotList = std::move(kept);
        }
    }
    // 2-4. Put the rest back; those that were hidden before are no longer active.
    std::vector<std::string> inactive;
    for (const TransformSnapshot& s : snapshotList)
        if (!s.active) inactive.push_back(s.Name());
    // Runs in list order, so for a reusable listed twice the last snapshot decides its parent and
    // active flag.
    for (const TransformSnapshot& s : snapshotList) s.Apply();
    snapshotList.clear();
    return inactive;
}

}  // namespace Gui
