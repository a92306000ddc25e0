/*
 * Lays out a list of five elements and checks how it snaps: which element is nearest the centre,
 * where the content comes to rest, how the icons scale and what the listener hears. Build sets the
 * geometry, hands the references to the snap component, loads the scene and lets SetupElements
 * place the content. Nothing moves by itself until SetScrollEnabled(true); from then on frames
 * pick the nearest element and, with no finger down, glide the content towards it. Tests move the
 * content by touches or by writing its position.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEventSystem.h"
#include "gui/widgets/ScrollSnap.h"
#include "support/HookRecorder.h"

using Gui::ScrollSnap;
using Gui::SnapDirection;

namespace {

class Screen : public engine::Component, public Gui::IScrollSnapListener {
    VANTLE_COMPONENT(Screen)
  public:
    std::vector<std::pair<int, int>> changes;
    void OnScrollElementChanged(std::int32_t id, std::int32_t index) override {
        changes.emplace_back(id, index);
    }
};

// A 1080-pixel-wide panel (the screen's width) centred on the screen, five 300-pixel
// elements side by side in its content, each with one icon, and a centre mark.
class ScrollSnapTest : public testing_support::EngineTest {
  protected:
    engine::InputSystem input{engine};
    engine::UiEventSystem events{engine};
    engine::GameObject& panelObject = scene.CreateObject("ScrollView");
    engine::RectTransform& panelRect = panelObject.AddComponent<engine::RectTransform>();
    engine::ScrollRect& scroll = panelObject.AddComponent<engine::ScrollRect>();
    ScrollSnap& snap = panelObject.AddComponent<ScrollSnap>();
    Screen& screen = scene.CreateObject("SingleScreen.Shop").AddComponent<Screen>();
    engine::GameObject& content = scene.CreateObject("Content", &panelObject);
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    std::vector<engine::GameObject*> icons;

    void Build(SnapDirection axis) {
        const bool h = axis == SnapDirection::horizontal;
        panelRect.SetSizeDelta(h ? engine::Vec2{1080, 400} : engine::Vec2{400, 1080});
        // Elements run from the content's start (left edge; top edge) along the axis. The
        // content is pinned to the panel's left edge, or hangs from the panel's bottom edge,
        // so its position counts from there.
        const engine::Vec2 start = h ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 1};
        // Pivot and pin differ in the vertical case: the content's top edge is measured upwards
        // from the panel's bottom, so y grows as the list moves on, from 690 for element 0 to 990
        // for element 1.
        const engine::Vec2 pin = h ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 0};
        contentRect.SetAnchorMin(pin);
        contentRect.SetAnchorMax(pin);
        contentRect.SetPivot(start);
        contentRect.SetSizeDelta(h ? engine::Vec2{1500, 400} : engine::Vec2{400, 1500});
        for (int i = 0; i < 5; ++i) {
            auto& e = scene.CreateObject("Element" + std::to_string(i), &content);
            auto& r = e.AddComponent<engine::RectTransform>();
            r.SetAnchorMin(start);
            r.SetAnchorMax(start);
            r.SetSizeDelta({300, 300});
            // The centres lie at 150, 450, 750, 1050 and 1350, which fills the length of 1500
            // exactly. As y points up, a vertical list takes them as negative.
            const float along = 150.0f + 300.0f * static_cast<float>(i);
            r.SetAnchoredPosition(h ? engine::Vec2{along, 0} : engine::Vec2{0, -along});
            auto& icon = scene.CreateObject("Icon", &e);
            icon.AddComponent<engine::RectTransform>();
            icons.push_back(&icon);
        }
        auto& mark = scene.CreateObject("Center", &panelObject);
        auto& markRect = mark.AddComponent<engine::RectTransform>();
        markRect.SetSizeDelta({10, 10});
        scroll.SetContent(&contentRect);
        scroll.SetHorizontal(h);
        scroll.SetVertical(!h);
        snap.snapAxis = axis;
        snap.contentsPanel = &contentRect;
        snap.rectCenter = &markRect;
        snap.listener = &screen;
        snap.forcedContentSize = 300;
        // The references and the spacing are set before the load, and SetupElements comes last,
        // when the elements it gathers exist. Its 7 is the id later passed to the listener.
        scene.Load();
        snap.SetupElements(7);
    }
    float ContentX() const { return contentRect.AnchoredPosition().x; }
    float ContentY() const { return contentRect.AnchoredPosition().y; }
    void Touch(engine::InputEvent::Type type, engine::Vec2 at) {
        input.Push({type, at, 0, {}});
        Frames(1);
    }
};

TEST_F(ScrollSnapTest, SetUpRestsTheSelectedElementOnTheCentre) {
    Build(SnapDirection::horizontal);
    ASSERT_EQ(snap.Elements().size(), 5u);
    EXPECT_EQ(snap.Elements()[0].children.size(), 1u);
    // The rest position is 540 - (150 + 300 * index): 390 for element 0, and -210 for element 2
    // below.
    EXPECT_EQ(ContentX(), 390);
    EXPECT_EQ(snap.scrollId, 7);
    snap.SetSelectedIndex(2);
    snap.InitScrollSnap(7);
    EXPECT_EQ(ContentX(), -210);
    EXPECT_EQ(contentRect.AnchoredPosition().y, 0) << "the other coordinate stays";
}

TEST_F(ScrollSnapTest, TheElementSpacingRoundsHalvesToTheEvenNeighbour) {
    Build(SnapDirection::horizontal);
    // Both spacings are exact in binary floating point, so they are true halves: 250.5 goes down
    // to 250, 251.5 up to 252.
    snap.forcedContentSize = 250.5f;
    snap.InitScrollSnap(0);
    EXPECT_EQ(snap.contentSize, 250);
    snap.forcedContentSize = 251.5f;
    snap.InitScrollSnap(0);
    EXPECT_EQ(snap.contentSize, 252);
}

TEST_F(ScrollSnapTest, NothingMovesUntilScrollingIsEnabled) {
    Build(SnapDirection::horizontal);
    // Here the panel's middle is 1040 into the content, nearest to element 3 at 1050. With
    // scrolling enabled the selection would change and the content would glide to -510.
    contentRect.SetAnchoredPosition({-500, 0});
    Frames(30);
    EXPECT_EQ(ContentX(), -500);
    EXPECT_TRUE(screen.changes.empty());
}

TEST_F(ScrollSnapTest, TheContentFollowsTheFingerThenGlidesAndLandsOnTheNearestElement) {
    Build(SnapDirection::horizontal);
    snap.SetScrollEnabled(true);
    Touch(engine::InputEvent::Type::TouchDown, {540, 960});
    EXPECT_TRUE(snap.userHover);
    for (int i = 1; i <= 10; ++i)
        Touch(engine::InputEvent::Type::TouchMove, {540.0f - 40.0f * static_cast<float>(i), 960});
    EXPECT_TRUE(snap.userInput);
    EXPECT_EQ(ContentX(), -10) << "while dragged the content follows the finger only";
    Frames(20);
    EXPECT_EQ(ContentX(), -10) << "a held finger keeps it there";
    // At -10 the panel's middle is 550 into the content: 100 from element 1's centre at 450, 200
    // from element 2's at 750.
    EXPECT_EQ(snap.SelectedIndex(), 1);
    EXPECT_EQ(screen.changes, (std::vector<std::pair<int, int>>{{7, 1}}));

    Touch(engine::InputEvent::Type::TouchUp, {140, 960});
    EXPECT_FALSE(snap.userInput);
    // Gliding to 90: a twelfth of the remaining way per frame, exact once within 1.
    float previous = ContentX();
    int frames = 0;
    // The gap of 100 shrinks to 11/12 of itself per frame and falls below 1 after 53 frames. The
    // limit of 200 ends the loop should the content not land.
    while (ContentX() != 90 && frames < 200) {
        const float before = ContentX();
        Frames(1);
        ++frames;
        if (ContentX() != 90) {
            EXPECT_NEAR(ContentX() - before, (90 - before) / 12, 0.01f);
        }
        EXPECT_GE(ContentX(), previous);
        previous = ContentX();
    }
    EXPECT_EQ(ContentX(), 90);
    EXPECT_LT(frames, 60);
    // The selection changed during the drag, so gliding to that same element reports nothing new.
    EXPECT_EQ(screen.changes.size(), 1u);
}

TEST_F(ScrollSnapTest, AnEqualTieKeepsTheLowerIndex) {
    Build(SnapDirection::horizontal);
    // Starting from element 4 shows that the 0 below comes from the search and is not left over
    // from the set-up.
    snap.SetSelectedIndex(4);
    snap.InitScrollSnap(1);
    contentRect.SetAnchoredPosition({240, 0});  // the centre lies between elements 0 and 1
    snap.SetScrollEnabled(true);
    Frames(1);
    // The two centres stand at 390 and 690, both 150 from the middle at 540, so the order of
    // comparison decides.
    EXPECT_EQ(snap.SelectedIndex(), 0);
}

TEST_F(ScrollSnapTest, TheSelectedElementsChildrenGrowAndTheOthersShrink) {
    Build(SnapDirection::horizontal);
    icons[0]->SetLocalScale({0.5f, 0.5f, 1});
    snap.SetScrollEnabled(true);
    Frames(1);
    // step = 0.045 + (0.5 − 0.045) / 12
    EXPECT_NEAR(icons[0]->LocalScale().x, 0.583f, 0.001f);
    EXPECT_LT(icons[1]->LocalScale().x, 1);
    Frames(120);
    EXPECT_EQ(icons[0]->LocalScale().x, 1);
    // With no scaleRules a child stops shrinking at 0.1, while growth ends at exactly 1.
    EXPECT_FLOAT_EQ(icons[1]->LocalScale().x, 0.1f);
    EXPECT_FLOAT_EQ(icons[1]->LocalScale().y, 0.1f);
}

TEST_F(ScrollSnapTest, ScaleRulesGiveEachChildItsOwnSmallestScale) {
    // Set before Build, because the smallest scales are already in the children when SetupElements
    // returns. An entry belongs to the child's place inside its element, so entry 0 also reaches
    // element 3.
    snap.scaleRules = {0.5f};
    Build(SnapDirection::horizontal);
    EXPECT_EQ(snap.Elements()[3].children[0].minScale, 0.5f);
    snap.SetScrollEnabled(true);
    Frames(120);
    EXPECT_FLOAT_EQ(icons[3]->LocalScale().x, 0.5f);
}

TEST_F(ScrollSnapTest, AVerticalListPlacesAndGlidesAlongY) {
    Build(SnapDirection::vertical);
    EXPECT_EQ(snap.contentSize, -300);
    EXPECT_EQ(ContentY(), 690) << "element 0's centre on the panel's middle (540 up)";
    EXPECT_EQ(ContentX(), 0);
    // Element 1's centre is now at 1000 - 450 = 550, 10 from the middle, against 310 for element
    // 0.
    contentRect.SetAnchoredPosition({25, 1000});  // element 1 is nearest the centre now
    snap.SetScrollEnabled(true);
    Frames(120);
    EXPECT_EQ(snap.SelectedIndex(), 1);
    EXPECT_EQ(ContentY(), 990);
    EXPECT_EQ(ContentX(), 25) << "x stays as it was";
}

TEST_F(ScrollSnapTest, TheListSwitchesOffWhenItsFirstElementIsGone) {
    Build(SnapDirection::horizontal);
    snap.SetScrollEnabled(true);
    // The loss is noticed on the next frame, which switches scrolling off.
    scene.Destroy(snap.Elements()[0].rectTransform->Object());
    Frames(1);
    EXPECT_FALSE(snap.ScrollEnabled());
}

}  // namespace
