/*
 * Checks a counter that runs to a new value in steps over several frames and then hands control
 * on. DrawingApi records the values it is told to draw, while Element sits on the same object as
 * the context that is called at the end and has to run the next action itself. The tests start a
 * display, advance frames and compare the drawn values, the final count and how often the next
 * action ran.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gui/widgets/GuiApi.h"
#include "support/GuiFakes.h"
#include "support/HookRecorder.h"

namespace {

class DrawingApi : public Gui::GuiApi {
    VANTLE_COMPONENT(DrawingApi)
  public:
    std::vector<int> drawn;
    void UpdateGUI(std::int32_t newValue) override { drawn.push_back(newValue); }
    void SetValue(std::int32_t v) { value = v; }
};

class Element : public engine::Component, public Gui::IGuiApiContext {
    VANTLE_COMPONENT(Element)
  public:
    int processed = 0;
    void ApiProcessedEntity(engine::Component* api, engine::Component* entity,
                            std::function<void()> next) override {
        ++processed;
        EXPECT_NE(dynamic_cast<Gui::GuiApi*>(api), nullptr);
        EXPECT_EQ(entity, nullptr);
        // The next action may be empty, as in ShowProgress(500, {}), and calling an empty
        // std::function would throw.
        if (next) next();
    }
};

class GuiApiTest : public testing_support::EngineTest {
  protected:
    engine::GameObject& object = scene.CreateObject("Progress");
    Element& element = object.AddComponent<Element>();
    DrawingApi& api = object.AddComponent<DrawingApi>();
    testing_support::SoundLog sounds{engine};
    void SetUp() override { scene.Load(); }
};

TEST_F(GuiApiTest, FromZeroToCurrentDrawsEverySecondValueThenNotifiesTheElement) {
    api.SetValue(120);
    int next = 0;
    api.ShowProgressFromZeroToCurrent([&] { ++next; });
    EXPECT_TRUE(api.IsCoroutineRunning(Gui::GuiApi::UPDATE_PROGRESS_COROUTINE));
    Frames(70);
    std::vector<int> expected;
    // A distance of 120 gives steps of 2: 61 draws from 0 to 120 plus the repeated last one, which
    // fit into the 70 frames.
    for (int v = 0; v <= 120; v += 2) expected.push_back(v);
    expected.push_back(120);  // the final value, drawn once more
    EXPECT_EQ(api.drawn, expected);
    EXPECT_EQ(api.Value(), 120);
    EXPECT_EQ(element.processed, 1);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(sounds.Count(Gui::GuiSounds::SHOW_PROGRESS_FINISH), 1);
    EXPECT_FALSE(api.IsCoroutineRunning(Gui::GuiApi::UPDATE_PROGRESS_COROUTINE));
    // The count is added to the present value: 120 + 3 = 123.
    api.ShowProgress(3, [&] { ++next; });  // the name is free again
    Frames(10);
    EXPECT_EQ(api.Value(), 123);
    EXPECT_EQ(next, 2);
}

TEST_F(GuiApiTest, ASecondDisplayWhileOneRunsGoesOnAtOnce) {
    api.SetValue(0);
    int first = 0, second = 0;
    api.ShowProgress(100, [&] { ++first; });
    api.ShowProgress(5, [&] { ++second; });
    // The second call is not queued and does not replace the first: its next action runs inside
    // the call, while the first still waits for frames.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
}

TEST_F(GuiApiTest, StepsAndTimeBreaksFollowTheDistanceToTheCount) {
    api.SetValue(0);
    EXPECT_EQ(api.GetEntityProcessingStep(120), 2);
    EXPECT_EQ(api.GetEntityProcessingStep(30), 1) << "at least one";
    api.SetValue(200);
    EXPECT_EQ(api.GetEntityProcessingStep(120), -1) << "at most minus one";
    EXPECT_FLOAT_EQ(api.GetEntityProcessingTimebreak(0), 0.6f) << "0 is taken as 0.6";
    EXPECT_FLOAT_EQ(api.entityProcessingTime, 0.6f);
    // 0.6 s shared over the distance |200 - 100| gives 0.006 s.
    EXPECT_FLOAT_EQ(api.GetEntityProcessingTimebreak(100), 0.006f);
    EXPECT_FLOAT_EQ(api.GetEntityProcessingTimebreak(200), 0.6f) << "no distance, no division";
    EXPECT_FLOAT_EQ(Gui::GuiApi::GetEntityProcessingFloatStep(45), 1.5f);
}

TEST_F(GuiApiTest, PrepareTakesTheInitialCountOnceAndResetForgetsIt) {
    api.PrepareGui(-1);
    EXPECT_EQ(api.Value(), 0);
    api.SetValue(40);
    api.PrepareGui(7);
    api.PrepareGui(-1);
    // -1 draws the value held, and a value not yet set becomes 0. The 7 is drawn but does not
    // replace the 40 held, so the last call draws 40.
    EXPECT_EQ(api.drawn, (std::vector<int>{0, 7, 40}));
    api.ShowProgress(500, {});
    api.Reset();
    EXPECT_EQ(api.Value(), -1);
    EXPECT_FALSE(api.IsCoroutineRunning(Gui::GuiApi::UPDATE_PROGRESS_COROUTINE));
}

TEST_F(GuiApiTest, WithoutAnElementTheNextActionStillRuns) {
    scene.Destroy(element);
    api.SetValue(0);
    int next = 0;
    api.ShowProgress(2, [&] { ++next; });  // three draws 0.3 s apart
    Frames(60);
    EXPECT_EQ(next, 1);
}

}  // namespace
