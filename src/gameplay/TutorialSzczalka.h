// TutorialSzczalka: a still, black arrow of the tutorial's illustration. It
// either shows its coin label at once and goes (explodeAtStart: "this is what
// a hit pays"), or waits for boom (sent by name) and bursts like a gameplay
// arrow in a random colour, its stains keeping the template's sprite.
//
// Its children as the scene builds them: child 1 is the coin label, moved
// under the scene object "Canvas" before the first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "gameplay/Gm.h"

namespace Gameplay {

class TutorialSzczalka : public engine::Component {
    VANTLE_COMPONENT(TutorialSzczalka)
  public:
    static constexpr float BURST_LIFETIME = 2.5f;  // seconds
    static constexpr int STAINS_PER_BURST = 3;

    // Scene-set fields.
    engine::Ref<engine::GameObject> pizdPod;
    engine::Ref<engine::GameObject> sladPod;
    engine::Ref<engine::GameObject> xd;
    bool explodeAtStart = false;

    engine::Ref<engine::GameObject> plusjeden;
    engine::Ref<Gm> GmScript;
    engine::Color kolor{1, 1, 1, 1};

    void boom();

    void RemapReferences(engine::ReferenceRemapper& map) override;
    bool OnMessage(std::string_view method) override;
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
};

/// The tutorial's scene references (the arrow template and the beam); no behaviour.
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
