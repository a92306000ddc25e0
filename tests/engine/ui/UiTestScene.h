// Shared set-up of the UI canvas tests: an engine with the input and UI
// modules, a small screen, the asset folder (and its fonts), rectangles placed in
// pixels, a pointer-event recorder, touch helpers that step frames, and
// software-rendered pictures compared with golden files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace uitest {

/// Writes "<Event> <object name>" for every pointer event its object receives.
class EventRecorder : public engine::Component, public engine::PointerHandler {
    VANTLE_COMPONENT(EventRecorder)
  public:
    explicit EventRecorder(std::vector<std::string>* log = nullptr) : log_(log) {}
    void OnPointerEnter(const engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("Click"); }
    void OnPointerDrag(const engine::PointerEventData&) override { Note("Drag"); }
    void OnDeselect(const engine::PointerEventData&) override { Note("Deselect"); }

  private:
    void Note(const char* what) {
        if (log_) log_->push_back(std::string(what) + " " + Object().Name());
    }
    std::vector<std::string>* log_;
};

class UiTest : public ::testing::Test {
  protected:
    UiTest() : input(eng), ui(eng) {
        eng.Service<engine::Screen>().Resize(400, 300);
        const auto assets = std::filesystem::path(VANTLE_SOURCE_DIR) / "assets";
        eng.Service<engine::Resources>().SetRoot(assets);
        engine::text::FontLibrary::Of(eng).AddSearchFolder(assets / "fonts");
    }

    /// A rectangle with its lower-left corner at (x, y) of its parent, w x h large.
    engine::GameObject& Rect(const std::string& name, engine::PixelRect r,
                             engine::GameObject* parent = nullptr) {
        engine::GameObject& o = eng.GetScene().CreateObject(name, parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({r.x, r.y});
        rt.SetSizeDelta({r.width, r.height});
        return o;
    }
    /// A rectangle that fills its parent (or the screen).
    engine::GameObject& Stretched(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = eng.GetScene().CreateObject(name, parent);
        o.AddComponent<engine::RectTransform>().Stretch();
        return o;
    }

    void Load() { eng.GetScene().Load(); }
    void Frame() { eng.RunFrame(1.0 / 60); }

    // Touch 0; each helper runs the frame that sees it.
    void Down(float x, float y) {
        input.Push({engine::InputEvent::Type::TouchDown, {x, y}, 0, {}});
        Frame();
    }
    void Move(float x, float y) {
        input.Push({engine::InputEvent::Type::TouchMove, {x, y}, 0, {}});
        Frame();
    }
    void Up() {
        input.Push({engine::InputEvent::Type::TouchUp, {}, 0, {}});
        Frame();
    }
    void Tap(float x, float y) {
        Down(x, y);
        Up();
    }

    std::string HitName(float x, float y) const {
        const engine::GameObject* o = ui.HitTest({x, y});
        return o ? o->Name() : "(none)";
    }

    engine::Image Capture() {
        std::optional<engine::Image> shot = engine::Graphics::Of(eng).CaptureScreen();
        EXPECT_TRUE(shot.has_value());
        return shot ? std::move(*shot) : engine::Image(1, 1, engine::PixelFormat::RGB24);
    }

    engine::Engine eng;
    engine::InputSystem input;
    engine::UiEventSystem ui;
};

/// Compares with tests/engine/ui/golden/<name>; a channel may differ by `tolerance`, and
/// up to `allowed` pixels may differ more (font rasterisers round differently here and
/// there). VANTLE_UPDATE_GOLDEN=1 writes the golden file instead.
inline void ExpectMatchesGolden(const engine::Image& actual, const std::string& name,
                                int tolerance = 2, int allowed = 0) {
    const auto golden = std::filesystem::path(VANTLE_SOURCE_DIR) / "tests/engine/ui/golden" / name;
    if (std::getenv("VANTLE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(engine::SavePng(actual, golden.string()));
        return;
    }
    // The actual picture beside the build, for a developer to look at when it differs.
    const auto writeActual = [&] {
        const auto dir = std::filesystem::current_path() / "golden-actual";
        std::filesystem::create_directories(dir);
        engine::SavePng(actual, (dir / name).string());
        return dir / name;
    };
    std::optional<engine::Image> expected = engine::LoadImageFile(golden.string());
    ASSERT_TRUE(expected) << "no golden picture " << golden << "; actual in " << writeActual();
    ASSERT_EQ(expected->Width(), actual.Width());
    ASSERT_EQ(expected->Height(), actual.Height());
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x) {
            const auto a = actual.GetPixel(x, y), e = expected->GetPixel(x, y);
            if (std::abs(a.r - e.r) > tolerance || std::abs(a.g - e.g) > tolerance ||
                std::abs(a.b - e.b) > tolerance)
                ++differing;
        }
    if (differing > allowed)
        ADD_FAILURE() << differing << " pixels differ from " << golden << "; actual in "
                      << writeActual();
}

}  // namespace uitest
