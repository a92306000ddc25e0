// Resources by path: shared instances, extension lookup, the missing-resource
// message, refused paths, sprite side files and the placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own engine and an empty asset folder on disk, so loads go through real files
// and nothing cached by one test reaches another.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random number keeps test processes running at the same time out of each other's
        // folders; the test name tells whose folder it is.
        root = fs::temp_directory_path() /
               ("vantle-resources-" + std::to_string(std::random_device{}()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root);
        resources.SetRoot(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // The parent folders come first because a file stream doesn't create them. Binary mode writes
    // the bytes unchanged, and the temporary stream closes at the end of its statement, so the
    // content is on disk before a test loads it.
    void Write(const std::string& rel, const std::string& content) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << content;
    }
    // A failed ASSERT here returns from this helper only; the calling test records the failure but
    // runs on.
    void WritePng(const std::string& rel, int w, int h) {
        fs::create_directories((root / rel).parent_path());
        engine::Image img(w, h);
        img.Fill({10, 20, 30, 255});
        ASSERT_TRUE(engine::SavePng(img, (root / rel).string()));
    }

    engine::Engine engine;
    // Must stay declared after the engine: members are initialised in declaration order, and this
    // reference is taken from the engine.
    engine::Resources& resources = engine.Service<engine::Resources>();
    fs::path root;
};

TEST_F(ResourcesTest, SamePathGivesTheSameSharedInstance) {
    // The three escaped bytes are the UTF-8 byte-order mark. A hex escape runs on through hex
    // digits, so the text must not begin with one; the l of "line" ends it.
    Write("Text/PRIVACY_POLICY.txt", "\xEF\xBB\xBFline one\nline two");
    Write("Content/GuiContentData.json", R"({"guiIcons": []})");
    Write("Sounds/click.wav", "RIFF....");
    WritePng("Sprites/beam.png", 8, 4);

    auto text = resources.LoadText("Text/PRIVACY_POLICY");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "line one\nline two") << "the byte-order mark is dropped";
    // Comparing the shared pointers compares addresses, so this checks for the same instance and
    // not just for equal content.
    EXPECT_EQ(resources.LoadText("Text/PRIVACY_POLICY"), text);
    auto data = resources.LoadData("Content/GuiContentData");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->contains("guiIcons"));
    EXPECT_EQ(resources.LoadData("Content/GuiContentData"), data);
    auto sound = resources.LoadSound("Sounds/click");
    ASSERT_TRUE(sound);
    // The eight characters of the stub come back as they are, so loading a sound doesn't need a
    // playable file.
    EXPECT_EQ(sound->bytes.size(), 8u);
    EXPECT_EQ(sound->file, root / "Sounds/click.wav");
    EXPECT_EQ(resources.LoadSound("Sounds/click"), sound);
    auto sprite = resources.LoadSprite("Sprites/beam");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(resources.LoadSprite("Sprites/beam"), sprite);
    EXPECT_EQ(resources.LoadImage("Sprites/beam"), sprite->image)
        << "the sprite shares the loaded image";
    EXPECT_EQ(sprite->image->Width(), 8);
    // There is no side file for this picture, so 100 is the default.
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_FALSE(sprite->placeholder);

    resources.Clear();
    // The old text is still held here, so its address can't be reused and the inequality proves a
    // fresh load.
    EXPECT_NE(resources.LoadText("Text/PRIVACY_POLICY"), text) << "Clear forgets loaded instances";
}

TEST_F(ResourcesTest, MissingResourceLogsAndGivesNone) {
    // The capture has to exist before the loads whose messages are counted below.
    engine::LogCapture log;
    EXPECT_EQ(resources.LoadText("Text/Eula"), nullptr);
    EXPECT_EQ(resources.LoadData("Services/analyticsSchema"), nullptr);
    EXPECT_EQ(resources.LoadSound("Sounds/none"), nullptr);
    EXPECT_EQ(resources.LoadSprite("Sprites/none"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Text/Eula - not found in Resources"), 1);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "Services/analyticsSchema - not found in Resources"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Sounds/none - not found in Resources"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Sprites/none - not found in Resources"), 1);
}

TEST_F(ResourcesTest, PathsOutsideTheAssetFolderAreRefused) {
    Write("inside.txt", "ok");
    // This file really exists, right beside the asset folder. TearDown removes only the folder, so
    // the test deletes this one itself.
    const fs::path outside = root.parent_path() / (root.filename().string() + "-secret.txt");
    std::ofstream(outside) << "secret";
    engine::LogCapture log;
    const std::string climbing = "../" + outside.filename().string();
    EXPECT_EQ(resources.LoadText(climbing), nullptr);
    EXPECT_EQ(resources.LoadText(outside.string()), nullptr);
    // Enters one folder and climbs two, which ends above the root although the path doesn't begin
    // with dots.
    EXPECT_EQ(resources.LoadText("a/../../x"), nullptr);
    EXPECT_EQ(resources.LoadText(""), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, climbing + " - not found in Resources"), 1);
    // A plain path still loads after the refusals, which shows the root itself is set up properly.
    EXPECT_TRUE(resources.LoadText("inside"));
    fs::remove(outside);
}

TEST_F(ResourcesTest, DataThatDoesNotParseIsEmptyOrInvalid) {
    // The JSON stops after the key, so the file is found but can't be parsed; that has its own
    // message, apart from the one for a missing file.
    Write("Content/Broken.json", "{\"a\": ");
    engine::LogCapture log;
    EXPECT_EQ(resources.LoadData("Content/Broken"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Content/Broken - is empty or invalid"), 1);
}

TEST_F(ResourcesTest, SideFileSetsPixelsPerUnitPivotAndSheetGrid) {
    WritePng("Sprites/sheet.png", 40, 20);
    // The side file's name is the full picture name, extension included, plus .meta.
    Write("Sprites/sheet.png.meta",
          R"({"pixelsPerUnit": 20, "pivot": [0.5, 0], "grid": [4, 2], "filter": "nearest"})");
    auto sprite = resources.LoadSprite("Sprites/sheet");
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 20);
    EXPECT_EQ(sprite->pivot, (engine::Vec2{0.5f, 0}));
    // 40 by 20 pixels at 20 a unit gives 2 by 1 units: despite the grid, the single sprite covers
    // the whole picture.
    EXPECT_EQ(sprite->WorldSize(), (engine::Vec2{2, 1}));
    EXPECT_EQ(sprite->image->Filter(), engine::TextureFilter::Nearest);
    auto sheet = resources.LoadSpriteSheet("Sprites/sheet");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->size(), 8u);
    // Four columns and two rows make cells of 10 by 10 pixels. Index 5 is row 1, column 1, so its
    // corner is at (10, 10).
    EXPECT_EQ((*sheet)[5]->rect, (engine::PixelRect{10, 10, 10, 10}))
        << "row by row from the top left";
    // The cells are views into one shared image, not copies of its pixels.
    EXPECT_EQ((*sheet)[5]->image, sprite->image);
}

TEST_F(ResourcesTest, MissingSpriteGivesTheCheckerboardPlaceholder) {
    engine::LogCapture log;
    auto sprite = resources.LoadSpriteOrPlaceholder("Sprites/arrow");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->placeholder);
    EXPECT_EQ(sprite->name, "Sprites/arrow");
    EXPECT_EQ(sprite->image->GetPixel(0, 0), (engine::Image::Rgba{255, 0, 255, 255}));
    // Sixteen pixels to the right the colour has changed from magenta to black, so the
    // checkerboard's cells are no wider than that.
    EXPECT_EQ(sprite->image->GetPixel(16, 0), (engine::Image::Rgba{0, 0, 0, 255}));
    // The second request returns the kept placeholder, which is why the error is still counted
    // once below.
    EXPECT_EQ(resources.LoadSpriteOrPlaceholder("Sprites/arrow"), sprite);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Sprites/arrow - not found in Resources"), 1)
        << "reported once however often it is asked for";
}

TEST_F(ResourcesTest, UnreadableImageIsEmptyOrInvalid) {
    Write("Sprites/broken.png", "not a picture");
    engine::LogCapture log;
    EXPECT_EQ(resources.LoadSprite("Sprites/broken"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Sprites/broken - is empty or invalid"), 1);
    // The file exists, so a failed decode must not be reported as a missing resource as well.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Sprites/broken - not found"), 0);
}

}  // namespace
