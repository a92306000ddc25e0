/*
 * Works out each frame how soon an arrow could touch the beam's circle and passes that time to the
 * vignette. OnFrame asks NearestDanger, which takes the minimum of TimeToReach over the shared
 * arrow pool. A negative time means no danger all the way through.
 */
#include "gameplay/VignetteDanger.h"

#include <cmath>
#include <limits>

#include "gameplay/Gm.h"
#include "gameplay/TopOfArrowTouchesBelka.h"
#include "gameplay/VignetteControler.h"
#include "gameplay/spawner.h"
#include "gameplay/szczalka_scr.h"

namespace Gameplay {

float VignetteDanger::TimeToReach(engine::Vec2 tip, engine::Vec2 velocity, engine::Vec2 centre,
                                  float reach) {
    // Solve |tip + v t - centre| = reach for the first t >= 0.
    const engine::Vec2 d = tip - centre;
    // Squaring the distance gives a*t^2 + b*t + c = 0. For d = (0, 5), velocity (0, -2) and reach
    // 1: a = 4, b = -20, c = 24, disc = 16 and t = (20 - 4) / 8 = 2.
    const float a = velocity.x * velocity.x + velocity.y * velocity.y;
    const float b = 2 * (d.x * velocity.x + d.y * velocity.y);
    const float c = d.x * d.x + d.y * d.y - reach * reach;
    if (c <= 0) return 0;  // already within reach
    if (a <= 0) return -1;
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return -1;
    // The smaller root is the entry into the circle. As c > 0 here, both roots have the same sign,
    // so a negative one means the arrow is moving away.
    const float t = (-b - std::sqrt(disc)) / (2 * a);
    return t >= 0 ? t : -1;
}

float VignetteDanger::NearestDanger() const {
    const engine::Vec3 c = beam ? beam->Position() : engine::Vec3{};
    float best = std::numeric_limits<float>::max();
    bool any = false;
    for (const auto& ref : spawner::szczalkaArray()) {
        engine::GameObject* arrow = ref.Get();
        if (!arrow || !arrow->ActiveInHierarchy()) continue;
        auto* script = arrow->GetComponent<szczalka_scr>();
        if (!script || !script->Body()) continue;
        TopOfArrowTouchesBelka* tip = script->HostileCollider();
        // A tip that has already scored is no longer a danger.
        if (!tip || tip->isDead) continue;
        const engine::Vec3 p = tip->Object().Position();
        const float t = TimeToReach({p.x, p.y}, script->Body()->Velocity(), {c.x, c.y}, beamReach);
        if (t < 0) continue;
        any = true;
        if (t < best) best = t;
    }
    return any ? best : -1;
}

void VignetteDanger::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(vignette);
    map.Remap(beam);
}

void VignetteDanger::OnFrame() {
    VignetteControler* v = vignette.Get();
    if (!v) return;
    // The negative result goes to Clear and not to UpdateValue, where -1 would fall below the
    // default startfullValue of 0 and select Full.
    const float danger = Gm::InGame() ? NearestDanger() : -1;
    if (danger < 0)
        v->Clear();
    else
        v->UpdateValue(danger);
}

}  // namespace Gameplay
