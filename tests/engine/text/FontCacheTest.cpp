// The font library's caches (face files in memory, a re-sized measuring font
// per face, a few drawn fonts, remembered widths) must never change a result:
// every width, layout and glyph image equals what a library that has just
// started gives, and every width what a font opened at that size for this one
// text measures, whatever was measured before; changing the font folders
// forgets what was read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Bitmap.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"
#include "engine/text/MeasuredWidths.h"
#include "engine/text/TextLayout.h"
#include "support/TempFolder.h"

using namespace engine::text;

namespace {

const std::filesystem::path FONTS = VANTLE_SOURCE_DIR "/assets/fonts";
constexpr const char* BOLD = "DejaVuSans-Bold.ttf";
constexpr const char* REGULAR = "DejaVuSans.ttf";

// Plain ASCII, kerning pairs, multi-byte UTF-8 (two-, three- and four-byte sequences, the
// last one missing from the face), spaces at either end and a lone space.
const std::vector<std::string> TEXTS = {"Settings",
                                        "AVATAR WAVE To",
                                        "Größe ändern",
                                        "€ 1 250 · ½",
                                        "Ünïcödé ✓ → ★",
                                        "emoji 🎮 here",
                                        "  padded  ",
                                        " ",
                                        "W",
                                        "iiiiiiiiiiiiiiii",
                                        "Vibration"};
const std::vector<int> SIZES = {9, 17, 36, 120};

// The width of a text measured first thing in a library of its own, by a font opened at that
// size (drawing the text first opens one; measuring alone would re-size the face's
// measuring font).
int UncachedWidth(const char* face, int size, const std::string& text) {
    FontLibrary fresh;
    fresh.AddSearchFolder(FONTS);
    fresh.RenderCoverage(face, size, 0, text);
    return fresh.MeasureWidth(face, size, text);
}

bool SameImage(const Bitmap& a, const Bitmap& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

class FontCacheTest : public ::testing::Test {
  protected:
    FontCacheTest() { fonts.AddSearchFolder(FONTS); }
    FontLibrary fonts;
};

TEST_F(FontCacheTest, WidthsEqualUncachedOnesForEverySizeFaceAndText) {
    // Measured in an order that hops between faces and sizes (what used to re-size one font),
    // each text twice so the second answer comes from the cache.
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& text : TEXTS)
            for (int size : SIZES)
                for (const char* face : {BOLD, REGULAR}) {
                    const int expected = UncachedWidth(face, size, text);
                    ASSERT_GT(expected, 0) << text;
                    EXPECT_EQ(fonts.MeasureWidth(face, size, text), expected)
                        << face << " " << size << " px \"" << text << "\" pass " << pass;
                }
    // The key must tell sizes and faces apart: the table has them measuring differently.
    EXPECT_NE(fonts.MeasureWidth(BOLD, 16, "Settings"), fonts.MeasureWidth(BOLD, 17, "Settings"));
    EXPECT_NE(fonts.MeasureWidth(BOLD, 36, "Settings"),
              fonts.MeasureWidth(REGULAR, 36, "Settings"));
}

TEST_F(FontCacheTest, GlyphImagesAndMetricsDoNotDependOnWhatWasDrawnBefore) {
    struct Case {
        const char* face;
        int size;
        int outline;
        const char* text;
    };
    const std::vector<Case> cases = {{BOLD, 36, 0, "Größe → ✓"},
                                     {BOLD, 36, 2, "Größe → ✓"},
                                     {REGULAR, 17, 0, "AVATAR To"},
                                     {BOLD, 72, 3, "VANTLE 3.5"}};
    // Every case drawn first in a library that has just started.
    std::vector<Bitmap> firsts;
    std::vector<FontMetrics> metrics;
    for (const Case& c : cases) {
        FontLibrary fresh;
        fresh.AddSearchFolder(FONTS);
        firsts.push_back(fresh.RenderCoverage(c.face, c.size, c.outline, c.text));
        metrics.push_back(fresh.Metrics(c.face, c.size).value());
    }
    // Then all of them in one library, after other sizes, outlines and faces were used.
    for (int size : SIZES) {
        fonts.MeasureWidth(BOLD, size, "warm up");
        fonts.RenderCoverage(BOLD, size, 2, "warm up");
        fonts.RenderCoverage(REGULAR, size, 0, "warm up");
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_FALSE(firsts[i].Empty());
        EXPECT_TRUE(SameImage(fonts.RenderCoverage(c.face, c.size, c.outline, c.text), firsts[i]))
            << c.face << " " << c.size << " px outline " << c.outline;
        const FontMetrics m = fonts.Metrics(c.face, c.size).value();
        EXPECT_EQ(m.ascent, metrics[i].ascent);
        EXPECT_EQ(m.height, metrics[i].height);
        EXPECT_EQ(m.lineSkip, metrics[i].lineSkip);
    }
}

TEST_F(FontCacheTest, FontsBeyondTheOpenLimitCloseAndReopenTheSame) {
    // Far more sizes drawn and measured than stay open; the fonts that make room are re-sized
    // (same face and outline) or closed (another face or outline).
    const int sizes = static_cast<int>(FontLibrary::MAX_OPEN_FONTS) * 3;
    std::vector<Bitmap> first;
    for (int size = 8; size < 8 + sizes; ++size) {
        first.push_back(fonts.RenderCoverage(BOLD, size, 0, "Ag"));
        fonts.RenderCoverage(size % 2 ? BOLD : REGULAR, size, size % 3, "Ag");
        EXPECT_EQ(fonts.MeasureWidth(REGULAR, size + 1, "Vibration"),
                  UncachedWidth(REGULAR, size + 1, "Vibration"))
            << size + 1 << " px";
    }
    EXPECT_LE(fonts.OpenFontCount(), FontLibrary::MAX_OPEN_FONTS + 2)
        << "the drawn ones and a measuring font per face";
    EXPECT_EQ(fonts.LoadedFileCount(), 2u) << "each file is read once for all its sizes";
    // The first sizes were drawn by fonts opened at them; they come back identical from
    // fonts re-sized since.
    for (int size = 8; size < 8 + sizes; size += 5)
        EXPECT_TRUE(SameImage(fonts.RenderCoverage(BOLD, size, 0, "Ag"),
                              first[static_cast<size_t>(size - 8)]))
            << size << " px";
}

TEST_F(FontCacheTest, AddingAFolderForgetsFilesFontsAndWidths) {
    testsupport::TempFolder folder;
    // A folder that has a different file under the bold face's name, and a face only it has.
    std::filesystem::copy_file(FONTS / REGULAR, folder / BOLD);
    std::filesystem::copy_file(FONTS / REGULAR, folder / "Only-Here.ttf");
    const int bold = fonts.MeasureWidth(BOLD, 36, "Settings");
    const int regular = fonts.MeasureWidth(REGULAR, 36, "Settings");
    ASSERT_NE(bold, regular);
    EXPECT_EQ(fonts.MeasureWidth("Only-Here.ttf", 36, "Settings"), 0) << "not found yet";

    fonts.AddSearchFolder(folder.Path());
    EXPECT_EQ(fonts.MeasureWidth(BOLD, 36, "Settings"), regular) << "the new folder's file";
    EXPECT_EQ(fonts.MeasureWidth("Only-Here.ttf", 36, "Settings"), regular);
    EXPECT_TRUE(SameImage(fonts.RenderCoverage(BOLD, 36, 0, "Settings"),
                          fonts.RenderCoverage(REGULAR, 36, 0, "Settings")));
}

TEST_F(FontCacheTest, AFileThatIsNotAFontMeasuresNothingAndIsReportedOnce) {
    testsupport::TempFolder folder;
    {
        std::ofstream out(folder / "Broken.ttf", std::ios::binary);
        out << "not a font at all";
    }
    fonts.AddSearchFolder(folder.Path());
    engine::LogCapture log;
    for (int size : SIZES) {
        EXPECT_EQ(fonts.MeasureWidth("Broken.ttf", size, "Settings"), 0);
        EXPECT_TRUE(fonts.RenderCoverage("Broken.ttf", size, 1, "Settings").Empty());
        EXPECT_FALSE(fonts.Metrics("Broken.ttf", size));
    }
    EXPECT_FALSE(fonts.Available("Broken.ttf"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Text - font \"Broken.ttf\" could not be opened"),
              1);
    EXPECT_GT(fonts.MeasureWidth(BOLD, 36, "Settings"), 0) << "the other faces still work";
}

TEST(MeasuredWidthsTest, EntriesAreKeyedByFaceSizeAndTextWithoutRunningTogether) {
    MeasuredWidths widths;
    widths.Remember("ab", 16, "cd", 1);
    widths.Remember("a", 16, "bcd", 2);  // same characters, another face/text split
    widths.Remember("abc", 16, "d", 3);
    widths.Remember("ab", 17, "cd", 4);
    widths.Remember("ab", 16, "cd ", 5);  // a trailing space is part of the text
    EXPECT_EQ(widths.Find("ab", 16, "cd"), 1);
    EXPECT_EQ(widths.Find("a", 16, "bcd"), 2);
    EXPECT_EQ(widths.Find("abc", 16, "d"), 3);
    EXPECT_EQ(widths.Find("ab", 17, "cd"), 4);
    EXPECT_EQ(widths.Find("ab", 16, "cd "), 5);
    EXPECT_EQ(widths.Find("ab", 18, "cd"), std::nullopt);
    EXPECT_EQ(widths.Find("AB", 16, "cd"), std::nullopt);
}

TEST(MeasuredWidthsTest, AFullCacheStartsOverInsteadOfGrowing) {
    MeasuredWidths widths;
    for (std::size_t i = 0; i < MeasuredWidths::CAPACITY; ++i)
        widths.Remember("f", 10, std::to_string(i), static_cast<int>(i));
    EXPECT_EQ(widths.Count(), MeasuredWidths::CAPACITY);
    widths.Remember("f", 10, "one more", 7);
    EXPECT_EQ(widths.Count(), 1u);
    EXPECT_EQ(widths.Find("f", 10, "one more"), 7);
    EXPECT_EQ(widths.Find("f", 10, "0"), std::nullopt);
}

// Rich text laid out by a library that has measured the same words at other sizes and in
// the other face lays out exactly as in a library that starts with it.
class RichTextLayoutCacheTest : public ::testing::Test {
  protected:
    RichTextLayoutCacheTest() {
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
        InlineSprites::Of(engine).MapSheet("gc_gui", "sprites/coin");
    }
    TextLayoutResult LayOutWith(FontLibrary& library, const std::string& markup, float size,
                                float boxWidth, bool autoSize) {
        TextLayoutSettings s;
        s.face = BOLD;
        s.fontSize = size;
        s.boxWidth = boxWidth;
        s.boxHeight = autoSize ? 120 : 0;
        s.autoSize = autoSize;
        return LayOut(library, InlineSprites::Of(engine), ParseRichText(markup), s);
    }
    engine::Engine engine;
};

TEST_F(RichTextLayoutCacheTest, LayoutsEqualThoseOfAFreshLibrary) {
    struct Case {
        std::string markup;
        float size;
        float boxWidth;
        bool autoSize;
    };
    const std::vector<Case> cases = {
        {"Coins <sprite=\"gc_gui\" index=0> 250\n<color=yellow>Best</color> run", 40, 0, false},
        {"<color=#FF7AD9>Größe</color> ändern → <color=lime>✓ fertig</color> und weiter", 36, 300,
         false},
        {"A long label that best fit has to shrink until it fits the box", 72, 420, true},
        {"Ünïcödé <color=red>★★★</color> 🎮", 28, 0, false}};
    FontLibrary& warmed = FontLibrary::Of(engine);
    warmed.AddSearchFolder(FONTS);
    for (const Case& c : cases)
        for (float size : {c.size - 1, c.size + 3, c.size * 0.5f}) {
            LayOutWith(warmed, c.markup, size, c.boxWidth, c.autoSize);
            TextLayoutSettings other;
            other.face = REGULAR;
            other.fontSize = c.size;
            LayOut(warmed, InlineSprites::Of(engine), ParseRichText(c.markup), other);
        }
    for (const Case& c : cases) {
        FontLibrary fresh;
        fresh.AddSearchFolder(FONTS);
        const TextLayoutResult want = LayOutWith(fresh, c.markup, c.size, c.boxWidth, c.autoSize);
        const TextLayoutResult got = LayOutWith(warmed, c.markup, c.size, c.boxWidth, c.autoSize);
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(got.fontSizeUsed, want.fontSizeUsed);
        EXPECT_EQ(got.lineCount, want.lineCount);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        ASSERT_EQ(got.runs.size(), want.runs.size());
        for (std::size_t i = 0; i < got.runs.size(); ++i) {
            EXPECT_EQ(got.runs[i].text, want.runs[i].text);
            EXPECT_EQ(got.runs[i].x, want.runs[i].x) << got.runs[i].text;
            EXPECT_EQ(got.runs[i].top, want.runs[i].top) << got.runs[i].text;
            EXPECT_EQ(got.runs[i].width, want.runs[i].width) << got.runs[i].text;
        }
    }
}

}  // namespace
