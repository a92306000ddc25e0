// Marking scene objects as logically destroyed without destroying them (so
// pooled objects can be recognised and brought back), and testing for it.
//
// The mark is the object's name: MarkAsDestroyed renames the object to
// DESTROYED_NAME, and Respawn gives it a new name, which clears the mark.
//
// Also small conveniences over an object's subtree: showing or hiding its
// sprites, and restarting or stopping its particle bursts.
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

/// Enables or disables every sprite renderer on the object and below it, inactive
/// objects included (so a hidden sprite stays hidden when its object is activated).
void ShowSprites(engine::GameObject& obj, bool show);
/// Rewinds and plays every active particle burst on the object and below it.
void RestartParticles(engine::GameObject& obj);
/// Stops and rewinds every active particle burst on the object and below it.
void StopParticles(engine::GameObject& obj);

}  // namespace ZUM::Utils::SceneObjects
