// The game's hooks at the GUI seams: a scripted `tap` presses a UI object found
// by name through the real input and UI modules (by its full name, its GUI name
// or its name without the type prefix), and the state dump carries the "gui"
// block of UI elements.
#include "app/AppHooks.h"

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/GuiHarness.h"
#include "app/Run.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace {

// A button "Play" that hides the panel "Target" when clicked, and a faded "Hint".
void BuildButtonScene(engine::Engine& e) {
    engine::Scene& scene = e.GetScene();
    auto& play = scene.CreateObject("Play");
    auto& rt = play.AddComponent<engine::RectTransform>();
    // With anchors and pivot at (0, 0), the anchored position is the rect's corner and the size
    // delta its full size, so the dump must show exactly 100, 200, 300, 100.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({100, 200});
    rt.SetSizeDelta({300, 100});
    play.AddComponent<engine::UiImage>();
    auto& target = scene.CreateObject("Target");
    target.AddComponent<engine::RectTransform>().Stretch();
    auto& button = play.AddComponent<engine::Button>();
    // Target is looked up when the click arrives, and hiding it is the effect the dump reveals:
    // its element turns invisible only if the tap went all the way to this handler.
    button.OnClick().Add(
        engine::Callback<>::Owned(button, [&e] { e.GetScene().Find("Target")->SetActive(false); }));
    auto& hint = scene.CreateObject("Hint");
    hint.AddComponent<engine::RectTransform>();
    // The object stays active, so Hint is invisible for a different reason than Target, which gets
    // deactivated.
    hint.AddComponent<engine::CanvasGroup>().SetAlpha(0);
}

TEST(AppHooks, TapPressesANamedUiObjectAndTheDumpListsTheElements) {
    apptest::TempFolder folder;
    const auto script = folder / "tap.txt";
    // The script has no quit command, so the frame limit of 10 below ends the run, well after both
    // taps.
    apptest::WriteFile(script, "at 3 tap Play\nat 4 tap Nowhere\n");
    app::Options o;
    o.headless = true;
    o.frames = 10;
    o.script = script;
    o.dataDir = folder.Path();
    o.dumpState = folder / "dump.json";
    // Keeps the default hooks, which provide the tap lookup and the "gui" block, and replaces only
    // the scene.
    app::AppHooks hooks = app::DefaultAppHooks();
    hooks.buildScene = BuildButtonScene;
    // Must exist before RunGame to catch the message logged during the run.
    engine::LogCapture log;
    // An unmatched tap makes the result 1 but does not stop the run: the dump read below is still
    // written.
    EXPECT_EQ(app::RunGame(o, hooks), 1);  // the second tap names nothing
    EXPECT_TRUE(log.Contains("no GUI element named 'Nowhere'"));

    const auto dump = nlohmann::json::parse(apptest::ReadFile(*o.dumpState));
    const auto& gui = dump.at("gui");
    EXPECT_TRUE(gui.at("screen").is_null());
    const auto& elements = gui.at("elements");
    // Invisible elements are listed too, in the order the scene created them; fatal because the
    // entries are indexed next.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].at("name"), "Play");
    EXPECT_EQ(elements[0].at("kind"), "Button");
    EXPECT_EQ(elements[0].at("interactable"), true);
    EXPECT_EQ(elements[0].at("rect"), nlohmann::json::array({100, 200, 300, 100}));
    EXPECT_EQ(elements[1].at("name"), "Target");
    EXPECT_EQ(elements[1].at("visible"), false) << "the tap clicked the button";
    // Target has no more specific UI component, so its kind is the plain RectTransform, while Play
    // reports Button although it also carries a UiImage.
    EXPECT_EQ(elements[1].at("kind"), "RectTransform");
    EXPECT_EQ(elements[2].at("name"), "Hint");
    EXPECT_EQ(elements[2].at("visible"), false) << "alpha 0";
}

TEST(AppHooks, ATapNameIsTheFullNameTheGuiNameOrTheNameWithoutItsTypePrefix) {
    engine::Engine e;
    // Puts a 100 by 100 rect with its corner at (x, y), so its centre is (x + 50, y + 50): the
    // slot placed at (200, 0) must be found at (250, 50).
    auto place = [&e](const char* name, float x, float y) {
        auto& rt = e.GetScene().CreateObject(name).AddComponent<engine::RectTransform>();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({x, y});
        rt.SetSizeDelta({100, 100});
    };
    place("ZumButton.Tab.splashes", 0, 0);
    place("SplashSlot.0.white", 200, 0);
    place("Button.Settings", 0, 200);
    e.GetScene().Load();
    // Expected centre for each name, or nullopt where nothing may match. "Tab" and "Button" occur
    // inside placed names but are neither a full name, a GUI name nor a name without its prefix,
    // so a loose substring match would fail here.
    const struct {
        const char* name;
        std::optional<engine::Vec2> centre;
    } cases[] = {
        {"ZumButton.Tab.splashes", engine::Vec2{50, 50}},
        {"Tab.splashes", engine::Vec2{50, 50}},  // without the type prefix
        {"splashes", engine::Vec2{50, 50}},      // the GUI name
        {"SplashSlot.0.white", engine::Vec2{250, 50}},
        {"Settings", engine::Vec2{50, 250}},
        {"Tab", std::nullopt},
        {"Button", std::nullopt},
        {"Nowhere", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<engine::Vec2> at = app::LocateGuiElement(e, c.name);
        // Fatal, so that c.centre is dereferenced below only when it holds a value.
        ASSERT_EQ(at.has_value(), c.centre.has_value());
        if (at) {
            EXPECT_FLOAT_EQ(at->x, c.centre->x);
            EXPECT_FLOAT_EQ(at->y, c.centre->y);
        }
    }
}

}  // namespace
