// The seams where the application's parts meet: the window loop, the input
// state, the renderer's screenshots and the GUI's element lookup and dump.
// DefaultAppHooks() is the one place that wires them; tests build their own.
//
// Order in a run: setUpEngine (engine made, scene empty) -> buildScene ->
// scene load -> inputSink (once) -> frames -> dumps and screenshots as due.
// Anything setUpEngine installs must live in the engine (engine.Service<T>()),
// since the engine does not own modules.
#pragma once

#include <functional>
#include <optional>

#include "app/Options.h"
#include "app/harness/RunSession.h"

namespace engine {
class Engine;
}

namespace app {

/// Runs frames in a window until the session is finished or the window closes:
/// each frame, hand every platform input event to session.Deliver, then
/// session.BeginFrame(), engine.RunFrame(real seconds), present, session.EndFrame().
/// Sets the engine's Screen from the window (--size is the window's size). Returns 0,
/// or an exit code when the window could not be opened.
using WindowLoop = std::function<int(engine::Engine&, const Options&, harness::RunSession&)>;
using SceneBuilder = std::function<void(engine::Engine&)>;

struct AppHooks {
    /// Installs engine modules and services (input, physics, renderer, audio, folders).
    std::function<void(engine::Engine&, const Options&)> setUpEngine;
    /// The sink that feeds the engine's input state, made once per run.
    std::function<harness::InputSink(engine::Engine&)> inputSink;
    harness::ScreenshotHook screenshot;
    harness::GuiElementLocator locateElement;
    harness::GuiDumpHook dumpGui;
    /// Further blocks of the dump ("game": the round; "ads").
    harness::DumpBlocks dumpBlocks;
    /// Empty: this build has no window, and runs without --headless are refused.
    WindowLoop runWindow;
    /// The screen the window will start with (empty: the --size or default screen), so the
    /// scene is built in the shape it is played in.
    std::function<std::optional<ScreenSize>(const Options&)> plannedWindowScreen;
    /// Asked before a windowed run sets anything up: false ends it at once with 1 and
    /// "no display: run with --headless". Empty: a display is assumed.
    std::function<bool()> displayAvailable;
    SceneBuilder buildScene;
    /// Called at the end of every frame of the run (see harness::SessionHooks::afterFrame).
    std::function<void(engine::Engine&)> afterFrame;
};

/// The hooks of the real game.
AppHooks DefaultAppHooks();

}  // namespace app
