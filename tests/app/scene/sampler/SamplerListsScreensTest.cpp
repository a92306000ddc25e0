// The sampler's SnapList and Glow screens as a player meets them, a frame at a
// time on a 540 x 960 screen with real touches: swipes and the arrow buttons
// settle the splash strip on an item that the label names, the mode wheel
// reports a locked mode, the glow pulse keeps to its range, the switched glow
// goes dark when switched off, and the logo intro ends in an idle that loops
// (and plays again on "Replay intro").
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/scene/sampler/LogoIntro.h"
#include "app/scene/sampler/SamplerTestSupport.h"
#include "app/scene/sampler/SoftGlowText.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/GuiManager.h"
#include "gui/buttons/ZumButton.h"
#include "gui/widgets/ScrollSnap.h"

namespace {

class SamplerListsScreensTest : public samplertest::SamplerTouchTest {
  protected:
    engine::GameObject* screen = nullptr;

    SamplerListsScreensTest() { samplertest::LoadSampler(engine); }
    /// Another screen size, with the GUI scaling the manager picks for it.
    void Resize(int width, int height) {
        engine.Service<engine::Screen>().Resize(width, height);
        Gui::GuiManager::Instance()->PrepareCanvasScalers();
        Frames(2);
    }

    /// Opens the screen "SingleScreen.<name>" and waits until it is open.
    void Open(const std::string& name) {
        Gui::GuiManager::Instance()->Open(name, {});
        Frames(40);
        screen = nullptr;
        engine.GetScene().ForEachObject(false, [&](engine::GameObject& o) {
            if (o.Name() == "SingleScreen." + name) screen = &o;
        });
        ASSERT_NE(screen, nullptr);
    }
    /// The first active object `name` on the open screen (or below `under` on it).
    engine::GameObject* Find(const std::string& name, const std::string& under = {}) const {
        engine::GameObject* root = under.empty() ? screen : Find(under);
        if (!root) return nullptr;
        engine::GameObject* found = nullptr;
        root->Walk(false, [&](const engine::GameObject& o) {
            if (o.Name() == name) found = const_cast<engine::GameObject*>(&o);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    T& Get(const std::string& name, const std::string& under = {}) const {
        engine::GameObject* o = Find(name, under);
        EXPECT_NE(o, nullptr) << name;
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no " + std::string(T::kTypeName) + " on " + name);
        return *c;
    }
    std::string Text(const std::string& name) const { return Get<engine::UiText>(name).GetText(); }
    /// Quick taps: one frame after the release.
    void Tap(const std::string& name) { SamplerTouchTest::Tap(name, 1); }
    static float ContentAxis(const Gui::ScrollSnap& snap) {
        const engine::Vec2 p = snap.contentsPanel->AnchoredPosition();
        return snap.snapAxis == Gui::SnapDirection::horizontal ? p.x : p.y;
    }
    static float RestOf(const Gui::ScrollSnap& snap, int index) {
        return snap.anchorPositionOffset - snap.contentSize * static_cast<float>(index);
    }
};

// --- SnapList --------------------------------------------------------------------------------

TEST_F(SamplerListsScreensTest, ASwipeSettlesTheStripOnTheNextCardAndTheLabelAndDotsFollow) {
    Open("SnapList");
    auto& strip = Get<Gui::ScrollSnap>("ScrollSnap.Splashes");
    EXPECT_EQ(Text("UiText.Selected"), "Selected: Sunset Orange");
    EXPECT_EQ(ContentAxis(strip), RestOf(strip, 0));
    const engine::Vec2 centre = Centre("ScrollSnap.Splashes");

    // A short drag (less than half a card) springs back to the same card.
    Swipe(centre, {-50, 0});
    Frames(60);
    EXPECT_EQ(strip.SelectedIndex(), 0);
    EXPECT_EQ(ContentAxis(strip), RestOf(strip, 0));

    // A swipe past half a card to the left settles on the next one, exactly, and stays.
    Swipe(centre + engine::Vec2{80, 0}, {-180, 0});
    EXPECT_NE(ContentAxis(strip), RestOf(strip, 1)) << "it glides there, it does not jump";
    Frames(60);
    EXPECT_EQ(strip.SelectedIndex(), 1);
    EXPECT_EQ(ContentAxis(strip), RestOf(strip, 1));
    EXPECT_EQ(Text("UiText.Selected"), "Selected: Mint Green");
    EXPECT_EQ(Get<engine::UiImage>("Dot1").GetColor().a, 1);
    EXPECT_LT(Get<engine::UiImage>("Dot0").GetColor().a, 0.5f);
    // The selected card stands out: full size and opaque; its neighbour is smaller and faded.
    EXPECT_EQ(Find("Item1")->FindChild("Card")->LocalScale().x, 1);
    EXPECT_LT(Find("Item0")->FindChild("Card")->LocalScale().x, 0.8f);
    EXPECT_EQ(Get<engine::CanvasGroup>("Item1").Alpha(), 1);
    EXPECT_LT(Get<engine::CanvasGroup>("Item0").Alpha(), 0.7f);

    // Swiping right goes back.
    Swipe(centre - engine::Vec2{80, 0}, {180, 0});
    Frames(60);
    EXPECT_EQ(Text("UiText.Selected"), "Selected: Sunset Orange");
}

TEST_F(SamplerListsScreensTest, TheArrowsStepOneCardAtATimeAndStopAtTheEnds) {
    Open("SnapList");
    auto& strip = Get<Gui::ScrollSnap>("ScrollSnap.Splashes");
    auto& prev = Get<Gui::ZumButton>("ZumButton.Prev");
    auto& next = Get<Gui::ZumButton>("ZumButton.Next");
    EXPECT_FALSE(prev.Interactable()) << "nothing before the first card";
    EXPECT_TRUE(next.Interactable());

    Tap("Next");
    Frames(30);
    EXPECT_EQ(Text("UiText.Selected"), "Selected: Mint Green");
    EXPECT_EQ(ContentAxis(strip), RestOf(strip, 1));
    EXPECT_TRUE(prev.Interactable());

    // Two taps during one glide step on from where the first was heading.
    Tap("Next");
    Tap("Next");
    Frames(40);
    EXPECT_EQ(Text("UiText.Selected"), "Selected: Sky Blue");
    EXPECT_EQ(ContentAxis(strip), RestOf(strip, 3));

    Tap("Next");
    Frames(40);
    EXPECT_EQ(Text("UiText.Selected"), "Selected: Lemon");
    EXPECT_FALSE(next.Interactable()) << "nothing after the last card";
    Tap("Next");
    Frames(40);
    EXPECT_EQ(strip.SelectedIndex(), 4);
    EXPECT_EQ(ContentAxis(strip), RestOf(strip, 4));

    Tap("Prev");
    Frames(40);
    EXPECT_EQ(Text("UiText.Selected"), "Selected: Sky Blue");
}

TEST_F(SamplerListsScreensTest, DraggingTheModeWheelSelectsTheNextModeAndTellsWhatUnlocksIt) {
    Open("SnapList");
    auto& wheel = Get<Gui::ScrollSnap>("ScrollSnap.Modes");
    EXPECT_EQ(wheel.SelectedIndex(), 2);
    EXPECT_EQ(Text("UiText.ModeTitle"), "MODE 3");
    EXPECT_EQ(Text("UiText.ModeStatus"), "Selected: Eclipse");

    // Up by about one row (104 layout units, 52 pixels here): the next mode, a locked one.
    Swipe(Centre("ScrollSnap.Modes"), {0, 60});
    Frames(60);
    EXPECT_EQ(wheel.SelectedIndex(), 3);
    EXPECT_EQ(ContentAxis(wheel), RestOf(wheel, 3));
    EXPECT_EQ(Text("UiText.ModeTitle"), "MODE 4");
    EXPECT_EQ(Text("UiText.ModeStatus"), "Locked: needs 100 points");
    EXPECT_TRUE(Find("Lock") != nullptr) << "the padlock shows";
    EXPECT_TRUE(Find("Badge") == nullptr) << "the star does not";
    // Rows three away have faded out and no longer take touches.
    auto& farRow = Get<engine::CanvasGroup>("Item0", "ScrollSnap.Modes");
    EXPECT_EQ(farRow.Alpha(), 0);
    EXPECT_FALSE(farRow.BlocksPointer());
}

TEST_F(SamplerListsScreensTest, OnATabletBothScreensShrinkToFitAndTheStripStillSwipes) {
    Resize(768, 1024);
    for (const auto& [name, lowest] :
         {std::pair{"SnapList", "UiText.ModesCaption"}, std::pair{"Glow", "ZumButton.Replay"}}) {
        Open(name);
        const engine::GameObject* column = Find("Column");
        ASSERT_NE(column, nullptr) << name;
        EXPECT_LT(column->LocalScale().x, 0.95f) << name << ": a tablet is shorter than a phone";
        EXPECT_GT(column->LocalScale().x, 0.7f) << name << ": but not tiny";
        const engine::PixelRect r = Get<engine::RectTransform>(lowest).WorldRect();
        EXPECT_GE(r.y, 0) << name << ": " << lowest << " is on the screen";
        Gui::GuiManager::Instance()->Back();
        Frames(30);
    }
    Open("SnapList");
    auto& strip = Get<Gui::ScrollSnap>("ScrollSnap.Splashes");
    Swipe(Centre("ScrollSnap.Splashes") + engine::Vec2{80, 0}, {-200, 0});
    Frames(60);
    EXPECT_EQ(Text("UiText.Selected"), "Selected: Mint Green");
    EXPECT_EQ(ContentAxis(strip), RestOf(strip, 1));
}

// --- Glow ------------------------------------------------------------------------------------

TEST_F(SamplerListsScreensTest, TheNewBestGlowPulsesWithinItsRangeThroughTheHalo) {
    Open("Glow");
    auto& glow = Get<app::sampler::SoftGlowText>("Text.NewBest");
    int lowest = 255, highest = 0, changes = 0;
    int previous = glow.UnderlayColor32().a;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        const int a = glow.UnderlayColor32().a;
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
        changes += a != previous;
        previous = a;
        for (auto& layer : glow.layers) layer->Rendered();  // as the frame's drawing does
        ASSERT_NEAR(glow.halo->Alpha(), static_cast<float>(a) / 255, 1e-6f)
            << "the halo shows the glow's alpha";
    }
    EXPECT_EQ(lowest, 30);
    EXPECT_EQ(highest, 230);
    EXPECT_GT(changes, 190) << "it moves every frame";
    // The pulse is a tint: the glow layers were drawn once and not again.
    for (auto& layer : glow.layers) EXPECT_EQ(layer->RenderCount(), 1);
}

TEST_F(SamplerListsScreensTest, TheGlowButtonSwitchesTheBonusGlowOnAndOffAndTheFadeRunsOnce) {
    Open("Glow");
    auto& bonus = Get<app::sampler::SoftGlowText>("Text.Bonus");
    Frames(30);
    EXPECT_EQ(bonus.UnderlayColor32().a, 0) << "off at first";
    EXPECT_EQ(Text("UiText.EnablerStatus"), "GlowEnabler: the glow is off");

    Tap("GlowSwitch");
    Frames(10);
    const int on = bonus.UnderlayColor32().a;
    EXPECT_GT(on, 0);
    Frames(7);
    EXPECT_NE(bonus.UnderlayColor32().a, on) << "it pulses";
    EXPECT_EQ(Text("UiText.EnablerStatus"), "GlowEnabler: the glow is on");

    Tap("GlowSwitch");
    Frames(30);
    EXPECT_EQ(bonus.UnderlayColor32().a, 0) << "off means no glow, not a frozen one";
    EXPECT_EQ(Text("UiText.EnablerStatus"), "GlowEnabler: the glow is off");

    // "Fade": the hint's glow lights up and fades out once, to nothing.
    auto& hint = Get<app::sampler::SoftGlowText>("Text.TapToStart");
    EXPECT_EQ(hint.UnderlayColor32().a, 0) << "the fade of the screen's opening is over";
    Tap("Fade");
    EXPECT_GT(hint.UnderlayColor32().a, 240);
    Frames(48);  // half of the 1.6 s
    EXPECT_NEAR(hint.UnderlayColor32().a, 127, 12);
    Frames(60);
    EXPECT_EQ(hint.UnderlayColor32().a, 0);
}

TEST_F(SamplerListsScreensTest, TheLogoIntroEndsInAnIdleThatLoopsAndReplaysOnTheButton) {
    engine.GetScene().ForEachObject(true, [&](engine::GameObject& o) {
        if (o.Name() == "SingleScreen.Glow") screen = &o;
    });
    ASSERT_NE(screen, nullptr);
    // The screen comes alive once the main menu has left; the starter's clock starts then.
    Gui::GuiManager::Instance()->Open("Glow", {});
    for (int i = 0; i < 60 && !screen->ActiveInHierarchy(); ++i) Frames(1);
    ASSERT_TRUE(screen->ActiveInHierarchy());
    auto& rig = Get<engine::anim::SkeletonRig>("Logo");
    auto& group = Get<engine::CanvasGroup>("Logo");
    const auto playing = [&] {
        const engine::anim::TrackEntry* e = rig.State().GetCurrent(0);
        return e && e->animation ? e->animation->name : std::string("nothing");
    };
    Frames(20);
    EXPECT_EQ(group.Alpha(), 0) << "hidden at first";
    EXPECT_EQ(playing(), "intro");
    Frames(10);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(Text("UiText.IntroStatus"), "Intro playing");

    const int introFrames = static_cast<int>(app::sampler::LOGO_INTRO_SECONDS * 60);
    Frames(introFrames);
    EXPECT_EQ(playing(), "idle");
    EXPECT_EQ(Text("UiText.IntroStatus"), "Idle: loop 1");
    const int loopFrames = static_cast<int>(app::sampler::LOGO_IDLE_SECONDS * 60);
    Frames(loopFrames);
    EXPECT_EQ(Text("UiText.IntroStatus"), "Idle: loop 2");

    Tap("Replay");
    EXPECT_EQ(playing(), "intro");
    EXPECT_EQ(Text("UiText.IntroStatus"), "Intro playing");
    Frames(introFrames);
    EXPECT_EQ(playing(), "idle");
    EXPECT_EQ(Text("UiText.IntroStatus"), "Idle: loop 1");
}

TEST(LogoIntro, TheIntroEndsWhereTheIdleStartsAndTheIdleEndsWhereItStarts) {
    const engine::anim::SkeletonDataPtr data = app::sampler::MakeLogoSkeleton();
    const auto* intro = data->FindAnimation("intro");
    const auto* idle = data->FindAnimation("idle");
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(idle, nullptr);
    // Every timeline ends at the value that shows the setup pose (what the other animation
    // does not key), so neither change of animation makes a part jump.
    const auto rest = [](const engine::anim::Timeline& t) {
        using Kind = engine::anim::Timeline::Kind;
        if (t.kind == Kind::Scale) return engine::Vec2{1, 1};
        return engine::Vec2{0, 0};
    };
    const auto near = [](engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    };
    for (const auto& t : intro->timelines) {
        if (t.kind == engine::anim::Timeline::Kind::SlotAlpha) {
            EXPECT_NEAR(t.ValueAt(intro->duration).x, data->slots[t.target].alpha, 1e-3f);
            EXPECT_EQ(t.ValueAt(0).x, 0) << "slot " << data->slots[t.target].name << " hidden";
            continue;
        }
        EXPECT_TRUE(near(t.ValueAt(intro->duration), rest(t)))
            << "bone " << data->bones[t.target].name;
        EXPECT_LE(t.keys.back().time, intro->duration);
    }
    for (const auto& t : idle->timelines) {
        EXPECT_TRUE(near(t.ValueAt(0), rest(t))) << "bone " << data->bones[t.target].name;
        EXPECT_TRUE(near(t.ValueAt(idle->duration), rest(t)))
            << "bone " << data->bones[t.target].name;
    }
}

}  // namespace
