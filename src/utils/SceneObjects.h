// Marking scene objects as logically destroyed without destroying them (so
// pooled objects can be recognised and brought back), and testing for it.
//
// The mark is the object's name: MarkAsDestroyed renames the object to
// DESTROYED_NAME, and Respawn gives it a new name, which clears the mark.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace ZUM::Utils::SceneObjects {

inline constexpr std::string_view DESTROYED_NAME = "destroyed:true";

/// Renames the object to "destroyed:true".
void MarkAsDestroyed(engine::GameObject& obj);
/// True when the object is gone (an empty reference or destroyed) or carries the mark.
bool IsDestroyed(const engine::Ref<engine::GameObject>& obj);
/// Gives the object a new name, clearing the mark.
void Respawn(engine::GameObject& obj, std::string newName);

}  // namespace ZUM::Utils::SceneObjects
