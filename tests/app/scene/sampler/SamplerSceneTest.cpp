// The framework sampler as a player meets it: a golden picture of the generic
// message box over the blurred main menu (software renderer), and a whole run of
// the binary that taps through screens, popup and dialog by GUI names and
// checks the state dump's gui block.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/AppTestSupport.h"
#include "app/scene/sampler/SamplerTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiEventSystem.h"
#include "gui/GuiManager.h"

namespace {

// The root comes from a compile-time macro, so the pictures are found whatever folder the test is
// started from.
std::filesystem::path GoldenDir() {
    return std::filesystem::path(VANTLE_SOURCE_DIR) / "tests/app/scene/sampler/golden";
}

// Compares with the golden picture (a channel may differ by `tolerance`); VANTLE_UPDATE_GOLDEN=1
// writes it instead. The actual picture goes beside the build when they differ.
void ExpectMatchesGolden(const engine::Image& actual, const std::string& name, int tolerance = 2) {
    const auto golden = GoldenDir() / name;
    // Only the presence of the variable counts: any value, even 0, switches to writing. The return
    // then skips the comparison, so such a run passes as long as the PNG can be saved.
    if (std::getenv("VANTLE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(engine::SavePng(actual, golden.string()));
        return;
    }
    // This path hangs on the working directory, unlike the golden one. The folder is made before
    // any comparison, so both saves below have somewhere to write.
    const auto actualPath = std::filesystem::current_path() / "golden-actual" / name;
    std::filesystem::create_directories(actualPath.parent_path());
    std::optional<engine::Image> expected = engine::LoadImageFile(golden.string());
    // The picture is saved before the assertion, because a failing ASSERT leaves the function at
    // once and the message points to this file.
    if (!expected) engine::SavePng(actual, actualPath.string());
    ASSERT_TRUE(expected) << "no golden picture " << golden << "; actual in " << actualPath;
    // The loop below takes its bounds from the actual picture and reads the expected one at the
    // same coordinates, so the sizes must agree first.
    ASSERT_EQ(expected->Width(), actual.Width());
    ASSERT_EQ(expected->Height(), actual.Height());
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x) {
            // A pixel counts once however many of its channels are off, and alpha is not compared.
            // With a tolerance of 2, red 100 against 102 passes and 100 against 103 counts.
            const auto a = actual.GetPixel(x, y), e = expected->GetPixel(x, y);
            if (std::abs(a.r - e.r) > tolerance || std::abs(a.g - e.g) > tolerance ||
                std::abs(a.b - e.b) > tolerance)
                ++differing;
        }
    if (differing) engine::SavePng(actual, actualPath.string());
    EXPECT_EQ(differing, 0) << "differs from " << golden << "; actual in " << actualPath;
}

TEST(SamplerScene, TheGenericDialogOverTheBlurredMainMenuLooksAsItShould) {
    engine::Engine engine;
    samplertest::LoadSampler(engine);
    app::sampler::ShowMessageDialog();
    // Thirty frames of 1/60 s give the dialog half a second to come in before the picture is
    // taken.
    samplertest::RunFrames(engine, 30);
    Gui::GuiManager* manager = Gui::GuiManager::Instance();
    // These checks come before the capture, so a dialog or blur that never appeared is reported as
    // such and not as a mass of differing pixels.
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetCurrentDialog(), nullptr);
    ASSERT_TRUE(manager->IsActiveBluringOverlay());
    std::optional<engine::Image> picture = engine::Graphics::Of(engine).CaptureScreen();
    ASSERT_TRUE(picture);
    ExpectMatchesGolden(*picture, "generic_dialog_over_blur.png");
}

TEST(SamplerScene, TapsReachButtonsByTheirGuiNamesAndTheDumpShowsWhatIsOpen) {
    apptest::TempFolder folder;
    // Each dump sits between the taps it has to tell apart: splashes.json is written at 80, before
    // Escape goes down at 82, and dialog.json at 160, before the box's button is tapped at 162.
    // The gaps after taps leave time for the animations.
    apptest::WriteFile(folder / "tour.txt",
                       "at 30 tap Splashes\n"
                       "at 80 dump " +
                           (folder / "splashes.json").string() +
                           "\n"
                           "at 82 key-down Escape\n"
                           "at 83 key-up Escape\n"
                           "at 130 tap About\n"
                           "at 160 dump " +
                           (folder / "dialog.json").string() +
                           "\n"
                           "at 162 tap ZumButton.WithImageNext\n"
                           "at 190 tap Settings\n"
                           "at 220 quit\n");
    const apptest::ProcessResult run = apptest::RunVantle(
        folder, {"--headless", "--sampler", "--script", (folder / "tour.txt").string(),
                 "--dump-state", (folder / "end.json").string()});
    // An ASSERT, since the dumps read below are only worth parsing after a run that ended well.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Malformed JSON or a missing "gui" key throws here and fails the test. The block is returned
    // by value, so it outlives the parsed document it came from.
    auto gui = [&](const char* file) {
        return nlohmann::json::parse(apptest::ReadFile(folder / file)).at("gui");
    };
    const auto splashes = gui("splashes.json");
    EXPECT_EQ(splashes["screen"], "Customise");
    EXPECT_EQ(splashes["stack"], nlohmann::json::array({"MainMenu"}));
    const auto dialog = gui("dialog.json");
    EXPECT_EQ(dialog["dialog"], "GenericMsgBox");
    EXPECT_EQ(dialog["blur"], true);
    // Without this flag, a dump that doesn't list the box would pass, as the checks inside the
    // loop would not run at all.
    bool boxListed = false;
    for (const auto& e : dialog["elements"])
        if (e["name"] == "Dialog.GenericMsgBox") {
            boxListed = true;
            EXPECT_EQ(e["kind"], "GenericMsgBox");
            EXPECT_EQ(e["state"], "Open");
            EXPECT_EQ(e["visible"], true);
            EXPECT_EQ(e["rect"], nlohmann::json::array({0, 0, 1080, 1920}));
        }
    EXPECT_TRUE(boxListed);
    // The back key went back to the menu, "Got it" closed the box, and the popup opened over it.
    const auto end = gui("end.json");
    // The stack held MainMenu while Customise was open; after the back key it is empty again, and
    // the Settings popup adds nothing to it.
    EXPECT_EQ(end["screen"], "MainMenu");
    EXPECT_EQ(end["popup"], "Settings");
    EXPECT_EQ(end["dialog"], nullptr);
    EXPECT_EQ(end["stack"], nlohmann::json::array());
}

// The script also has a quit at 12, and a run whose taps all find their names exits with 0, as the
// tour above shows. Exit code 1 together with the name in the error output therefore ties the
// failure to the tap.
TEST(SamplerScene, ATapOnANameNoElementCarriesFailsTheRun) {
    apptest::TempFolder folder;
    apptest::WriteFile(folder / "tour.txt", "at 10 tap NoSuchButton\nat 12 quit\n");
    const apptest::ProcessResult run = apptest::RunVantle(
        folder, {"--headless", "--sampler", "--script", (folder / "tour.txt").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no GUI element named 'NoSuchButton'"), std::string::npos) << run.err;
}

}  // namespace
