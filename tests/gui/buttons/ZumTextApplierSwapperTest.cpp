/*
 * Checks that a label's font style follows the state of its button. The swapper picks a style name
 * by type and state and hands it to a fake label, which keeps every style and text it was given.
 * Fields are set before loading, since loading applies the normal style.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "gui/buttons/ZumButton.h"
#include "gui/buttons/ZumTextApplierSwapper.h"
#include "support/GuiFakes.h"

namespace {

TEST(ZumTextApplierSwapper, AppliesTheStateStyleOfTheCurrentTypeAndRebuildsTheText) {
    engine::Engine engine;
    auto& o = engine.GetScene().CreateObject("ZumButton.Buy");
    auto& labelObject = engine.GetScene().CreateObject("TextApplier.Label", &o);
    auto& label = labelObject.AddComponent<testing_support::FakeLabel>();
    label.text = "Buy";
    label.fontSize = 42;
    auto& swapper = o.AddComponent<Gui::ZumTextApplierSwapper>();
    swapper.textContainer = &labelObject;
    swapper.states = {{"white", "white_pressed", "gold", "grey"},
                      {"blue", "blue_pressed", "blue_gold", "blue_grey"}};
    auto& button = o.AddComponent<Gui::ZumButton>();
    engine.GetScene().Load();
    EXPECT_EQ(label.styles, (std::vector<std::string>{"white"})) << "normal shown when created";

    button.OnPointerDown({});
    EXPECT_EQ(label.styles.back(), "white_pressed");
    EXPECT_EQ(label.texts.back(), "Buy");
    EXPECT_EQ(label.fontSize, 42);
    // Only the row index changes here; the style follows with the release, which applies the
    // normal entry of row 1.
    swapper.SwitchType(1);
    EXPECT_EQ(label.styles.back(), "white_pressed") << "the new type shows at the next change";
    button.OnPointerUp({});
    EXPECT_EQ(label.styles.back(), "blue");
    button.ApplyLockedState(nullptr);
    EXPECT_EQ(label.styles.back(), "blue_grey");

    engine::LogCapture log;
    // Only rows 0 and 1 exist. Selecting row 5 and then resetting gives one warning in total, and
    // the label keeps its locked style although the button has left that state.
    swapper.SwitchType(5);
    button.ResetState();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ZumTextApplierSwapper on \"ZumButton.Buy\""),
              1);
    EXPECT_EQ(label.styles.back(), "blue_grey");
}

}  // namespace
