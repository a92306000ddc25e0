// One run of the whole game in this process, made as `vantle --headless` makes
// it (the game's own hooks, a data folder, a seed, a screen size) and stepped
// at 1/60 s a frame. It does what a script does (tap a GUI element by name,
// take the state dump) and what a script cannot: run until a condition holds,
// within a frame budget, and let the autoplay bot strike arrows until the round
// has enough hits. So a test of the whole loop depends on what happens, not on
// the seed making particular arrows meet a fixed swing.
//
// Destroying it ends the run as quitting does (the preferences are written),
// so a second start of the binary on the same folder sees what this run left.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppHooks.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/harness/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/Gm.h"
#include "gameplay/MainManager.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"

namespace gameplay_test {

/// Frames in a second of the fixed 1/60 s step: frame budgets are written in seconds.
inline constexpr int SECONDS = 60;

class WholeGameRun {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    WholeGameRun(const std::filesystem::path& dataDir, std::uint64_t seed, int width = 540,
                 int height = 960, std::optional<std::string> locale = {})
        : engine_({seed}), hooks_(app::DefaultAppHooks()) {
        app::Options options;
        options.locale = std::move(locale);
        options.headless = true;
        options.dataDir = dataDir;
        options.seed = seed;
        options.size = app::ScreenSize{width, height};
        engine_.Service<engine::Screen>().Resize(width, height);
        hooks_.setUpEngine(engine_, options);
        hooks_.buildScene(engine_);
        engine_.GetScene().Load();
        input_ = hooks_.inputSink(engine_);
    }

    engine::Engine& Engine() { return engine_; }
    /// Frames run so far.
    int FramesRun() const { return frames_; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    /// Runs frames until `done` holds (checked before each), at most `budget` of them.
    /// True when it holds.
    bool FramesUntil(const std::function<bool()>& done, int budget) {
        for (int i = 0; i < budget && !done(); ++i) Step();
        return done();
    }

    /// Presses and releases the centre of the GUI element named `name`, as a script's tap
    /// (the release comes before the next frame); false when there is no such element.
    bool Tap(std::string_view name) {
        const auto centre = hooks_.locateElement(engine_, name);
        if (!centre) return false;
        Touch(engine::InputEvent::Type::TouchDown, *centre);
        Step();
        Touch(engine::InputEvent::Type::TouchUp, *centre);
        Step();
        return true;
    }
    /// Presses and releases a key (SDL's key name: "Escape" is the back key).
    void Key(std::string_view name) {
        for (auto type : {engine::InputEvent::Type::KeyDown, engine::InputEvent::Type::KeyUp}) {
            engine::InputEvent ev;
            ev.type = type;
            ev.key = std::string(name);
            input_(ev);
            Step();
        }
    }
    void Touch(engine::InputEvent::Type type, engine::Vec2 at = {}) {
        engine::InputEvent ev;
        ev.type = type;
        ev.position = at;
        ev.finger = 0;
        input_(ev);
    }

    /// The state dump, as `dump FILE` writes it now.
    nlohmann::json Dump() {
        return nlohmann::json::parse(app::harness::FormatStateDump(
            app::harness::BuildStateDump(engine_, hooks_.dumpGui, hooks_.dumpBlocks)));
    }

    /// From the menu (it grabs the beam) or a round: the autoplay bot plays until the round
    /// has `hits` hits; its finger stays on the beam (Lift takes it off). False when the
    /// budget ran out first or the round was lost before.
    bool StrikeArrows(int hits, int budget) {
        app::autoplay::AutoplayBot bot({});
        const auto deliver = [this](const engine::InputEvent& ev) { input_(ev); };
        for (int i = 0; i < budget && Gameplay::Gm::hits() < hits && !Lost(); ++i) {
            bot.BeforeFrame(engine_, deliver);
            Step();
        }
        return Gameplay::Gm::hits() >= hits && !Lost();
    }
    void Lift() {
        Touch(engine::InputEvent::Type::TouchUp);
        Step();
    }
    /// Grabs the beam and turns it `degrees` further from its rest (0), then lets go; stops
    /// early when the round is lost meanwhile. The beam then lies at least that far from rest.
    void TurnBeamAway(float degrees) {
        const float start = BeamAngle();
        const float way = start >= 0 ? 1.0f : -1.0f;
        Touch(engine::InputEvent::Type::TouchDown, AroundCentre(start));
        Frames(3);  // the cursor is made and meets the beam
        for (float turned = 5; turned <= degrees && !Lost(); turned += 5) {
            Touch(engine::InputEvent::Type::TouchMove, AroundCentre(start + way * turned));
            Step();
        }
        Lift();
    }

    bool Lost() { return State() == ZUM::Managers::GameState::YouLose; }
    /// Runs until the popup (screen) `name` is the current one and has entered.
    bool UntilPopup(std::string_view name, int budget) {
        return FramesUntil([name] { return PopupOpen(name); }, budget);
    }
    bool UntilScreen(std::string_view name, int budget) {
        return FramesUntil([name] { return ScreenOpen(name); }, budget);
    }
    /// The current popup (screen) is `name` and has finished entering.
    static bool PopupOpen(std::string_view name) {
        Gui::Popup* popup = Gui::GuiManager::Instance()->GetCurrentPopup();
        return popup && popup->GetGUIElemName() == name && popup->State() == Gui::ElemState::Open;
    }
    static bool ScreenOpen(std::string_view name) {
        Gui::SingleScreen* screen = Gui::GuiManager::Instance()->GetCurrent();
        return screen && screen->GetGUIElemName() == name &&
               screen->State() == Gui::ElemState::Open;
    }
    ZUM::Managers::GameState State() { return ZUM::Managers::MainManager::Instance()->state; }
    /// The beam's rotation in degrees.
    float BeamAngle() {
        return engine_.GetScene().Find("xd")->GetComponent<engine::Rigidbody2D>()->Rotation();
    }

    /// The screen point `degrees` around the beam's centre, on the beam when it lies at that
    /// angle.
    engine::Vec2 AroundCentre(float degrees) {
        engine::Camera* camera = engine::Camera::Main(engine_.GetScene());
        const engine::Vec3 c = camera->WorldToScreenPoint({0, 0, 0});
        const float r = degrees * 3.14159265f / 180;
        // On the beam (30 % of the screen's width each side), clear of its pivot.
        const float radius = 0.24f * static_cast<float>(engine_.Service<engine::Screen>().width);
        return {c.x + radius * std::cos(r), c.y + radius * std::sin(r)};
    }

  private:
    void Step() {
        engine_.RunFrame(kFrame);
        ++frames_;
    }

    engine::Engine engine_;
    app::AppHooks hooks_;
    app::harness::InputSink input_;
    int frames_ = 0;
};

}  // namespace gameplay_test
