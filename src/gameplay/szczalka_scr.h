// szczalka_scr: one arrow (szczalka), pooled by the spawner (or a decoration
// of the menu with isMenu set).
//
// Each activation launches it: a start point on a ring of radius screen
// height / 1.7 around the centre (x uniform, so the sides are favoured), aimed
// at the beam with the mode's speed, a deflection of 5 to 20 − score/5
// degrees either way, pointing along its flight (any attitude in mode 2), grey
// in modes 3 and 3.5. The beam's face (tag "xd") striking its body reports
// the hit (RoundHit, once per flight) and bursts it; another arrow bursts it without score; the
// field's boundary "WallsOfDeath" returns it to the pool.
//
// The arrow's shape as the scene builds it: the root carries the sprite, the
// body and its shape; child 1 is the coin label; the child "czubek" is the tip
// with its own shape and TopOfArrowTouchesBelka.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/UnactivAnyAfterTime.h"

namespace Gameplay {

class TopOfArrowTouchesBelka;

class szczalka_scr : public UnactivAnyAfterTime {
    VANTLE_COMPONENT(szczalka_scr)
  public:
    // Scene-set fields.
    engine::Ref<engine::GameObject> pizdPod;  // burst particle template
    engine::Ref<engine::GameObject> sladPod;  // stain template (tag "slad")
    engine::Ref<engine::GameObject> xd;       // the beam: arrows aim at it
    bool isMenu = false;
    float skala = 1;
    float basicVelocity = 1.2f;  // world units per second
    float menuVelocity = 0.5f;   // world units per second

    engine::Color kolor{1, 1, 1, 1};
    engine::Vec3 localScale{1, 1, 1};
    bool isChangingRotation = false;
    float rotateTo = 0;
    engine::Ref<engine::GameObject> plusjeden;
    engine::Ref<engine::GameObject> pizd;
    engine::Ref<engine::GameObject> slad;

    /// Bursts the arrow: particles, three stains in the splash colour, back to the pool.
    void boom();
    void ShowCoinsIncrease(int coinsCount);
    void NadajObrot();
    void changeRotationSmoothly(float angle);
    void straightIt();

    TopOfArrowTouchesBelka* HostileCollider() const { return hostileCollider_.Get(); }
    engine::Rigidbody2D* Body() const { return rigid_.Get(); }

    void RemapReferences(engine::ReferenceRemapper& map) override;
    bool OnMessage(std::string_view method) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnTriggerBegin(const engine::Contact& contact) override;

  private:
    void Launch();
    void ReportHit(const engine::Contact& contact);
    engine::Ref<engine::Rigidbody2D> rigid_;
    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Ref<TopOfArrowTouchesBelka> hostileCollider_;
};

}  // namespace Gameplay
