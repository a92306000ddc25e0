/*
 * Turns markup into runs and compares them either as the plain text a reader sees or field by
 * field. Runs carry a kind, text, an optional colour and, for sprites, a sheet and an index.
 * Anything that is not a well-formed known tag must stay visible as typed, and escaping must undo
 * the effect of every tag in a foreign text.
 */
#include <gtest/gtest.h>

#include "engine/text/RichTextParser.h"

using engine::Color;
using engine::text::ParseColor;
using engine::text::ParseRichText;
using engine::text::PlainText;
using engine::text::RichRun;
using Kind = engine::text::RichRun::Kind;

namespace {

// Markup -> what a reader sees; tags that are not exactly ours stay as text.
TEST(RichTextParser, ShownTextForEachMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"<color=yellow>a</color>b", "ab"},
        {"a<br>b\r\nc\rd", "a\nb\nc\nd"},
        {"<b>bold</b>", "<b>bold</b>"},  // unknown tags
        {"<color=nocolour>x</color>",
         "<color=nocolour>x</color>"},              // bad colour; its close stays too
        {"a < b <color=red>c</color>", "a < b c"},  // a "<" that is no tag
        {"<sprite index=2>", "<sprite index=2>"},   // no sheet
        {"<sprite=\"gc_gui\" index=-1>", "<sprite=\"gc_gui\" index=-1>"},
        {"<sprite=\"gc_gui\" index=x>", "<sprite=\"gc_gui\" index=x>"},
        {"<sprite=\"gc_gui>", "<sprite=\"gc_gui>"},
        {"unclosed <color=red", "unclosed <color=red"},
        {"</color>", "</color>"},
        {"a<lt>b <LT>", "a<b <"},
    };
    for (auto [markup, shown] : cases) EXPECT_EQ(PlainText(ParseRichText(markup)), shown) << markup;
}

// Escaped text from outside reads back exactly, and none of its tags take effect.
TEST(RichTextParser, EscapedTextShowsLiterally) {
    const char* texts[] = {
        "plain",
        "<color=red>x</color>",
        "<sprite=\"../../etc/x\" index=0>",
        "a<lt>b",
        "<<br>>",
        "<",
        "tail <",
    };
    for (const char* text : texts) {
        // Escaping and parsing must cancel out even where the text already holds "<lt>", which has
        // to come back as those four characters and not as a bracket.
        const auto runs = ParseRichText(engine::text::EscapeMarkup(text));
        EXPECT_EQ(PlainText(runs), text);
        for (const RichRun& run : runs) {
            EXPECT_EQ(run.kind, Kind::Text) << text;
            // No colour at all, not even a default one, shows that no colour tag was obeyed.
            EXPECT_FALSE(run.color) << text;
        }
    }
}

TEST(RichTextParser, ColourRunsNestAndSpritesTakeTheRunColour) {
    const auto runs = ParseRichText(
        "<color=red>r<color=#00FF0080>g<sprite=gc_gui index=3></color>r</color>w<sprite='coins'>");
    // A run ends wherever the colour changes or a sprite stands, which gives r, g, sprite, r, w,
    // sprite.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0], (RichRun{Kind::Text, "r", Color(1, 0, 0), {}, 0}));
    EXPECT_EQ(runs[1].text, "g");
    EXPECT_EQ(runs[1].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(runs[2], (RichRun{Kind::Sprite, {}, Color::FromBytes(0, 255, 0, 128), "gc_gui", 3}));
    // Closing the inner colour returns to the red around it, not to no colour.
    EXPECT_EQ(runs[3], (RichRun{Kind::Text, "r", Color(1, 0, 0), {}, 0}));
    EXPECT_EQ(runs[4], (RichRun{Kind::Text, "w", std::nullopt, {}, 0}));
    // The sheet name may stand in single quotes, double quotes or none, and a missing index means
    // 0.
    EXPECT_EQ(runs[5], (RichRun{Kind::Sprite, {}, std::nullopt, "coins", 0}));
}

TEST(RichTextParser, ColourForms) {
    EXPECT_EQ(ParseColor("lime"), Color::FromBytes(0, 255, 0));
    EXPECT_EQ(ParseColor("Magenta"), Color::FromBytes(255, 0, 255));
    EXPECT_EQ(ParseColor("#fff"), Color::FromBytes(255, 255, 255));
    // Each short digit is doubled, so 1 becomes 0x11, and the fourth digit is alpha. Forms without
    // alpha are opaque.
    EXPECT_EQ(ParseColor("#1234"), Color::FromBytes(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(ParseColor("#A0B0C0"), Color::FromBytes(0xA0, 0xB0, 0xC0));
    EXPECT_EQ(ParseColor("#A0B0C0D0"), Color::FromBytes(0xA0, 0xB0, 0xC0, 0xD0));
    // Only 3, 4, 6 or 8 hex digits make a colour; the bad ones here have 0, 2, 5 or 7, a non-hex
    // letter, or an unlisted name.
    for (const char* bad : {"", "#", "#12", "#12345", "#GGGGGG", "chartreuse", "#1234567"})
        EXPECT_FALSE(ParseColor(bad).has_value()) << bad;
}

TEST(RichTextParser, ManyOpeningBracketsStayLinear) {
    // A parser that looked to the end for a closing bracket at each of the 200000 openings would
    // take about 20 billion steps.
    const std::string markup(200000, '<');
    const auto runs = ParseRichText(markup);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text.size(), markup.size());
}

}  // namespace
