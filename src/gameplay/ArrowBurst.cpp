/*
 * Copies the given templates into the object's scene, colours the copies and returns pointers to
 * them. The object's position and rotation are read once, so both kinds of copy start from the
 * same pose. The two parts are independent: a missing template skips its own part and leaves its
 * pointers null or its list empty.
 */
#include "gameplay/ArrowBurst.h"

#include "content/ContentManager.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace Gameplay::ArrowBurst {

Made Burst(engine::GameObject& at, const engine::GameObject* burstTemplate,
           const engine::GameObject* stainTemplate, engine::Color color, bool splashShapes) {
    Made made;
    engine::Scene& scene = at.GetScene();
    const engine::Vec3 position = at.Position();
    const float rotation = at.Rotation();
    if (burstTemplate) {
        engine::GameObject& burst = scene.Instantiate(*burstTemplate, nullptr, position, rotation);
        made.burst = &burst;
        if (auto* particles = burst.GetComponent<engine::ParticleBurst>())
            particles->SetStartColor(color);
        // The destruction is timed from here, so made.burst must not be used once BURST_LIFETIME
        // has passed; the stains get no such timer.
        scene.Destroy(burst, BURST_LIFETIME);
    }
    if (!stainTemplate) return made;
    engine::Random& rng = scene.GetEngine().Rng();
    for (int i = 0; i < STAINS_PER_BURST; ++i) {
        engine::GameObject& stain = scene.Instantiate(*stainTemplate, nullptr, position, rotation);
        made.lastStain = &stain;
        made.stains.push_back(&stain);
        if (auto* sprite = stain.GetComponent<engine::SpriteRenderer>()) {
            sprite->SetColor(color);
            if (splashShapes) {
                const int shape = rng.Range(0, 5);
                // Without an icon of that name the stain keeps its template's sprite, still
                // tinted.
                if (auto icon = ZUM::Managers::ContentManager::GetIconSprite("splash_" +
                                                                             std::to_string(shape)))
                    sprite->SetSprite(icon);
            }
        }
        // Turn, scale and shift start from the copy's own values: a scale of 2 ends between 2 and
        // 2.5.
        stain.SetLocalRotation(stain.LocalRotation() + rng.Range(-180.0f, 180.0f));
        stain.SetLocalScale(stain.LocalScale() * rng.Range(1.0f, 1.25f));
        engine::Vec3 p = stain.LocalPosition();
        p.x += rng.Range(-0.5f, 0.5f);
        p.y += rng.Range(-0.5f, 0.5f);
        stain.SetLocalPosition(p);
    }
    return made;
}

}  // namespace Gameplay::ArrowBurst
