// A fresh engine with the whole game scene, as `vantle --headless` runs it,
// in a temporary data folder, stepped frame by frame at 1/60 s. Helpers take
// it through the privacy policy (accepted) and the tutorial (skipped) to the
// main menu, grab the beam by touch and place pooled arrows by hand, so a test
// sets up exactly the contact it is about.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/AppModules.h"
#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/Gm.h"
#include "gameplay/MainManager.h"
#include "gameplay/TopOfArrowTouchesBelka.h"
#include "gameplay/spawner.h"
#include "gameplay/szczalka_scr.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"
#include "gui/PrivacyPolicyPopup.h"
#include "gui/SingleScreen.h"
#include "services/PrefsWrapper.h"
#include "support/TempFolder.h"

namespace gameplay_test {

class GameSceneTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        app::Options options;
        options.headless = true;
        options.dataDir = folder.Path();
        options.size = app::ScreenSize{540, 960};
        hooks = app::DefaultAppHooks();
        hooks.setUpEngine(engine, options);
        engine.Service<engine::Screen>().Resize(540, 960);
    }

    /// Builds and loads the game scene; with `menu`, takes it to the main menu.
    void Start(bool menu = true) {
        hooks.buildScene(engine);
        if (menu) ZUM::PrefsWrapper::SetInt("isFirstTime", 0);
        engine.GetScene().Load();
        if (!menu) return;
        Frames(2);
        auto* gui = Gui::GuiManager::Instance();
        ASSERT_NE(gui, nullptr);
        auto* policy = dynamic_cast<Gui::PrivacyPolicyPopup*>(gui->GetPopup("PrivacyPolicy"));
        ASSERT_NE(policy, nullptr);
        policy->AcceptPrivacyPolicy();
        Frames(90);  // start-up's 0.7 s, then the menu screen's entrance
        ASSERT_EQ(Main().state, ZUM::Managers::GameState::Menu);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    /// Runs frames until the physics world has stepped once more.
    void UntilPhysicsStep() {
        const double before = engine.Clock().fixedTime;
        for (int i = 0; i < 10 && engine.Clock().fixedTime == before; ++i) Frames(1);
    }

    void Push(engine::InputEvent::Type type, engine::Vec2 at = {}) {
        engine::InputEvent ev;
        ev.type = type;
        ev.position = at;
        ev.finger = 0;
        engine.Service<app::AppModules>().input->Push(ev);
    }
    /// The screen pixel of a world point.
    engine::Vec2 ScreenOf(engine::Vec2 world) {
        engine::Camera* camera = engine::Camera::Main(engine.GetScene());
        const engine::Vec3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    /// The screen point at `degrees` around the beam's centre, `radius` pixels out.
    engine::Vec2 AroundCentre(float degrees, float radius = 130) {
        const engine::Vec2 c = ScreenOf({0, 0});
        const float r = degrees * 3.14159265f / 180;
        return {c.x + radius * std::cos(r), c.y + radius * std::sin(r)};
    }

    /// Touches the beam at `degrees` around its centre and holds until it is grabbed.
    void Grab(float degrees = 0) {
        Push(engine::InputEvent::Type::TouchDown, AroundCentre(degrees));
        Frames(1);           // the cursor is made
        UntilPhysicsStep();  // its trigger meets the beam's
        UntilPhysicsStep();
        ASSERT_TRUE(Gameplay::BelkaMovement::rotationEnabled());
    }

    ZUM::Managers::MainManager& Main() { return *ZUM::Managers::MainManager::Instance(); }
    /// The current screen's and popup's element names ("" for none).
    std::string Screen() {
        auto* s = Gui::GuiManager::Instance()->GetCurrent();
        return s ? s->GetGUIElemName() : "";
    }
    std::string Popup() {
        auto* p = Gui::GuiManager::Instance()->GetCurrentPopup();
        return p ? p->GetGUIElemName() : "";
    }
    /// How many times analytics.jsonl has logged `event`.
    int Logged(const std::string& event) {
        std::ifstream in(folder / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find("\"event\":\"" + event + "\"") != std::string::npos ? 1 : 0;
        return n;
    }
    engine::GameObject& Beam() { return *engine.GetScene().Find("xd"); }
    float BeamAngle() { return Beam().GetComponent<engine::Rigidbody2D>()->Rotation(); }

    /// Takes pooled arrow `index` into flight at `at` (world), pointing `degrees`
    /// (0 = up), moving at `velocity`.
    engine::GameObject& PlaceArrow(int index, engine::Vec2 at, float degrees,
                                   engine::Vec2 velocity) {
        engine::GameObject& arrow = *Gameplay::spawner::szczalkaArray().at(index).Get();
        arrow.SetActive(true);
        auto* body = arrow.GetComponent<engine::Rigidbody2D>();
        body->SetPosition(at);
        body->SetRotation(degrees);
        body->SetVelocity(velocity);
        body->SetAngularVelocity(0);
        return arrow;
    }
    /// Ends the spawner's routine, so only the test's arrows fly.
    void StopSpawner() {
        engine.GetScene().Find("Spawner")->GetComponent<Gameplay::spawner>()->SetEnabled(false);
    }
    /// Takes every pooled arrow out of flight.
    void EmptyPool() {
        for (auto& ref : Gameplay::spawner::szczalkaArray())
            if (ref) ref->SetActive(false);
    }

    testsupport::TempFolder folder;
    engine::Engine engine;
    app::AppHooks hooks;
};

/// The screens a layout is checked on: a phone, a tall phone and a 4:3 tablet.
struct ScreenSize {
    int width, height;
};
inline const auto PHONE_AND_TABLET_SIZES =
    ::testing::Values(ScreenSize{540, 960}, ScreenSize{540, 1170}, ScreenSize{768, 1024});
/// "540x960": the test name of a size.
inline std::string ScreenSizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

/// The game's scene on the screen size of the test's parameter.
class GameSceneOnScreen : public GameSceneTest, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine.Service<engine::Screen>().Resize(GetParam().width, GetParam().height);
    }
};

}  // namespace gameplay_test
