// Every text of every screen, popup and dialog fits, in every language, on a
// small phone, a tall phone and a tablet. The whole game is started in the
// language (as `--locale` starts it), the privacy policy accepted, and then each
// element is opened on its own (forced open, so its hooks fill in what they
// fill in: the settings' "On", the best score) and every text shown in it is
// laid out where it stands. A text fails when
//   - its laid-out lines are wider or taller than its box (it spills over the
//     art around it, or best fit could not get it in);
//   - its box leaves the screen (it is cut), unless it scrolls;
//   - best fit shrank it below 16 px on the screen (the small-print floor at
//     540 wide).
// The playfield's captions (the mode strip's "MODE", the hint, the best score)
// are world texts: they must lie within the screen's width.
// Each failure names the language, the size, the element, the text's object and
// the text itself, so a translation that is too long is found at once.
#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "WholeGameRun.h"
#include "app/AppTestSupport.h"
#include "content/L10n.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiText.h"
#include "gui/Dialog.h"
#include "support/LocaleTestName.h"

namespace {

using gameplay_test::SECONDS;
using gameplay_test::WholeGameRun;

constexpr float READABLE_PIXELS = 16;
constexpr float SLACK = 1.0f;  // layout units: rounding of measured glyph widths

struct Size {
    int width, height;
};

bool InsideScrollingContent(const engine::GameObject& o) {
    for (const engine::GameObject* p = o.Parent(); p; p = p->Parent())
        if (p->GetComponent<engine::ScrollRect>()) return true;
    return false;
}

/// What is wrong with `text` where it stands, or "" when it fits.
std::string Misfit(const engine::UiText& text, Size screen) {
    const auto* rt = text.Object().GetComponent<engine::RectTransform>();
    if (!rt) return {};
    const engine::RectTransform::Layout layout = rt->ComputeLayout();
    if (layout.worldSpace || layout.scale.x == 0 || layout.scale.y == 0) return {};
    const float sx = std::abs(layout.scale.x), sy = std::abs(layout.scale.y);
    const float boxW = layout.rect.width / sx, boxH = layout.rect.height / sy;
    const engine::Vec2 lines = text.PreferredSize();
    std::vector<std::string> why;
    if (lines.x > boxW + SLACK || lines.y > boxH + SLACK)
        why.push_back(fmt::format("its lines are {:.0f} x {:.0f}, its box {:.0f} x {:.0f}", lines.x,
                                  lines.y, boxW, boxH));
    const auto& r = layout.rect;
    if (!InsideScrollingContent(text.Object()) &&
        (r.x < -SLACK || r.y < -SLACK || r.x + r.width > static_cast<float>(screen.width) + SLACK ||
         r.y + r.height > static_cast<float>(screen.height) + SLACK))
        why.push_back(fmt::format("its box ({:.0f}, {:.0f}, {:.0f} x {:.0f} px) leaves the screen",
                                  r.x, r.y, r.width, r.height));
    const int used = text.FontSizeUsed();
    const int designed = text.BestFit() ? text.BestFitMaxSize() : text.FontSize();
    const float pixels = static_cast<float>(used) * sy;
    if (used < designed && pixels < READABLE_PIXELS - 0.01f)
        why.push_back(fmt::format("best fit shrank it to {:.1f} px", pixels));
    return fmt::format("{}", fmt::join(why, "; "));
}

/// The playfield's own captions (world texts, not the GUI's) stay on the screen.
std::string WorldMisfit(WholeGameRun& run, std::string_view name, Size screen) {
    engine::GameObject* o = run.Engine().GetScene().Find(std::string(name));
    if (!o) return "missing";
    auto* text = o->GetComponent<engine::text::TextRenderer>();
    engine::Camera* camera = engine::Camera::Main(run.Engine().GetScene());
    if (!text || !camera) return "no text or camera";
    const float half = text->PreferredWidth() / text->PixelsPerUnit() / 2 * o->LossyScale().x;
    const engine::Vec3 at = o->Position();
    const float left = camera->WorldToScreenPoint({at.x - half, at.y, 0}).x;
    const float right = camera->WorldToScreenPoint({at.x + half, at.y, 0}).x;
    if (left >= 0 && right <= static_cast<float>(screen.width)) return {};
    return fmt::format("\"{}\" spans {:.0f} to {:.0f} px", text->Text(), left, right);
}

std::vector<Gui::GuiElement*> Elements(Gui::GuiManager& gui) {
    std::vector<Gui::GuiElement*> all;
    for (auto* e : gui.Object().GetComponentsInChildren<Gui::SingleScreen>(true)) all.push_back(e);
    for (auto* e : gui.Object().GetComponentsInChildren<Gui::Popup>(true)) all.push_back(e);
    for (auto* e : gui.Object().GetComponentsInChildren<Gui::Dialog>(true)) all.push_back(e);
    return all;
}

class TextFit : public ::testing::TestWithParam<std::string> {};

TEST_P(TextFit, EveryTextOfEveryElementFitsOnEveryScreenSize) {
    const std::string& locale = GetParam();
    for (const Size size : {Size{540, 960}, Size{540, 1170}, Size{768, 1024}}) {
        apptest::TempFolder folder;
        WholeGameRun run(folder / "data", 1, size.width, size.height, locale);
        run.Frames(30);
        ASSERT_EQ(Language::L10n::Instance().CurrentLocale(), locale);
        ASSERT_TRUE(run.Tap("Accept")) << locale;
        run.Frames(SECONDS);
        Gui::GuiManager* gui = Gui::GuiManager::Instance();
        ASSERT_NE(gui, nullptr);
        int checked = 0;
        for (Gui::GuiElement* element : Elements(*gui)) {
            // Each element on its own, at rest: one that is showing (or still leaving) is
            // closed first, so no entering or leaving animation scales what is measured.
            if (element->Object().ActiveInHierarchy()) gui->ForceCloseGuiElement(element);
            gui->ForceOpenGuiElement(element);
            run.Frames(SECONDS / 2);  // its own tweens settle; its hooks fill in what they fill in
            for (engine::UiText* text : element->GetAllElems<engine::UiText>()) {
                if (!text->Object().ActiveInHierarchy() || text->GetText().empty()) continue;
                ++checked;
                const std::string why = Misfit(*text, size);
                EXPECT_TRUE(why.empty())
                    << locale << " at " << size.width << "x" << size.height << ": "
                    << element->Object().Name() << " / " << text->Object().Name() << " \""
                    << text->GetText() << "\": " << why;
            }
            gui->ForceCloseGuiElement(element);
        }
        EXPECT_GE(checked, 40) << "the elements' texts were found";
        for (const char* caption : {"modeText", "holdIt", "highscore"}) {
            const std::string why = WorldMisfit(run, caption, size);
            EXPECT_TRUE(why.empty()) << locale << " at " << size.width << "x" << size.height << ": "
                                     << caption << " " << why;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDeclaredLocale, TextFit,
                         ::testing::ValuesIn(Language::L10n::DECLARED_LOCALES),
                         testing_support::LocaleTestName);

}  // namespace
