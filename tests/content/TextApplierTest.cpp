/*
 * Checks the layered label, the group that evens out font sizes, the image chosen by locale, and
 * the reading and joining of text resources. The first fixture points the resource root at the
 * shipped assets, so expected strings such as "Best 12" depend on the shipped translations. Its
 * tests build objects, fill in their fields, load the scene and then drive the component through
 * its setters. The second fixture uses a temporary folder as the root, so each test writes the
 * very files it reads.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/ContentResources.h"
#include "content/FontStyles.h"
#include "content/L10n.h"
#include "content/LocalizedImage.h"
#include "content/TextApplier.h"
#include "content/TextSizeGroup.h"
#include "content/TextUtils.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "saves/FileSerializer.h"
#include "saves/SaveTestSupport.h"
#include "support/HookRecorder.h"
#include "support/TempFolder.h"

using engine::text::TextRenderer;
using Gui::TextApplier;

namespace {

// Shares the scene and engine of EngineTest. Translations and font styles are looked up in the
// real assets, so a changed entry there can break these tests.
class TextComponentsTest : public testing_support::EngineTest {
  protected:
    testsupport::TempFolder folder;
    void SetUp() override {
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
    }
    // A label object with the given layer children, each with a text renderer.
    TextApplier& MakeLabel(std::initializer_list<const char*> layers, std::string text = "",
                           int size = 0, bool ui = false) {
        auto& label = scene.CreateObject("TextApplier.Label");
        // With a RectTransform the label lives in UI space, where layers shift by anchored
        // position. Without one they shift by local position in world units.
        if (ui) label.AddComponent<engine::RectTransform>();
        for (const char* layer : layers) {
            auto& o = scene.CreateObject(layer, &label);
            if (ui) o.AddComponent<engine::RectTransform>().Stretch();
            // Matters for world labels: 10 text pixels make one unit, so a shift of 2 pixels
            // becomes 0.2 units.
            o.AddComponent<TextRenderer>().SetPixelsPerUnit(10);
        }
        // A child without a text renderer, which the applier must pass over: a label with two
        // layers still has to report two Texts.
        scene.CreateObject("NotALayer", &label);
        // The applier comes after its children, and its fields are filled before the caller runs
        // scene.Load(), so loading already sees the final layers, text and size.
        auto& applier = label.AddComponent<TextApplier>();
        applier.text = std::move(text);
        applier.fontSize = size;
        return applier;
    }
    // Dereferences the child unchecked, so the name must be one of the layers given to MakeLabel.
    TextRenderer* Layer(TextApplier& a, const char* name) {
        return a.Object().FindChild(name)->GetComponent<TextRenderer>();
    }
};

TEST_F(TextComponentsTest, LayersGetTextAndSizeAndTheUnderlaySitsATwentiethLower) {
    auto& a = MakeLabel({"Text.White", "Text.OutlineUnderlay"}, "Hello", 40, true);
    scene.Load();
    ASSERT_EQ(a.Texts.size(), 2u);
    EXPECT_EQ(Layer(a, "Text.White")->Text(), "Hello");
    EXPECT_EQ(Layer(a, "Text.OutlineUnderlay")->FontSize(), 40);
    auto anchored = [&](const char* n) {
        return a.Object().FindChild(n)->GetComponent<engine::RectTransform>()->AnchoredPosition();
    };
    // The underlay drops by a twentieth of the font size: 40 / 20 = 2 pixels, and after
    // SetFontsize(60) 60 / 20 = 3. The second check also shows that the offset is set anew from
    // the size and does not add up to -5.
    EXPECT_EQ(anchored("Text.OutlineUnderlay"), (engine::Vec2{0, -2}));
    EXPECT_EQ(anchored("Text.White"), (engine::Vec2{0, 0}));
    a.SetFontsize(60);
    EXPECT_EQ(anchored("Text.OutlineUnderlay"), (engine::Vec2{0, -3}));
    a.SetText("Bye");
    EXPECT_EQ(Layer(a, "Text.OutlineUnderlay")->Text(), "Bye");
}

TEST_F(TextComponentsTest, WorldLayersMoveByTextPixelsOverTheirPixelsPerUnit) {
    auto& a = MakeLabel({"Text.White", "Text.OutlineUnderlay"}, "Hello", 40);
    scene.Load();
    // The same 40 / 20 = 2 text pixels, divided by the layer's 10 pixels per unit, give 0.2 units.
    EXPECT_EQ(a.Object().FindChild("Text.OutlineUnderlay")->LocalPosition(),
              (engine::Vec3{0, -0.2f, 0}));
    EXPECT_EQ(a.Object().FindChild("Text.White")->LocalPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(TextComponentsTest, WidthFittingResizesTheRectangleKeepingItsAnchors) {
    auto& a = MakeLabel({"Text.White"}, "Hi", 30, true);
    a.autosizeRectWidth = true;
    auto* rt = a.Object().GetComponent<engine::RectTransform>();
    // The width of 10 is far too narrow on purpose, so the fit has to change it. The height of 44
    // must come through untouched.
    rt->SetSizeDelta({10, 44});
    scene.Load();
    a.SetText("Much longer text");
    EXPECT_NEAR(rt->Rect().width, a.Width(), 0.01);
    EXPECT_EQ(rt->Rect().height, 44);
    // One line shows that the text was measured unwrapped and the rectangle grew to hold it.
    // Wrapping at the old width would give more lines.
    EXPECT_EQ(Layer(a, "Text.White")->Layout().lineCount, 1);
    EXPECT_NEAR(Layer(a, "Text.White")->BoxSize().x, a.Width(),
                0.01);  // the layer stretches over it
}

TEST_F(TextComponentsTest, WidthFittingFollowsThePreferredWidth) {
    auto& a = MakeLabel({"Text.White"}, "Hi", 30);
    a.autosizeRectWidth = true;
    // This label has no RectTransform, so its size is set and read through the applier itself. The
    // width starts at 0 and is replaced by the fitted one.
    a.SetRectSize({0, 50});
    scene.Load();
    const float shortWidth = a.RectSize().x;
    a.SetText("Hi there, longer");
    EXPECT_GT(a.RectSize().x, shortWidth);
    EXPECT_FLOAT_EQ(a.RectSize().x, a.Width());
    EXPECT_EQ(a.RectSize().y, 50);  // the height stays
    EXPECT_EQ(Layer(a, "Text.White")->BoxSize().x, a.RectSize().x);
}

TEST_F(TextComponentsTest, WithoutLayersTextIsStoredAndWidthIsZero) {
    auto& a = MakeLabel({}, "Stored", 20);
    scene.Load();
    a.SetText("Other");
    EXPECT_EQ(a.Text(), "Other");
    // The width is measured on the layers, so with none there is nothing to measure, while the
    // text itself is still kept.
    EXPECT_EQ(a.Width(), 0);
}

TEST_F(TextComponentsTest, LocalizedTextsAndSlots) {
    auto& a = MakeLabel({"Text.White"}, "", 30);
    scene.Load();
    // Pack puts the number into the key's slot, and the label then shows the translated template
    // with 12 in place of {0}.
    a.SetLocalizedText(Language::L10n::Pack("{HighScore{0}}", 12));
    EXPECT_EQ(a.Text(), "Best 12");
    a.SetText("{Price{0}}");
    // No translationKey is set yet, so the label's own text serves as the template. "{Price{0}}"
    // translates to the bare slot, which leaves just "300".
    a.UpdateLocalizedText("300");
    EXPECT_EQ(a.Text(), "300");
    a.translationKey = "{HighScore{0}}";  // the key the GUI manager remembers wins over the text
    a.UpdateLocalizedText("{Ok}");        // a translation text is translated first
    EXPECT_EQ(a.Text(), "Best OK");
    a.translationKey = "{Ok}";
    // The template "{Ok}" has no {0} to fill, so the call leaves the former text standing instead
    // of replacing it with "OK".
    a.UpdateLocalizedText("7");  // no slot: nothing happens
    EXPECT_EQ(a.Text(), "Best OK");
}

TEST_F(TextComponentsTest, StylesByNameSwitchLayersAndColourReachesEveryLayer) {
    auto& a =
        MakeLabel({"Text.OutlineUnderlay", "Text.Outline", "Text.White", "Text.Black"}, "x", 30);
    scene.CreateObject("FontStyles").AddComponent<Gui::FontStyles>();
    scene.Load();
    a.SetStyle("Plain");  // shipped: white only
    ASSERT_TRUE(a.fontStyle.has_value());
    EXPECT_EQ(a.fontStyle->id, "Plain");
    EXPECT_TRUE(a.Object().FindChild("Text.White")->ActiveSelf());
    EXPECT_FALSE(a.Object().FindChild("Text.Outline")->ActiveSelf());
    EXPECT_FALSE(a.Object().FindChild("Text.OutlineUnderlay")->ActiveSelf());
    // Capturing starts after the valid switch, so the message found below comes from the unknown
    // name.
    engine::LogCapture log;
    a.SetStyle("NoSuchStyle");
    EXPECT_EQ(a.fontStyle->id, "Plain");  // not applied
    EXPECT_TRUE(log.Contains("no font style named \"NoSuchStyle\""));
    // "Plain" does not show the black layer, yet it must take the colour too, or it would appear
    // in an old colour after a later style switch.
    a.SetColor({1, 1, 1, 0.25f});
    EXPECT_EQ(Layer(a, "Text.Black")->GetColor().a, 0.25f);
}

TEST_F(TextComponentsTest, SizeGroupSetsTheSmallestUsedSizeOnceAtTheEndOfTheFrame) {
    auto& group = scene.CreateObject("group").AddComponent<Gui::TextSizeGroup>();
    auto makeLabel = [&](const char* name, const char* text) -> TextRenderer& {
        auto& t = scene.CreateObject(name).AddComponent<TextRenderer>();
        t.SetText(text);
        t.SetAutoSize(true);
        t.SetFontSizeMin(12);
        t.SetFontSizeMax(90);
        t.SetWordWrap(false);
        t.SetBoxSize({240, 100});
        // Each label joins the group before the scene loads. Both have the same box and limits, so
        // the text length alone makes their sizes differ.
        group.textComponents.emplace_back(t);
        return t;
    };
    auto& shortLabel = makeLabel("short", "Play");
    auto& longLabel = makeLabel("long", "Notifications and more");
    scene.Load();
    // Read before the group acts, because lowering the maximum can change the size a label uses.
    const int longUsed = longLabel.FontSizeUsed();
    // Guards the test itself: if both labels used the same size, the checks below could not tell
    // the smallest from the largest.
    ASSERT_LT(longUsed, shortLabel.FontSizeUsed());
    group.SetSizeMinimal();
    EXPECT_TRUE(group.updateReady);  // decided only at the end of the frame
    Frames(1);
    EXPECT_FALSE(group.updateReady);
    // Both maxima become the smallest used size plus one. If the long label ended at 20, each
    // label would get 21.
    EXPECT_EQ(shortLabel.FontSizeMax(), static_cast<float>(longUsed + 1));
    EXPECT_EQ(longLabel.FontSizeMax(), static_cast<float>(longUsed + 1));
    Frames(1);
    // The routine needs one more frame after setting the sizes before it counts as finished.
    EXPECT_FALSE(group.Running());
    // 50 serves as a marker: a second run of the group would overwrite it with a computed maximum.
    shortLabel.SetFontSizeMax(50);
    group.SetSizeMinimal();  // a second call does nothing
    Frames(2);
    EXPECT_EQ(shortLabel.FontSizeMax(), 50);
}

TEST_F(TextComponentsTest, LocalizedImagePicksTheCurrentLocalesSprite) {
    auto& image = scene.CreateObject("img").AddComponent<Gui::LocalizedImage>();
    auto de = engine::Sprite::Placeholder("de");
    auto en = engine::Sprite::Placeholder("en");
    // The German entry comes first, so simply taking the first image would fail. The current
    // locale here is en-US.
    image.images = {{de, "de-DE"}, {en, "en-US"}};
    std::vector<std::string> shown;
    image.applySprite = [&](const ZUM::Content::ContentSpritePtr& s) { shown.push_back(s->name); };
    scene.Load();
    image.images = {{de, "de-DE"}};
    image.Refresh();  // nothing matches: the sprite stays
    // One entry means that loading applied the sprite once and the Refresh without a match applied
    // none.
    EXPECT_EQ(shown, (std::vector<std::string>{"en"}));
}

// --- TextUtils ---------------------------------------------------------------------------------

class TextUtilsTest : public ::testing::Test {
  protected:
    // Declared before the engine and so destroyed after it: the folder still exists while the
    // engine shuts down.
    testsupport::TempFolder folder;
    engine::Engine engine;
    void SetUp() override { engine.Service<engine::Resources>().SetRoot(folder.Path()); }
    // Takes a path relative to the resource root and creates its parent folders. Binary mode keeps
    // line endings as given, where text mode on Windows would turn "\n" into "\r\n".
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / path, std::ios::binary) << text;
    }
};

TEST_F(TextUtilsTest, LinesAreJoinedWithTheGivenEndingPlusOneMore) {
    using ZUM::Utils::TextUtils;
    // "\n", "\r\n" and "\r" each end a line, and a break at the very end adds no empty line. Every
    // line gets the ending, then one more follows: "a\n\nb" with "|" gives "a|", "|", "b|" and a
    // last "|", so "a||b||". Empty text has no lines and yields just the extra ending.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a\nb", "\n", "a\nb\n\n"},         {"a\r\nb\n", "\n", "a\nb\n\n"},
        {"a\rb", "<br>", "a<br>b<br><br>"}, {"", "\n", "\n"},
        {"a\n\nb", "|", "a||b||"},          {"x", "", "x"}};
    for (auto [text, ending, expected] : cases)
        EXPECT_EQ(TextUtils::JoinLines(text, ending), expected) << text;
    Write("Text/Eula.txt", "line one\nline two");
    // The resource name leaves out the ".txt" that the file on disk carries.
    EXPECT_EQ(TextUtils::GetFileContentsFromResources("Text/Eula", "\n", false),
              "line one\nline two\n\n");
}

TEST_F(TextUtilsTest, MissingAndEmptyResourcesRaiseTheirErrors) {
    using ZUM::Utils::TextUtils;
    Write("Text/Empty.txt", "");
    // Emptiness is judged on the joined result, not on the file: with "\n" the extra ending
    // remains and counts as content, while with "" nothing remains and the error is raised.
    EXPECT_EQ(TextUtils::GetFileContentsFromResources("Text/Empty", "\n", false), "\n");
    try {
        TextUtils::GetFileContentsFromResources("Text/Empty", "", false);
        // Reached when no exception came. An exception of another type passes the handler below
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const ZUM::Utils::InvalidDataError& e) {
        EXPECT_STREQ(e.what(), "Text/Empty - is empty or invalid");
    }
    try {
        TextUtils::GetFileContentsFromResources("Text/Missing", "\n", false);
        FAIL() << "no error";
    } catch (const ZUM::Utils::ResourceNotFoundError& e) {
        EXPECT_STREQ(e.what(), "Text/Missing - not found in Resources");
    }
}

TEST_F(TextUtilsTest, EncipheredResourcesGoThroughTheSaveFileReaderWithTheLocale) {
    using ZUM::Utils::TextUtils;
    // Has to exist before PrepareText and stay alive through the reads, since sealing and opening
    // must use the same settings.
    testing_support::SaveEnvironment saves;  // the shipped cipher settings
    const std::string sealed = ZUM::Saves::FileSerializer::PrepareText("first\nsecond");
    // The reader adds "_" and the locale to the name, so "Achievements/achievements" leads to this
    // file.
    Write("Achievements/achievements_en-US.txt", sealed);
    EXPECT_EQ(TextUtils::GetFileContentsFromSerializedResourceWithLocale(
                  "Achievements/achievements", "\n", true),
              "first\nsecond\n\n");
    std::string damaged = sealed;
    // Whatever the first character is, it becomes a different one: '0' turns into '1' and anything
    // else into '0'.
    damaged[0] = damaged[0] == '0' ? '1' : '0';  // the hash no longer matches
    Write("Achievements/achievements_en-US.txt", damaged);
    try {
        TextUtils::GetFileContentsFromSerializedResourceWithLocale("Achievements/achievements",
                                                                   "\n", true);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Text resource corrupted");
    }
}

TEST_F(TextUtilsTest, ADecipherStepOfItsOwnReplacesTheSaveFileReader) {
    using ZUM::Utils::TextUtils;
    Write("Text/Packed.txt", "CIPHER");
    // The replacement knows one input and returns nothing for others, so the expected lines prove
    // that it received the file's contents unchanged. "CIPHER" is not text sealed by
    // FileSerializer.
    TextUtils::SetDecipher(
        [](std::string_view s) { return std::string(s == "CIPHER" ? "one\ntwo" : ""); });
    EXPECT_EQ(TextUtils::GetFileContentsFromResources("Text/Packed", "\n", true), "one\ntwo\n\n");
}

}  // namespace
