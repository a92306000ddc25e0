#include "app/scene/BuildScene.h"

#include "engine/core/Engine.h"

namespace app {

void BuildScene(engine::Engine& engine) {
    engine::Scene& scene = engine.GetScene();
    // The holder of the scene-placed managers.
    scene.CreateObject("Main");
    // The orthographic main camera looking at the playfield around the origin.
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0, 0, -10});
    // The UI root that screens, popups and floating labels go under.
    scene.CreateObject("Canvas");
}

}  // namespace app
