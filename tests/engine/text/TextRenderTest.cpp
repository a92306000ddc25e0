/*
 * Lays out and draws text components in a small scene, and checks them by comparing composed
 * pictures with stored ones or by reading sizes and positions from the layout. The fixture
 * prepares the fonts, the assets and one mapped sprite sheet before each test, and MakeText then
 * adds a component to the scene. Many tests change a single component step by step, so the
 * settings made earlier in a test still hold further down.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"
#include "engine/text/TextRenderer.h"
#include "support/GoldenImage.h"

using namespace engine::text;

namespace {

// The game's background, on which every text must read.
constexpr engine::Color BACKGROUND = engine::Color::FromBytes(0x47, 0x7B, 0xB9);  // mid playfield

class TextRenderTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    // Refers into engine, so it has to be declared after it.
    engine::Scene& scene = engine.GetScene();

    void SetUp() override {
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
        FontLibrary::Of(engine).AddSearchFolder(VANTLE_SOURCE_DIR "/assets/fonts");
        // Only this sheet name is mapped; the test for a missing sheet relies on "nope" not being
        // so.
        InlineSprites::Of(engine).MapSheet("gc_gui", "sprites/coin");
        scene.Load();
    }

    TextRenderer& MakeText(const std::string& name, const std::string& text, float size) {
        auto& t = scene.CreateObject(name).AddComponent<TextRenderer>();
        t.SetText(text);
        t.SetFontSize(size);
        return t;
    }

    // Draws texts (in order) onto a background canvas, the objects' positions in pixels
    // from the canvas centre (y up), as the renderer places them.
    static Bitmap Compose(int w, int h, std::initializer_list<TextRenderer*> texts) {
        Bitmap canvas(w, h);
        const int halfW = w / 2, halfH = h / 2;  // the canvas centre, in whole pixels
        canvas.Fill(BACKGROUND);
        for (TextRenderer* t : texts) {
            // Gives the image together with the offset of its top left corner from the object's
            // position.
            auto placed = t->Rendered();
            const engine::Vec3 p = t->Object().Position();
            // The scene's y points up and the image's down, hence the minus signs. On a 360 by 140
            // canvas an object at the origin with topLeft (-50, 20) is drawn at 180 - 50 = 130 and
            // 70 - 20 = 50. The sum is cut to a whole pixel only at the end.
            canvas.Draw(placed.rendered->image,
                        static_cast<int>(static_cast<float>(halfW) + p.x + placed.topLeft.x),
                        static_cast<int>(static_cast<float>(halfH) - p.y - placed.topLeft.y));
        }
        return canvas;
    }
};

TEST_F(TextRenderTest, RichTextWithInlineIconAndColourRuns) {
    auto& t =
        MakeText("rich",
                 "Coins <sprite=\"gc_gui\" index=0> 250\n"
                 "<color=yellow>Best</color> <color=#FF7AD9>run</color> <color=lime>ever</color>!",
                 40);
    t.Material().outlineWidth = 0.06f;
    t.Material().outlineColor = engine::Color::FromBytes(16, 20, 34);
    testing_support::ExpectMatchesGolden(Compose(360, 140, {&t}), "rich_text");
}

TEST_F(TextRenderTest, LayeredTextWithUnderlay) {
    // Two layers as a text style makes them: the underlay one twentieth of the size lower.
    auto& under = MakeText("Text.OutlineUnderlay", "VANTLE 3.5", 64);
    // With the face hidden this layer contributes only its underlay, and the white layer supplies
    // the letters.
    under.Material().hideFace = true;
    under.Material().underlayColor = engine::Color::FromBytes(8, 10, 20, 200);
    under.Material().underlayDilate = 0.06f;
    // 64 / 20 is 3.2 pixels, negative because y points up.
    under.Object().SetLocalPosition({0, -64.0f / 20.0f});
    auto& white = MakeText("Text.White", "VANTLE 3.5", 64);
    white.Material().outlineWidth = 0.04f;
    white.Material().outlineColor = engine::Color::FromBytes(230, 60, 90);
    // Compose draws in list order, so the underlay must come first or it would cover the white
    // text.
    testing_support::ExpectMatchesGolden(Compose(480, 120, {&under, &white}), "layered_text");
}

TEST_F(TextRenderTest, UnchangedTextIsNotRenderedAgain) {
    auto& t = MakeText("t", "Score 12", 30);
    for (int i = 0; i < 5; ++i) t.Rendered();
    EXPECT_EQ(t.RenderCount(), 1);
    t.SetText("Score 12");  // same text
    // This is the colour the text already has, so the setter must not cause a new drawing.
    t.SetColor({1, 1, 1, 1});
    t.Rendered();
    EXPECT_EQ(t.RenderCount(), 1);
    t.SetText("Score 13");
    t.Rendered();
    // No setter of the text is called here, so it has to notice the change in the material by
    // itself when it is next drawn.
    t.SharedMaterial()->faceColor = {1, 0, 0, 1};  // a shared material changed in place shows
    t.Rendered();
    t.SetColor({1, 1, 1, 0.5f});
    t.Rendered();
    // One drawing at the start, then one each for the new text, the changed material and the half
    // transparent colour.
    EXPECT_EQ(t.RenderCount(), 4);
}

TEST_F(TextRenderTest, PreferredSizeGrowsWithTextAndLines) {
    auto& t = MakeText("t", "Hi", 30);
    const PreferredSize one = t.Preferred();
    t.SetText("Hi there");
    const PreferredSize wider = t.Preferred();
    t.SetText("Hi there\nand more");
    const PreferredSize two = t.Preferred();
    EXPECT_GT(one.width, 10);
    EXPECT_GT(wider.width, one.width);
    // The height depends on the number of lines, not on how long the line is.
    EXPECT_FLOAT_EQ(wider.height, one.height);
    EXPECT_GT(two.height, one.height * 1.8f);
    // Tags take no room; an icon takes about an em.
    EXPECT_FLOAT_EQ(t.PreferredFor("<color=red>Hi</color>").width, one.width);
    EXPECT_NEAR(t.PreferredFor("<sprite=\"gc_gui\" index=0>").width, 30, 1);
}

TEST_F(TextRenderTest, BestFitPicksTheLargestSizeThatFitsTheBox) {
    auto& t = MakeText("t", "A long line of text that must fit", 100);
    t.SetAutoSize(true);
    t.SetFontSizeMin(10);
    t.SetFontSizeMax(80);
    // Without wrapping the text stays on one line, so a size can fit only by being narrow enough
    // and not by breaking the line.
    t.SetWordWrap(false);
    t.SetBoxSize({300, 60});
    const int used = t.FontSizeUsed();
    EXPECT_GT(used, 10);
    EXPECT_LT(used, 80);
    EXPECT_LE(t.Layout().width, 300);
    // Fixes the size one step above the chosen one, with fitting off, to show that the choice was
    // the largest possible.
    t.SetFontSize(static_cast<float>(used + 1));
    t.SetAutoSize(false);
    EXPECT_GT(t.Layout().width, 300);  // one size up no longer fits
    t.SetAutoSize(true);
    // The limits of 10 and 80 are still in force, so a huge box gives 80 and not the larger size
    // that would fit.
    t.SetBoxSize({2000, 2000});
    EXPECT_EQ(t.FontSizeUsed(), 80);
    t.SetBoxSize({5, 5});
    EXPECT_EQ(t.FontSizeUsed(), 10);  // nothing fits: the minimum
}

TEST_F(TextRenderTest, WrappingBreaksAtSpacesWithinTheBoxWidth) {
    auto& t = MakeText("t", "one two three four five six", 30);
    // The width alone makes the lines wrap; a box height of 0 does not prevent it.
    t.SetBoxSize({150, 0});
    EXPECT_GT(t.Layout().lineCount, 1);
    EXPECT_LE(t.Layout().width, 150);
    t.SetWordWrap(false);
    EXPECT_EQ(t.Layout().lineCount, 1);
}

// Words measured one by one add up to a few pixels more or less than the line drawn whole, so
// wrapping by their sum let lines run past the box at some sizes, and best fit then chose a size
// far below the largest that fits ("fits" must only get harder as the size grows).
TEST_F(TextRenderTest, WrappedLinesStayInTheBoxAtEverySizeSoFittingIsMonotone) {
    const char* texts[] = {
        "Normal: a tap reports in the status line",
        "Pressed: hold it. Drag off: normal. Drag back: pressed. Release: click",
        "Selected: tap one; it turns gold, the others go normal",
    };
    auto& t = MakeText("t", "", 10);
    for (const char* text : texts) {
        t.SetText(text);
        for (const engine::Vec2 box : {engine::Vec2{270, 65}, engine::Vec2{384, 92}}) {
            t.SetBoxSize(box);
            // True at the start, as there is no smaller size to compare the first one with.
            bool fitsSmaller = true;
            for (int size = 8; size <= 22; ++size) {
                SCOPED_TRACE(testing::Message() << text << " in " << box.x << " at " << size);
                t.SetFontSize(static_cast<float>(size));
                const auto& layout = t.Layout();
                // A layout of one line has not been broken, so its width is judged only by the fit
                // below.
                if (layout.lineCount > 1) {
                    EXPECT_LE(layout.width, box.x);
                }
                const bool fits = layout.width <= box.x && layout.height <= box.y;
                if (fits) {
                    // Over the rising sizes the fits must be a run of yes followed by a run of no.
                    // If 14 fits, 15 does not and 16 does again, this fails at 16.
                    EXPECT_TRUE(fitsSmaller) << "fits, but a smaller size did not";
                }
                fitsSmaller = fits;
            }
        }
    }
}

TEST_F(TextRenderTest, AlignmentPlacesLinesInTheBox) {
    auto& t = MakeText("t", "ab", 30);
    t.SetBoxSize({400, 100});
    const std::pair<HorizontalAlignment, float> cases[] = {{HorizontalAlignment::Left, 0},
                                                           {HorizontalAlignment::Center, 0.5f},
                                                           {HorizontalAlignment::Right, 1}};
    for (auto [h, fraction] : cases) {
        t.SetAlignment(h, VerticalAlignment::Top);
        const auto& l = t.Layout();
        ASSERT_EQ(l.runs.size(), 1u);
        EXPECT_NEAR(l.runs[0].x, (400 - l.width) * fraction, 1.0);
        EXPECT_EQ(l.runs[0].top, 0);
    }
    t.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Bottom);
    EXPECT_NEAR(t.Layout().runs[0].top, 100 - t.Layout().height, 1.0);
}

TEST_F(TextRenderTest, MissingSheetDrawsNothingAndIsReportedOnce) {
    // Created before the text, so a warning given at any point from then on is counted.
    engine::LogCapture log;
    auto& t = MakeText("t", "a<sprite=\"nope\" index=3>b<sprite=\"nope\" index=3>", 30);
    EXPECT_NO_THROW(t.Rendered());
    // Both tags name the same missing sheet, and one warning has to do for the two.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Text - sprite sheet \"nope\" not found"), 1);
    // The missing icons take no room either: the width is that of the letters alone.
    EXPECT_FLOAT_EQ(t.PreferredWidth(), t.PreferredFor("ab").width);
}

TEST_F(TextRenderTest, EmptyTextDrawsAnEmptyImage) {
    auto& t = MakeText("t", "", 30);
    // Even with nothing to draw, Rendered gives a result that can be dereferenced, holding an
    // image without pixels.
    EXPECT_TRUE(t.Rendered().rendered->image.Empty());
    EXPECT_EQ(t.PreferredWidth(), 0);
}

}  // namespace
