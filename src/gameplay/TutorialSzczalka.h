// TutorialSzczalka: a still, black arrow that illustrates the tutorial. Sent
// "boom" (by its tip watcher, or by the popup) it bursts in a random colour,
// leaving the template's stains; with explodeAtStart it shows its coin label
// at once and goes.
#pragma once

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

    void RemapReferences(engine::ReferenceRemapper& map) override {
        map.Remap(szczalkaPod);
        map.Remap(xd);
    }
};

}  // namespace Gameplay
