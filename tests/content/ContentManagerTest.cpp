/*
 * Loads JSON content assets into typed record lists and checks what lookups return and what gets
 * logged for good, faulty and absent files. Most tests write files to a temporary resource root,
 * then add a component and load the scene, which prepares its lookups; the static ContentManager
 * calls read the same content. Files must be in place before the first open, because both a loaded
 * asset and a failure are remembered. Other tests check the records and settings without files, or
 * point the root at the shipped assets and measure icons, events and colours there.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <set>

#include "content/ContentManager.h"
#include "content/ContentManagerSettings.h"
#include "content/ContentResources.h"
#include "content/FontStyles.h"
#include "content/GuiContentData.h"
#include "content/InventoryContentData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/BitmapPng.h"
#include "engine/text/TextRenderer.h"
#include "support/TempFolder.h"

using ZUM::Content::ContentManagerSettings;
using ZUM::Content::ContentResources;
using ZUM::Content::GuiContentData;
using ZUM::Inventory::InventoryContentData;
using ZUM::Managers::ContentManager;

namespace {

// A fresh engine whose content comes from a temporary asset folder.
class ContentTest : public ::testing::Test {
  protected:
    // Declared before the engine, so it is destroyed after it and the files outlive whatever the
    // engine still holds. The scene reference likewise needs the engine to be built first.
    testsupport::TempFolder folder;
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();

    // The root must be set before content is opened. The two images exist so that the JSON can
    // name them, there without the .png ending, and so that a test can tell which of two entries
    // won.
    void SetUp() override {
        engine.Service<engine::Resources>().SetRoot(folder.Path());
        engine::text::Bitmap pixel(2, 2);
        ASSERT_TRUE(engine::text::WritePng(pixel, folder.Path() / "Sprites/a.png"));
        ASSERT_TRUE(engine::text::WritePng(pixel, folder.Path() / "Sprites/b.png"));
    }
    // Creates the parent folders first, since opening a file for writing does not. The stream is a
    // temporary, so the text is flushed and closed when the statement ends and can be read
    // straight away.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / path) << text;
    }
    // Call this after Write: loading the scene is what makes the manager read its asset and build
    // the icon map. The scene keeps the component, and the reference is just borrowed.
    ContentManager& AddManager() {
        auto& m = scene.CreateObject("ContentManager").AddComponent<ContentManager>();
        scene.Load();
        return m;
    }
};

// The first icon_error entry maps to Sprites/a and the third replaces it with Sprites/b. The entry
// with an empty id can't be looked up. The event list is not a map, so it keeps file order and its
// repeated ScoreUpdate.
TEST_F(ContentTest, IconMapLaterDuplicateWinsMissingGivesNoneSilently) {
    Write("Content/GuiContentData.json", R"({"type": "GuiContentData",
        "guiIcons": [{"id": "icon_error", "asset": "Sprites/a"}, {"id": "", "asset": "Sprites/a"},
                     {"id": "icon_error", "asset": "Sprites/b"}],
        "guiEvents": [{"id": "ScoreUpdate"}, {"id": "LocalCoinsUpdate"}, {"id": "ScoreUpdate"}]})");
    EXPECT_EQ(ContentManager::GetIconSprite("icon_error"), nullptr);  // not prepared yet
    auto& m = AddManager();
    ASSERT_NE(ContentManager::GetIconSprite("icon_error"), nullptr);
    EXPECT_EQ(ContentManager::GetIconSprite("icon_error")->name, "Sprites/b");
    // Capturing starts after loading, so it covers the two failed lookups and nothing else.
    engine::LogCapture log;
    EXPECT_EQ(ContentManager::GetIconSprite("missing"), nullptr);
    EXPECT_EQ(ContentManager::GetIconSprite(""), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(m.GuiEventsNames(),
              (std::vector<std::string>{"ScoreUpdate", "LocalCoinsUpdate", "ScoreUpdate"}));
}

TEST_F(ContentTest, OpeningAgainGivesTheSameSharedInstance) {
    Write("Content/InventoryContentData.json", R"({"type": "InventoryContentData",
        "splashes": [{"id": "white", "autounlock": true, "color": "#FFFFFF"}, {"id": "sky", "parts": 3}]})");
    auto first = ContentManager::OpenContentData<InventoryContentData>();
    ASSERT_NE(first, nullptr);
    // Compares pointers, not contents: a second open must hand out the same object, so that
    // holders share one copy.
    EXPECT_EQ(ContentManager::OpenContentData<InventoryContentData>(), first);
    const auto* splashes = first->GetList<ZUM::Inventory::SplashDataRecord>("splashes");
    ASSERT_NE(splashes, nullptr);
    ASSERT_EQ(splashes->size(), 2u);
    EXPECT_TRUE((*splashes)[0].autounlock);
    EXPECT_EQ((*splashes)[1].parts, 3);
    EXPECT_EQ((*splashes)[1].color, (engine::Color{1, 1, 1, 1}));  // absent: the default
    // The list name has to match exactly, and the next check shows that the record type has to
    // match too. Either mismatch gives null instead of a wrongly typed list.
    EXPECT_EQ(first->GetList<ZUM::Inventory::SplashDataRecord>("splash"), nullptr);
    EXPECT_EQ(first->GetList<ZUM::Content::Icon>("splashes"), nullptr);  // another record type
}

TEST_F(ContentTest, MissingAssetLeavesAnEmptyMapAndEventList) {
    engine::LogCapture log;
    auto& m = AddManager();
    EXPECT_TRUE(m.GuiEventsNames().empty());
    EXPECT_EQ(ContentManager::GetIconSprite("icon_error"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Content/GuiContentData - not found in Resources"),
              1);
    // The failed open is remembered, so syncing again stays at one error instead of adding
    // another.
    m.SyncAssets();  // opening again does not log again
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// Bad files: each is logged once with the file and the field, and the asset counts as missing.
struct BadCase {
    const char* name;
    // The whole text of Content/GuiContentData.json for this case.
    const char* json;
    // The path in the message leads to the faulty value, with list positions counted from 0.
    const char* logged;
};

// WithParamInterface adds just the parameter. ContentTest already derives from ::testing::Test,
// and TestWithParam would bring in a second copy of that base.
class BadContentTest : public ContentTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadContentTest, IsLoggedWithFileAndFieldAndCountsAsMissing) {
    Write("Content/GuiContentData.json", GetParam().json);
    engine::LogCapture log;
    auto& m = AddManager();
    // This is the second request for the asset, after the manager's own. The count of one error
    // below therefore also shows that the failed load is not repeated.
    EXPECT_EQ(ContentManager::OpenContentData<GuiContentData>(), nullptr);
    EXPECT_TRUE(m.GuiEventsNames().empty());
    EXPECT_EQ(ContentManager::GetIconSprite("icon_error"), nullptr);
    // Has to be an assertion, because the failure message of the next check reads the first log
    // entry.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << log.Entries()[0].message;
}

// The cases go from the outside in: unreadable text, asset type, list, record, field, a sprite
// that a field refers to, and a colour in a nested material. In FieldOfWrongType the first record
// is fine and the second is not, so the path says guiEvents[1], and the good record does not save
// the asset.
INSTANTIATE_TEST_SUITE_P(
    Table, BadContentTest,
    testing::Values(
        BadCase{"NotJson", R"({"type": "GuiContentData", "guiIcons": [)",
                "Content/GuiContentData - is empty or invalid"},
        BadCase{"WrongAssetType", R"({"type": "InventoryContentData"})",
                "Content/GuiContentData.type: expected \"GuiContentData\""},
        BadCase{
            "ListNotAList", R"({"type": "GuiContentData", "guiEvents": {"id": "x"}})",
            "Content/GuiContentData.guiEvents: expected a list of ZUM::Content::GuiEvent records"},
        BadCase{"RecordNotAnObject", R"({"type": "GuiContentData", "guiEvents": ["ScoreUpdate"]})",
                "Content/GuiContentData.guiEvents[0]: expected a record object"},
        BadCase{"FieldOfWrongType",
                R"({"type": "GuiContentData", "guiEvents": [{"id": "a"}, {"id": 7}]})",
                "Content/GuiContentData.guiEvents[1].id: expected a string, found 7"},
        BadCase{"MissingSprite",
                R"({"type": "GuiContentData", "guiIcons": [{"id": "x", "asset": "Sprites/none"}]})",
                "Content/GuiContentData.guiIcons[0].asset: sprite \"Sprites/none\" not found in "
                "Resources"},
        BadCase{
            "BadMaterialColour",
            R"({"type": "GuiContentData", "fontStyles": [{"id": "s", "white": {"faceColor": "#12"}}]})",
            "Content/GuiContentData.fontStyles[0].white.faceColor: expected a colour"}),
    [](const auto& p) { return std::string(p.param.name); });

// Unknown names are milder than wrong types: the asset still loads. The misspelt "autounlok" and
// the list "hats" give one warning each, while "_note" gives none, which the count of two at the
// end confirms.
TEST_F(ContentTest, UnknownFieldsAndListsAreWarnedAndSkipped) {
    Write("Content/InventoryContentData.json",
          R"({"type": "InventoryContentData", "_note": "comment",
        "hats": [], "splashes": [{"id": "a", "autounlok": true}]})");
    engine::LogCapture log;
    auto asset = ContentManager::OpenContentData<InventoryContentData>();
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(log.Contains("Content/InventoryContentData: unknown list \"hats\" skipped"));
    EXPECT_TRUE(log.Contains(
        "Content/InventoryContentData.splashes[0]: unknown field \"autounlok\" skipped"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST(ContentRecords, FieldListingsFollowTheRecordsEditorFlags) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    ZUM::Content::Icon icon;
    // Pairs a field name with a label, and the two can differ: the id of an icon is labelled
    // "key", that of an event "guiEventName".
    EXPECT_EQ(icon.GetFieldNamesBasic(), (Pairs{{"id", "key"}, {"asset", "asset"}}));
    // Here the second half of the pair is the type to preview, and fields without a preview, such
    // as id, are left out.
    EXPECT_EQ(icon.GetFieldNamesWithPreview(), (Pairs{{"asset", "engine::Sprite"}}));
    ZUM::Content::GuiEvent event;
    EXPECT_EQ(event.GetFieldNamesBasic(), (Pairs{{"id", "guiEventName"}}));
    ZUM::Inventory::SplashDataRecord splash;
    // The order of the names is checked as well, so reordering the fields of the record breaks
    // this test.
    EXPECT_EQ(splash.GetFieldNames(),
              (std::vector<std::string>{"id", "parts", "autounlock", "color"}));
    EXPECT_EQ(splash.GetFieldNamesBasic().front(),
              (std::pair<std::string, std::string>{"id", "splashId"}));
    EXPECT_EQ(splash.parts, 1);
    Gui::FontStyle style;
    EXPECT_EQ(style.GetFieldNamesBasic().front().second, "name");
    EXPECT_EQ(style.GetFieldNamesAndTypes().size(), 5u);
}

TEST(ContentRecords, SettingsSelectionClampsAndIndexesByName) {
    ContentManagerSettings settings;
    auto gui = std::make_shared<GuiContentData>();
    // The name is set by hand because these objects do not come from a file. It is the text that
    // GetListNames returns and the key of contentDataDict.
    gui->name = "GuiContentData";
    auto inv = std::make_shared<InventoryContentData>();
    inv->name = "InventoryContentData";
    settings.contentDataLists = {gui, inv};
    EXPECT_EQ(settings.GetListNames(),
              (std::vector<std::string>{"GuiContentData", "InventoryContentData"}));
    // Looked up after GetListNames has run on the same settings. No check here covers the
    // dictionary before that call.
    EXPECT_EQ(settings.contentDataDict.at("InventoryContentData"), inv);
    EXPECT_EQ(settings.SelectedList(), nullptr);  // -1 at first
    settings.SelectList(1);
    EXPECT_EQ(settings.SelectedList(), inv);
    // With two lists the valid indexes are 0 and 1. The count itself is kept as the upper limit
    // and means that nothing is selected, while -5 is raised to 0 and selects the first list.
    settings.SelectList(2);  // count: selects nothing
    EXPECT_EQ(settings.SelectedId, 2);
    EXPECT_EQ(settings.SelectedList(), nullptr);
    settings.SelectList(-5);
    EXPECT_EQ(settings.SelectedList(), gui);
}

// --- the shipped content ---------------------------------------------------------------------

class ShippedContentTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    // The macro is a string literal that joins with the folder name at compile time, so the test
    // does not depend on the working directory.
    void SetUp() override {
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
    }
};

TEST_F(ShippedContentTest, GuiContentHasTheIconsEventsAndStylesTheGameUses) {
    engine::LogCapture log;
    auto& m = engine.GetScene().CreateObject("c").AddComponent<ContentManager>();
    engine.GetScene().Load();
    // Warnings count too, so an unknown field in the shipped file fails here. The first entry is
    // read only when the check fails, so an empty log is never indexed.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].message;
    for (const char* icon : {"icon_error", "splash_0", "splash_1", "splash_2", "splash_3",
                             "splash_4", "icon_coin", "icon_padlock", "icon_advert", "coin"})
        EXPECT_NE(ContentManager::GetIconSprite(icon), nullptr) << icon;
    // An exact list in file order: adding, removing or moving an event in the asset means changing
    // this test too.
    EXPECT_EQ(m.GuiEventsNames(),
              (std::vector<std::string>{"ScoreUpdate", "GlobalCoinsUpdate", "LocalCoinsUpdate",
                                        "UnlockableModified", "UnlockableHighlighted",
                                        "UnlockablesRepaint", "RewardedButtonUpdate"}));
    auto gui = ContentManager::OpenContentData<GuiContentData>();
    ASSERT_NE(gui, nullptr);
    EXPECT_GE(gui->fontStyles.records.size(), 3u);
}

// CIE L*a*b* of an sRGB colour, for perceptual colour distances.
std::array<double, 3> Lab(engine::Color c) {
    // Undoes the sRGB transfer curve, which is linear near black and a power curve above. The
    // matrix below is valid for linear light only.
    auto lin = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = lin(c.r), g = lin(c.g), b = lin(c.b);
    // Linear RGB to XYZ, with x and z divided by the D65 white point. White then gives 1 for all
    // three, hence L = 100 and a and b close to 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047,
                 y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                 z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight piece replaces the cube root near zero, where the root is too steep. At t = 0
    // it gives 16/116, and 116 * 16/116 - 16 = 0, so black has lightness 0.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Plain straight-line distance in Lab. Black and white are about 100 apart, which gives a scale
// for the limits of 40 and 10 used below.
double DeltaE(engine::Color a, engine::Color b) {
    const auto p = Lab(a), q = Lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

TEST_F(ShippedContentTest, SplashesAreManyDistinctAndStandOutFromTheBackground) {
    auto inv = ContentManager::OpenContentData<InventoryContentData>();
    ASSERT_NE(inv, nullptr);
    const auto& splashes = inv->splashes.records;
    EXPECT_GE(splashes.size(), 12u);
    // The two ends of the playfield background's gradient (sprites/background.png).
    const engine::Color backgrounds[] = {engine::Color::FromBytes(0x3A, 0x86, 0xB4),
                                         engine::Color::FromBytes(0x54, 0x70, 0xBE)};
    int autounlocked = 0;
    std::set<std::string> ids;
    for (const auto& s : splashes) {
        // The flag adds 0 or 1, so this counts the splashes that are unlocked from the start. At
        // least one is required at the end.
        autounlocked += s.autounlock;
        EXPECT_TRUE(ids.insert(s.id).second) << "duplicate id " << s.id;
        EXPECT_GE(s.parts, 1);
        // A splash has to clear both ends of the gradient separately; being far from one does not
        // make up for being close to the other.
        for (engine::Color bg : backgrounds) {
            EXPECT_GE(DeltaE(s.color, bg), 40) << s.id << " sinks into the background";
        }
        for (const auto& other : splashes) {
            // Skips the record itself by address, not by id, so two records that share an id are
            // still compared. A pair is visited from both sides, and a clash is therefore reported
            // twice.
            if (&other == &s) continue;
            EXPECT_GE(DeltaE(s.color, other.color), 10) << s.id << " looks like " << other.id;
        }
    }
    EXPECT_GE(autounlocked, 1);
}

// --- font styles -------------------------------------------------------------------------------

class FontStylesTest : public ContentTest {
  protected:
    // Null until MakeLabel runs. The scene owns the object.
    engine::GameObject* label = nullptr;
    // Builds the four text layers as children of the label. Their names matter, because a style
    // picks the layers by name, and a text renderer is needed on them to take the material.
    void MakeLabel() {
        label = &scene.CreateObject("TextApplier.Label");
        for (const char* layer :
             {"Text.OutlineUnderlay", "Text.Outline", "Text.White", "Text.Black"})
            scene.CreateObject(layer, label).AddComponent<engine::text::TextRenderer>();
    }
};

// The style gives white and underlay, sets black to null and leaves outline out. Null and absent
// must act alike: both layers end up off. The "underlay" entry drives the layer named
// Text.OutlineUnderlay.
TEST_F(FontStylesTest, ApplyingAStyleSetsPresentLayersAndSwitchesAbsentOnesOff) {
    Write("Content/GuiContentData.json", R"({"type": "GuiContentData", "fontStyles": [
        {"id": "Title", "white": {"name": "w", "faceColor": "#FFFFFF"}, "black": null,
         "underlay": {"name": "u", "underlayColor": "#000000CC"}}]})");
    MakeLabel();
    auto& styles = scene.CreateObject("FontStyles").AddComponent<Gui::FontStyles>();
    scene.Load();
    // Starting states are chosen so that a style that did nothing would fail: outline starts on
    // and must go off, white starts off and must come on.
    label->FindChild("Text.Black")->SetActive(false);
    label->FindChild("Text.Outline")->SetActive(true);
    const Gui::FontStyle* title = styles.GetFontStyle("Title");
    ASSERT_NE(title, nullptr);
    label->FindChild("Text.White")->SetActive(false);  // inactive layers are styled too
    title->ApplyStyle(*label);
    // The lookup also has to find inactive children, since two of the layers checked through it
    // are switched off.
    auto layer = [&](const char* n) { return label->FindChild(n); };
    EXPECT_TRUE(layer("Text.White")->ActiveSelf());
    EXPECT_EQ(
        layer("Text.White")->GetComponent<engine::text::TextRenderer>()->SharedMaterial()->name,
        "w");
    EXPECT_TRUE(layer("Text.OutlineUnderlay")->ActiveSelf());
    EXPECT_FALSE(layer("Text.Outline")->ActiveSelf());
    EXPECT_FALSE(layer("Text.Black")->ActiveSelf());
    EXPECT_EQ(styles.GetFontNames(), (std::vector<std::string>{"Title"}));
}

// A repeated style name is treated differently from a repeated icon id: neither style wins and the
// lookup gives null. A style with just an id loads without its layers, so the duplicate is the
// sole reason for the failure.
TEST_F(FontStylesTest, UnknownAndDuplicateStyleNamesFindNothing) {
    Write("Content/GuiContentData.json",
          R"({"type": "GuiContentData", "fontStyles": [{"id": "A"}, {"id": "A"}]})");
    auto& styles = scene.CreateObject("FontStyles").AddComponent<Gui::FontStyles>();
    scene.Load();
    // Capturing starts after loading, so the duplicate is reported by the lookup itself.
    engine::LogCapture log;
    EXPECT_EQ(styles.GetFontStyle("A"), nullptr);
    EXPECT_TRUE(log.Contains("FontStyles - two font styles are named \"A\""));
    EXPECT_EQ(styles.GetFontStyle("B"), nullptr);
    EXPECT_TRUE(log.Contains("FontStyles - no font style named \"B\""));
}

}  // namespace
