// The widgets on the GUI's real texts: button styles and counters on layered
// texts (TextApplier), glows on the rich-text renderer's shared materials.
#include <gtest/gtest.h>

#include "content/FontStyles.h"
#include "content/TextApplier.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextRenderer.h"
#include "gui/buttons/ZumButton.h"
#include "gui/buttons/ZumTextApplierSwapper.h"
#include "gui/widgets/CounterDisplay.h"
#include "gui/widgets/GlowBlinker.h"
#include "gui/widgets/GlowFade.h"
#include "support/HookRecorder.h"

using engine::text::TextRenderer;

namespace {

// Uses the real text components and the font styles from the asset folder in place of fake labels,
// so these tests depend on what the named styles contain.
class LayeredTextTest : public testing_support::EngineTest {
  protected:
    // The resource root is set before the FontStyles component is added, and both are in place
    // before a test makes its first label.
    LayeredTextTest() {
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
        scene.CreateObject("FontStyles").AddComponent<Gui::FontStyles>();
    }
    // Builds the four layers as children before adding the applier. The tests find the layers
    // again by these names, so a renamed layer would break the lookups below. A null parent puts
    // the label at the top of the scene.
    Gui::TextApplier& MakeLabel(engine::GameObject* parent, const char* name) {
        auto& label = scene.CreateObject(name, parent);
        for (const char* layer :
             {"Text.OutlineUnderlay", "Text.Outline", "Text.White", "Text.Black"})
            scene.CreateObject(layer, &label).AddComponent<TextRenderer>();
        auto& applier = label.AddComponent<Gui::TextApplier>();
        applier.text = "Play";
        applier.fontSize = 40;
        return applier;
    }
    // The lookup is not checked for null, so the name has to be one of the layers MakeLabel
    // creates.
    static bool Shows(const Gui::TextApplier& label, const char* layer) {
        return label.Object().FindChild(layer)->ActiveSelf();
    }
    static TextRenderer& Underlay(const Gui::TextApplier& label) {
        return *label.Object().FindChild("Text.OutlineUnderlay")->GetComponent<TextRenderer>();
    }
};

TEST_F(LayeredTextTest, AButtonLabelTakesTheFontStyleOfEachState) {
    auto& button = scene.CreateObject("ZumButton.Play");
    auto& label = MakeLabel(&button, "TextApplier.Label");
    auto& swapper = button.AddComponent<Gui::ZumTextApplierSwapper>();
    swapper.textContainer = &label.Object();
    // The order is normal, pressed, selected, locked. Plain shows the white layer and Dark the
    // black one, so the visible layer tells which style is applied.
    swapper.states = {{"Plain", "Dark", "Title", "Dark"}};
    auto& zum = button.AddComponent<Gui::ZumButton>();
    scene.Load();
    EXPECT_TRUE(Shows(label, "Text.White"));
    EXPECT_FALSE(Shows(label, "Text.Black"));
    zum.OnPointerDown({});
    EXPECT_FALSE(Shows(label, "Text.White"));
    EXPECT_TRUE(Shows(label, "Text.Black"));
    // Changing the style must leave the label's text and size as they were set.
    EXPECT_EQ(label.Text(), "Play");
    EXPECT_EQ(label.FontSize(), 40);
    zum.OnPointerUp({});
    EXPECT_TRUE(Shows(label, "Text.White"));
}

// With the value animation off, the new number appears within the call, so no frames are run.
TEST_F(LayeredTextTest, ACounterCountsOnALayeredText) {
    auto& counterObject = scene.CreateObject("Coins");
    auto& label = MakeLabel(&counterObject, "TextApplier.Value");
    auto& counter = counterObject.AddComponent<Gui::CounterDisplay>();
    counter.valueObject = &label.Object();
    counter.valueChangeEnabled = false;
    scene.Load();
    EXPECT_EQ(label.Text(), "0");
    counter.SetTargetValue(250);
    EXPECT_EQ(label.Text(), "250");
    EXPECT_EQ(Underlay(label).Text(), "250") << "every layer shows it";
}

// Compares two ways of changing a glow. The blinker works on a material copy that belongs to its
// own text, while the fade writes to the shared material and so reaches each text that uses it.
TEST_F(LayeredTextTest, TheBlinkerPulsesItsOwnCopyWhileTheFadeChangesTheSharedMaterial) {
    auto& a = MakeLabel(nullptr, "TextApplier.A");
    auto& b = MakeLabel(nullptr, "TextApplier.B");
    scene.Load();
    a.SetStyle("Default");
    b.SetStyle("Default");
    ASSERT_EQ(Underlay(a).SharedMaterial(), Underlay(b).SharedMaterial()) << "one shared material";
    // Holds the colour by value, so it still shows the starting alpha and red after the material
    // has changed.
    const auto start = Underlay(b).SharedMaterial()->UnderlayColor32();

    // Set up as a scene would: the effect's fields are set before its object activates.
    engine::GameObject& layer = *a.Object().FindChild("Text.OutlineUnderlay");
    // Adding a component to an active object would enable it at once, before its alpha range and
    // text are set.
    layer.SetActive(false);
    auto& blinker = layer.AddComponent<Gui::GlowBlinker>();
    blinker.minAlpha = 0;
    blinker.maxAlpha = 255;
    blinker.text = &Underlay(a);
    layer.SetActive(true);  // the blinker gives the text its own copy now
    Frames(3);
    EXPECT_NE(Underlay(a).SharedMaterial(), Underlay(b).SharedMaterial());
    EXPECT_NE(Underlay(a).SharedMaterial()->UnderlayColor32().a, start.a);
    // The second label still uses the shared material, so its unchanged alpha shows that the
    // blinker wrote only to its copy.
    EXPECT_EQ(Underlay(b).SharedMaterial()->UnderlayColor32().a, start.a);

    // A third label with the same style serves as the second user of the shared material, as the
    // first label has left it for its own copy.
    auto& c = MakeLabel(nullptr, "TextApplier.C");
    Frames(1);
    c.SetStyle("Default");
    auto& fade = b.Object().FindChild("Text.OutlineUnderlay")->AddComponent<Gui::GlowFade>();
    fade.text = &Underlay(b);
    fade.startAlpha = 200;
    fade.stopAlpha = 10;
    fade.duration = 0.2f;
    fade.Enable(true);
    // Enough frames for the fade to finish: 20 frames cover 0.2 seconds if each lasts at least 10
    // ms.
    Frames(20);
    EXPECT_EQ(Underlay(b).SharedMaterial()->UnderlayColor32().a, 10);
    EXPECT_EQ(Underlay(c).SharedMaterial()->UnderlayColor32().a, 10)
        << "texts on the same material fade together";
    // The fade changes only the alpha; red stays at its starting value.
    EXPECT_EQ(Underlay(b).SharedMaterial()->UnderlayColor32().r, start.r);
}

}  // namespace
