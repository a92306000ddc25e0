#include "utils/SceneObjects.h"

namespace ZUM::Utils::SceneObjects {

void MarkAsDestroyed(engine::GameObject& obj) {
    obj.SetName(std::string(DESTROYED_NAME));
}

bool IsDestroyed(const engine::Ref<engine::GameObject>& obj) {
    const engine::GameObject* o = obj.Get();
    return o == nullptr || o->IsDestroyed() || o->Name() == DESTROYED_NAME;
}

void Respawn(engine::GameObject& obj, std::string newName) {
    obj.SetName(std::move(newName));
}

}  // namespace ZUM::Utils::SceneObjects
