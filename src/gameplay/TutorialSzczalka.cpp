#include "gameplay/TutorialSzczalka.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace Gameplay {

void TutorialSzczalka::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(pizdPod);
    map.Remap(sladPod);
    map.Remap(xd);
    map.Remap(plusjeden);
    map.Remap(GmScript);
}

bool TutorialSzczalka::OnMessage(std::string_view method) {
    if (method != "boom") return false;
    boom();
    return true;
}

void TutorialSzczalka::OnCreated() {
    if (engine::GameObject* gm = GetScene().Find("gm"))
        GmScript = engine::Ref<Gm>(gm->GetComponent<Gm>());
}

void TutorialSzczalka::OnBeforeFirstFrame() {
    if (Object().ChildCount() > 1) {
        engine::GameObject* label = Object().Child(1);
        plusjeden = engine::Ref<engine::GameObject>(label);
        if (engine::GameObject* canvas = GetScene().Find("Canvas")) label->SetParent(canvas, true);
        label->SetActive(false);
    }
    Object().SetLocalRotation(Object().LocalRotation() - 90);
    if (auto* sprite = Object().GetComponent<engine::SpriteRenderer>()) sprite->SetColor({0, 0, 0, 1});
    if (auto* body = Object().GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    if (!explodeAtStart) return;
    if (engine::GameObject* label = plusjeden.Get()) {
        label->SetLocalRotation(0);
        label->SetPosition(Object().Position());
        label->SetActive(true);
    }
    GetScene().Destroy(Object());
}

void TutorialSzczalka::boom() {
    if (!Object().ActiveInHierarchy()) return;
    engine::Random& rng = GetEngine().Rng();
    const float r = rng.Range(0.0f, 1.0f);
    const float g = rng.Range(0.0f, 1.0f);
    const float b = rng.Range(0.0f, 1.0f);
    kolor = {r, g, b, 1};
    engine::Scene& scene = GetScene();
    const engine::Vec3 position = Object().Position();
    const float rotation = Object().Rotation();
    if (engine::GameObject* original = pizdPod.Get()) {
        engine::GameObject& burst = scene.Instantiate(*original, nullptr, position, rotation);
        if (auto* particles = burst.GetComponent<engine::ParticleBurst>()) particles->SetStartColor(kolor);
        scene.Destroy(burst, BURST_LIFETIME);
    }
    if (engine::GameObject* original = sladPod.Get())
        for (int i = 0; i < STAINS_PER_BURST; ++i) {
            engine::GameObject& stain = scene.Instantiate(*original, nullptr, position, rotation);
            if (auto* sprite = stain.GetComponent<engine::SpriteRenderer>()) sprite->SetColor(kolor);
            stain.SetLocalRotation(stain.LocalRotation() + rng.Range(-180.0f, 180.0f));
            stain.SetLocalScale(stain.LocalScale() * rng.Range(1.0f, 1.25f));
            engine::Vec3 p = stain.LocalPosition();
            p.x += rng.Range(-0.5f, 0.5f);
            p.y += rng.Range(-0.5f, 0.5f);
            stain.SetLocalPosition(p);
        }
    Object().SetActive(false);
}

}  // namespace Gameplay
