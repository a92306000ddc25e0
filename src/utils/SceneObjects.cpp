/*
 * The destroyed state lives in the object's name alone, so renaming a marked object to anything
 * else brings it back. The subtree helpers look up their components on each call and keep no list.
 */
#include "utils/SceneObjects.h"

#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace ZUM::Utils::SceneObjects {

void MarkAsDestroyed(engine::GameObject& obj) {
    obj.SetName(std::string(DESTROYED_NAME));
}

bool IsDestroyed(const engine::Ref<engine::GameObject>& obj) {
    const engine::GameObject* o = obj.Get();
    // The null test must come first, because both later tests dereference the pointer.
    return o == nullptr || o->IsDestroyed() || o->Name() == DESTROYED_NAME;
}

void Respawn(engine::GameObject& obj, std::string newName) {
    // Passing DESTROYED_NAME as the new name would leave the object marked.
    obj.SetName(std::move(newName));
}

void ShowSprites(engine::GameObject& obj, bool show) {
    for (auto* sprite : obj.GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->SetEnabled(show);
}

void RestartParticles(engine::GameObject& obj) {
    for (auto* burst : obj.GetComponentsInChildren<engine::ParticleBurst>()) {
        burst->Stop();
        burst->Play();
    }
}

void StopParticles(engine::GameObject& obj) {
    for (auto* burst : obj.GetComponentsInChildren<engine::ParticleBurst>()) burst->Stop();
}

}  // namespace ZUM::Utils::SceneObjects
