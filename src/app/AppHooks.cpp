#include "app/AppHooks.h"

#include <cstdlib>

#include "app/AdsWiring.h"
#include "app/AppModules.h"
#include "app/GameDump.h"
#include "app/GameServices.h"
#include "app/GuiHarness.h"
#include "app/PageBridge.h"
#include "app/SaveTool.h"
#include "app/StartLocale.h"
#include "app/StartupLog.h"
#include "app/scene/BuildScene.h"
#include "backend/sdl/DisplayCheck.h"
#include "backend/sdl/PlatformAwake.h"
#include "backend/sdl/PlatformRumbler.h"
#include "backend/sdl/PreferredLocales.h"
#include "backend/sdl/Window.h"
#include "content/TextSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/net/WebAddress.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ScreenAwake.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiQuery.h"
#include "gameplay/MainManager.h"
#include "gui/GuiDependencies.h"
#include "meta/save/ProjectSaveManager.h"
#include "services/ads/AdsSetup.h"

namespace app {

namespace {

constexpr int HEADLESS_AUDIO_BUFFER_SAMPLES = 256;  // about 6 ms at 44.1 kHz

void SetUpEngine(engine::Engine& engine, const Options& o) {
    if (o.dataDir) engine.Service<engine::AppFolders>().SetDataDir(*o.dataDir);
    engine.Service<engine::Resources>().SetRoot(VANTLE_ASSET_DIR);
    ZUM::Content::SetUpText(engine);
    engine.Service<engine::AppInfo>().SetVersion(VANTLE_VERSION);
    ConfigureSaves(engine);
    ChooseStartLocale(engine, o.locale,
                      o.headless ? std::vector<std::string>{} : backend::sdl::PreferredLocales());
    SetUpAds(engine, o);
    // The game's interstitial and banner policies wait for the save manager, which
    // start-up adds once the privacy policy is accepted.
    engine.Service<ZUM::Services::Ads::AdsSetup>().saveManagerExists = [] {
        return ZUM::Managers::ProjectSaveManager::CurrentIfPrepared() != nullptr;
    };
    // Headless runs never touch a real sound device, so they sound (and time) the same
    // on every machine.
    if (o.headless) setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Only a windowed run may start the system's browser; headless runs log instead.
    if (!o.headless) {
        engine.Service<engine::net::WebAddresses>().SetOpener(
            engine::net::SystemWebAddressOpener());
        if (auto rumbler = backend::sdl::PlatformRumbler())
            engine.Service<engine::Haptics>().SetRumbler(std::move(rumbler));
        engine.Service<engine::ScreenAwake>().SetKeeper(backend::sdl::PlatformScreenKeeper());
    }
    // The dummy device's mixing thread sleeps a buffer's length at a time and closing the
    // device waits for it: short buffers keep a headless run's exit quick.
    engine::AudioConfig audio;
    if (o.headless) audio.bufferSamples = HEADLESS_AUDIO_BUFFER_SAMPLES;
    engine.Service<engine::AudioSystem>().Open(audio);
    auto& modules = engine.Service<AppModules>();
    modules.input = std::make_unique<engine::InputSystem>(engine);
    modules.physics = std::make_unique<engine::PhysicsWorld>(engine);
    engine.AddModule(*modules.physics);
    modules.ui = std::make_unique<engine::UiEventSystem>(engine);
    Gui::GuiDependencies::Install(engine, std::make_unique<GameServices>());
}

harness::DumpBlocks GameDumpBlocks() {
    return {{"game", DumpGame}, {"ads", DumpAds}};
}

backend::sdl::WindowOptions WindowFor(const Options& o) {
    backend::sdl::WindowOptions window;
    window.softwareRenderer = o.softwareRenderer;
    // --size is the window's size in points; its shape is the screen's.
    if (o.size) {
        window.width = o.size->width;
        window.height = o.size->height;
    }
    return window;
}

std::optional<ScreenSize> PlannedWindowScreen(const Options& o) {
    const engine::PixelRect area = backend::sdl::PlannedScreenArea(WindowFor(o));
    if (!(area.width > 0) || !(area.height > 0)) return std::nullopt;
    return ScreenSize{static_cast<int>(area.width), static_cast<int>(area.height)};
}

int RunInWindow(engine::Engine& engine, const Options& o, harness::RunSession& session) {
    backend::sdl::WindowOptions window = WindowFor(o);
    // The session decides when the run ends (--frames, a script's quit); the window
    // closes on its own too.
    session.BeginFrame();
    window.afterFrame = [&session](engine::Engine& e) {
        session.EndFrame();
        if (session.Finished())
            e.RequestQuit();
        else
            session.BeginFrame();
    };
    // The browser's page reads the same dump and finds the same elements as the harness.
    ExposeToPage(engine, {LocateGuiElementRect, DumpGui, GameDumpBlocks()});
    backend::sdl::WindowReport report;
    const int code = backend::sdl::RunWindow(
        engine, window, [&session](const engine::InputEvent& ev) { session.Deliver(ev); }, &report);
    return code;  // 1 when no window could be made (no display among them)
}

}  // namespace

AppHooks DefaultAppHooks() {
    AppHooks hooks;
    hooks.setUpEngine = SetUpEngine;
    hooks.buildScene = BuildScene;
    hooks.inputSink = [](engine::Engine& e) -> harness::InputSink {
        engine::InputSystem* input = e.Service<AppModules>().input.get();
        return [input](const engine::InputEvent& ev) { input->Push(ev); };
    };
    hooks.screenshot = [](engine::Engine& e, const std::string& path) {
        return engine::SaveScreenshot(e, path);
    };
    hooks.runWindow = RunInWindow;
    hooks.plannedWindowScreen = PlannedWindowScreen;
    hooks.displayAvailable = backend::sdl::DisplayNamed;
    // `tap NAME` and the dump's gui block: the GUI manager's names and states over the
    // canvas's list of UI objects (GuiHarness.h).
    hooks.locateElement = LocateGuiElement;
    hooks.dumpGui = DumpGui;
    hooks.dumpBlocks = GameDumpBlocks();
    hooks.afterFrame = [](engine::Engine& e) {
        if (engine::log::Verbose()) LogStartupMilestones(e);
        // The screen stays on while a round runs (not paused, lost or on the menu).
        using ZUM::Managers::MainManager;
        const bool playing = MainManager::Prepared() &&
                             MainManager::Instance()->state == ZUM::Managers::GameState::Gameplay;
        e.Service<engine::ScreenAwake>().KeepOn(playing);
    };
    return hooks;
}

}  // namespace app
