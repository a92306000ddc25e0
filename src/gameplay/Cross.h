// Cross and CrossForXd: in mode 5 a second bar across the beam turns it into
// a four-armed cross. CrossForXd (on the beam) fades the cross in when mode 5
// is selected and out otherwise (0.9 s colour fades); the cross takes part in
// play (its trigger child and its box shape) everywhere but on the menu, and
// switches itself off once faded out (red channel below 0.2).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Gameplay {

class Cross : public engine::Component {
    VANTLE_COMPONENT(Cross)
  public:
    static constexpr float FADE_SECONDS = 0.9f;
    bool fadingOut = true;
    bool fadingIn = false;

    void FadeIn();
    void FadeOut();

    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

  private:
    void TakeParts();
    engine::Ref<engine::GameObject> trigger_;
    engine::Ref<engine::BoxCollider2D> box_;
    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::RoutineHandle fadingInCoroutine_;
    engine::RoutineHandle fadingOutCoroutine_;
    engine::Routine Fade(engine::Color target);
};

class CrossForXd : public engine::Component {
    VANTLE_COMPONENT(CrossForXd)
  public:
    engine::Ref<engine::GameObject> cross;

    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(cross); }
    void OnFrame() override;
};

}  // namespace Gameplay
