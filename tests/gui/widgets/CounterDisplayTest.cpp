/*
 * Checks how a CounterDisplay moves its text to a new number: where the count starts, the curve it
 * follows, how numbers are formatted and read back, the scale pulse and the finish sound. A count
 * starts from the number the label shows at that moment, so tests write the label's text to choose
 * the start. The animated cases then run frames and look at the text, while with the value
 * animation off the result is there as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "gui/widgets/CounterDisplay.h"
#include "support/GuiFakes.h"
#include "support/HookRecorder.h"

using Gui::CounterDisplay;

namespace {

class CounterDisplayTest : public testing_support::EngineTest {
  protected:
    engine::GameObject& object = scene.CreateObject("Coins");
    engine::GameObject& valueObject = scene.CreateObject("TextApplier.Value", &object);
    testing_support::FakeLabel& label = valueObject.AddComponent<testing_support::FakeLabel>();
    CounterDisplay& counter = object.AddComponent<CounterDisplay>();
    testing_support::SoundLog sounds{engine};

    // Set before any test loads the scene, because loading already writes the target to the label.
    // The counter's own object doubles as the scaled one.
    CounterDisplayTest() {
        counter.valueObject = &valueObject;
        counter.scaledObjects = {&object};
    }
    /// Runs frames, noting (time since `since`, text) each time the text changes.
    std::vector<std::pair<double, std::string>> Watch(int frames, double since) {
        std::vector<std::pair<double, std::string>> changes;
        // Starts from the text already shown, so that only real changes are noted and not the
        // initial value.
        std::string last = label.text;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (label.text != last) {
                last = label.text;
                changes.emplace_back(engine.Clock().unscaledTime - since, last);
            }
        }
        return changes;
    }
};

// The target is set before loading, so the first text is the target itself and no count from 0 is
// seen.
TEST_F(CounterDisplayTest, ShowsTheTargetWhenCreated) {
    counter.targetValue = 7;
    scene.Load();
    EXPECT_EQ(label.text, "7");
}

// From 10 to 110 the expected curve is 10 + 100 * t * t, where t runs from 0 to 1 over 0.6 seconds
// after a start offset of 0.05 seconds.
TEST_F(CounterDisplayTest, CountsFromTheShownNumberAlongTheSquareAndEndsExactlyOnTheTarget) {
    scene.Load();
    label.text = "10";
    const double called = engine.Clock().unscaledTime;
    counter.SetTargetValue(110);
    const auto changes = Watch(60, called);
    ASSERT_GE(changes.size(), 5u);
    EXPECT_GE(changes.front().first, 0.05 - 1e-9) << "counting starts after the start offset";
    double previous = -1;
    float shown = 10;
    for (const auto& [at, text] : changes) {
        if (previous >= 0) {
            // The first change has no predecessor to measure from, which the starting value of -1
            // marks. The small allowance absorbs rounding in the clock's sums.
            EXPECT_GE(at - previous, 0.05 - 1e-6) << "at most one change per tick";
        }
        previous = at;
        const float value = std::stof(text);
        EXPECT_GT(value, shown) << "only upwards";
        shown = value;
        // t² from 0.05 s after the call: the value is never ahead of the curve.
        const double t = std::min(1.0, (at - 0.05) / 0.6);
        // At 0.35 seconds t is 0.5, so the limit is 10 + 25 + 1 = 36. The extra 1 is for rounding
        // up to a whole number.
        EXPECT_LE(value, 10 + 100 * t * t + 1.0);
    }
    EXPECT_EQ(changes.back().second, "110");
    // The offset of 0.05 plus the 0.6 seconds of counting, with about one tick of tolerance.
    EXPECT_NEAR(changes.back().first, 0.65, 0.06);
    // Half way through the time, the square has covered a quarter of the way.
    for (const auto& [at, text] : changes)
        if (std::abs(at - 0.35) < 0.03) {
            // A quarter of the way from 10 to 110 is 35. The tolerance is wide because the text
            // moves in ticks and the time window spans 0.03 seconds either way.
            EXPECT_NEAR(std::stof(text), 35, 8);
        }
}

TEST_F(CounterDisplayTest, ATextThatIsNoNumberWarnsAndCountsFromZero) {
    scene.Load();
    label.text = "lots";
    engine::LogCapture log;
    counter.SetTargetValue(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "CounterDisplay.StartAnimation currentValue error for TextApplier.Value"),
              1);
    // Called only to run the frames; the list of changes is not used.
    Watch(60, 0);
    EXPECT_EQ(label.text, "5");
}

// Whole numbers round towards the larger value, so 10.2 gives 11 and -3.7 gives -3. With
// roundToInt off there is one decimal, and 1234.56 becomes 1,234.6.
TEST_F(CounterDisplayTest, NumbersRoundUpOrShowOneDecimalWithGroupSeparators) {
    EXPECT_EQ(counter.FormatValue(10.2f), "11");
    EXPECT_EQ(counter.FormatValue(-3.7f), "-3");
    counter.roundToInt = false;
    EXPECT_EQ(counter.FormatValue(1234.56f), "1,234.6");
    // The shown group separators read back as a number.
    scene.Load();
    label.text = "1,234.5";
    counter.valueChangeEnabled = false;
    engine::LogCapture log;
    // The call reads the shown text as its starting number, so a comma it could not parse would
    // log a warning even though the value jumps.
    counter.SetTargetValue(1300);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(label.text, "1,300.0");
}

TEST_F(CounterDisplayTest, AnInactiveCounterOnlyStoresTheTarget) {
    scene.Load();
    object.SetActive(false);
    counter.SetTargetValue(50);
    EXPECT_EQ(counter.TargetValue(), 50);
    EXPECT_EQ(label.text, "0");
    object.SetActive(true);
    Frames(60);
    EXPECT_EQ(label.text, "0") << "the count waits for the next start";
    // The same target again still starts a count: it goes by the number shown, which is 0, and not
    // by the stored 50.
    counter.SetTargetValue(50);
    Frames(60);
    EXPECT_EQ(label.text, "50");
}

TEST_F(CounterDisplayTest, WithoutValueAnimationTheTextJumps) {
    counter.valueChangeEnabled = false;
    scene.Load();
    counter.SetTargetValue(42);
    EXPECT_EQ(label.text, "42");
    counter.SetTargetValueWithoutAnimation(3);
    EXPECT_EQ(label.text, "3");
}

TEST_F(CounterDisplayTest, TheScaledObjectsPulseUpAndSettleBack) {
    scene.Load();
    counter.SetTargetValue(100);
    // Starts at the resting scale, so the highest value seen can only come from the pulse.
    float peak = 1;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        peak = std::max(peak, object.LocalScale().x);
    }
    EXPECT_NEAR(peak, 1.2f, 0.02f);
    // After the pulse the scale has to come back to 1, or repeated counts would leave the object
    // larger.
    Frames(50);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-5f);
}

// The argument is an amount to add, not a target: 20 shown plus 30 gives 50. The second call
// arrives during the count and adds nothing, or the text would end at 55, but its action runs at
// once so that its caller can go on.
TEST_F(CounterDisplayTest, ShowProgressCountsUpByTheAmountThenSoundsAndGoesOn) {
    scene.Load();
    label.text = "20";
    int next = 0, refused = 0;
    counter.ShowProgress(30, [&] { ++next; });
    counter.ShowProgress(5, [&] { ++refused; });
    EXPECT_EQ(refused, 1) << "a second count runs its action at once";
    Frames(30);
    // Half way through, the accepted action has not run yet; it waits for the end of the count,
    // together with the finish sound.
    EXPECT_EQ(next, 0);
    Frames(30);
    EXPECT_EQ(label.text, "50");
    EXPECT_EQ(next, 1);
    EXPECT_EQ(sounds.Count(Gui::GuiSounds::SHOW_PROGRESS_FINISH), 1);
}

}  // namespace

#include "engine/ui/UiText.h"

namespace {

// Here the counter's value object is its own object and carries a plain UiText, so the counter has
// to find that kind of text as well as a label.
TEST(CounterDisplayPlainText, CountsOnTheCanvasPlainTextToo) {
    engine::Engine engine;
    auto& object = engine.GetScene().CreateObject("Score");
    auto& text = object.AddComponent<engine::UiText>();
    auto& counter = object.AddComponent<Gui::CounterDisplay>();
    counter.valueObject = &object;
    counter.valueChangeEnabled = false;
    engine.GetScene().Load();
    EXPECT_EQ(text.GetText(), "0");
    counter.SetTargetValue(12);
    EXPECT_EQ(text.GetText(), "12");
}

}  // namespace
