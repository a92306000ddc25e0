// ReusableHolder: on a GUI element's object, the names of the shared reusable
// elements that element wants shown with it, and, while a popup or dialog has
// moved reusables into its container, where each of them stood before.
//
// Snapshots are taken when the popup or dialog opens (MakeSnapshot) and applied
// when it closes (RevertReusables); applying re-parents each reusable back to
// its old parent keeping its local values and restores its active flag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace Gui {

class GuiElement;

class ReusableHolder : public engine::Component {
    VANTLE_COMPONENT(ReusableHolder)
  public:
    /// Where a reusable stood (its parent) and whether it was active.
    struct TransformSnapshot {
        engine::Ref<engine::GameObject> transform;
        engine::Ref<engine::GameObject> parent;
        bool active = false;

        explicit TransformSnapshot(engine::GameObject& reusable)
            : transform(&reusable), parent(reusable.Parent()), active(reusable.ActiveSelf()) {}
        /// The reusable's object name ("" once it is gone).
        std::string Name() const;
        /// Re-parents the reusable to `parent` (local values kept) and restores `active`.
        void Apply() const;
    };

    ReusableHolder() = default;
    ReusableHolder(const ReusableHolder& other);
    void RemapReferences(engine::ReferenceRemapper& map) override;

    std::vector<std::string> reusables;
    std::vector<TransformSnapshot> snapshotList;

    const std::vector<std::string>& Reusables() const { return reusables; }
    const std::vector<TransformSnapshot>& SnaphotList() const { return snapshotList; }

    bool NotEmpty() const { return !reusables.empty(); }
    /// Adds the name when absent; true when it was added.
    bool Add(std::string_view reusableName);
    bool Has(std::string_view reusableName) const;
    /// Forgets earlier snapshots and takes one of each reusable, in order.
    void MakeSnapshot(const std::vector<engine::GameObject*>& reusablesForSnapshot);
    /// Puts the reusables back where the snapshots say (handing snapshots over to a newer
    /// element of the same kind that has opened meanwhile) and returns the names of those
    /// that were inactive when snapshotted: they are no longer shown.
    std::vector<std::string> RevertReusables(GuiElement& context);
};

}  // namespace Gui
