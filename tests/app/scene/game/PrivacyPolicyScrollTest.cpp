// The privacy policy on a phone, a tall phone and a tablet: the text keeps a
// readable size (it is not shrunk to fit), so it is taller than its view and a
// drag scrolls it, never past its ends; the Accept button stays in reach
// below the view whatever the text does.
#include "gameplay/GameSceneFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace {

using namespace gameplay_test;

class PrivacyPolicyScroll : public GameSceneOnScreen {
  protected:
    engine::GameObject& Named(const char* name) {
        engine::GameObject* o = engine.GetScene().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    engine::RectTransform& RectOf(engine::GameObject& o) {
        return *o.GetComponent<engine::RectTransform>();
    }
    engine::GameObject* HitAt(engine::Vec2 at) {
        return engine::UiEventSystem::EventReceiver(
            engine.Service<app::AppModules>().ui->HitTest(at));
    }
    /// A finger pressing at `from` and sliding `dy` pixels up over ten frames, then lifting.
    void Drag(engine::Vec2 from, float dy) {
        Push(engine::InputEvent::Type::TouchDown, from);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            Push(engine::InputEvent::Type::TouchMove,
                 {from.x, from.y + dy * static_cast<float>(i) / 10});
            Frames(1);
        }
        Push(engine::InputEvent::Type::TouchUp);
        Frames(60);  // and the glide after it
    }
};

TEST_P(PrivacyPolicyScroll, TheTextIsReadableScrollsWithinItsEndsAndAcceptStaysInReach) {
    Start(false);
    Frames(60);
    ASSERT_EQ(Popup(), "PrivacyPolicy");
    engine::GameObject& view = Named("ScrollRect.PrivacyPolicy");
    engine::GameObject& content = Named("UiText.PrivacyPolicyContent");
    auto& text = *content.GetComponent<engine::UiText>();
    ASSERT_NE(text.GetText().find("VANTLE PRIVACY POLICY"), std::string::npos);

    // Readable: at least 16 screen pixels a line.
    const float pixelsPerUnit = RectOf(content).ComputeLayout().scale.y;
    EXPECT_GE(static_cast<float>(text.FontSizeUsed()) * pixelsPerUnit, 16.0f);
    const engine::PixelRect viewRect = RectOf(view).WorldRect();
    ASSERT_GT(RectOf(content).WorldRect().height, viewRect.height) << "long enough to scroll";

    const engine::Vec2 middle{viewRect.x + viewRect.width / 2, viewRect.y + viewRect.height / 2};
    EXPECT_EQ(HitAt(middle), &view) << "a press on the text drags the view";
    auto contentTop = [&] {
        const engine::PixelRect r = RectOf(content).WorldRect();
        return r.y + r.height;
    };
    const float top = contentTop();
    EXPECT_NEAR(top, viewRect.y + viewRect.height, 1) << "it opens at the top";
    Drag(middle, 200);
    EXPECT_GT(contentTop(), top + 150) << "dragged up";
    for (int i = 0; i < 8; ++i) Drag(middle, 400);  // far past the end
    EXPECT_NEAR(RectOf(content).WorldRect().y, viewRect.y, 1) << "stops at the text's end";
    Drag(middle, -4000);
    EXPECT_NEAR(contentTop(), top, 1) << "and back no further than its start";

    // Accept: on the screen, below the view, and what a press at its centre reaches.
    engine::GameObject& accept = Named("ZumButton.Accept");
    const engine::PixelRect a = RectOf(accept).WorldRect();
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.y + a.height, viewRect.y);
    EXPECT_EQ(HitAt({a.x + a.width / 2, a.y + a.height / 2}), &accept);
}

INSTANTIATE_TEST_SUITE_P(Screens, PrivacyPolicyScroll, PHONE_AND_TABLET_SIZES, ScreenSizeName);

}  // namespace
