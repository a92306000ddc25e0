// TutorialSzczalka: a still, black arrow that illustrates the tutorial. Sent
// "boom" (by its tip watcher, or by the popup) it bursts in a random colour,
// leaving the template's stains; with explodeAtStart it shows its coin label
// at once and goes. What it leaves in the world is listed on the Tutorial
// above it, which clears it when the tutorial ends.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Gameplay {

class TutorialSzczalka : public engine::Component {
    VANTLE_COMPONENT(TutorialSzczalka)
  public:
    // Scene-set fields.
    engine::Ref<engine::GameObject> pizdPod;
    engine::Ref<engine::GameObject> sladPod;
    engine::Ref<engine::GameObject> xd;
    bool explodeAtStart = false;

    engine::Ref<engine::GameObject> plusjeden;
    engine::Color kolor{1, 1, 1, 1};

    void boom();

    void RemapReferences(engine::ReferenceRemapper& map) override;
    bool OnMessage(std::string_view method) override;
    void OnBeforeFirstFrame() override;
};

/// The tutorial popup's own component: the arrow template and the beam it shows.
class Tutorial : public engine::Component {
    VANTLE_COMPONENT(Tutorial)
  public:
    engine::Ref<engine::GameObject> szczalkaPod;
    engine::Ref<engine::GameObject> xd;
    /// What the tutorial's arrows left in the world (coin labels, bursts, stains): they go
    /// with the tutorial, so the first round starts on a clean field.
    std::vector<engine::Ref<engine::GameObject>> leftovers;

    /// Destroys the leftovers.
    void ClearLeftovers();

    void RemapReferences(engine::ReferenceRemapper& map) override {
        map.Remap(szczalkaPod);
        map.Remap(xd);
        for (auto& o : leftovers) map.Remap(o);
    }
};

}  // namespace Gameplay
