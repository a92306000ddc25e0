#include "app/AppHooks.h"

#include "app/scene/BuildScene.h"

namespace app {

AppHooks DefaultAppHooks() {
    AppHooks hooks;
    hooks.buildScene = BuildScene;
    // Still to wire as the parts land:
    //   runWindow     -> the SDL window loop (backend::sdl::RunWindow)
    //   inputSink     -> [](engine::Engine& e) { return [&e](const engine::InputEvent& ev) {
    //                        /* the input state's Push(ev) */ }; }
    //   screenshot    -> the software renderer's PNG capture
    //   locateElement -> the GUI manager's element lookup (centre of its rect in pixels)
    //   dumpGui       -> the GUI manager's "gui" block
    //   setUpEngine   -> input, physics, renderer and audio modules; app folders (--data-dir)
    return hooks;
}

}  // namespace app
