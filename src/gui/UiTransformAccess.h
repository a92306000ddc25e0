// Position access for GUI components that move objects which may or may not be
// UI rectangles.
//
// A UI object's place is its RectTransform: its "local position" is the
// anchored position (x, y; z reads as 0) and its "world position" is the pivot
// in screen pixels. A plain object uses its transform. Nothing is cached.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Gui::UiTransformAccess {

/// Anchored position (x, y, 0) of a rectangle; the local position of a plain object.
engine::Vec3 LocalPosition(const engine::GameObject& object);
void SetLocalPosition(engine::GameObject& object, engine::Vec3 position);

/// The pivot in screen pixels (x, y, 0) of a rectangle; the world position of a plain object.
engine::Vec3 WorldPosition(const engine::GameObject& object);
void SetWorldPosition(engine::GameObject& object, engine::Vec3 position);

}  // namespace Gui::UiTransformAccess
