#include "app/scene/BuildScene.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsFlusher.h"
#include "engine/render/Camera.h"

namespace app {

void BuildScene(engine::Engine& engine) {
    engine::Scene& scene = engine.GetScene();
    // The holder of the scene-placed managers.
    engine::GameObject& main = scene.CreateObject("Main");
    // Preferences reach the disk when the app goes to the background or loses focus.
    main.AddComponent<engine::PrefsFlusher>();
    // The orthographic main camera looking at the playfield around the origin.
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
    // The UI root that screens, popups and floating labels go under.
    scene.CreateObject("Canvas");
}

}  // namespace app
