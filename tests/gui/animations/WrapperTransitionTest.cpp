// The UI animation wrapper as a GUI element's appearance animation: the overlapped
// screen change starts the next screen when the leaving animation's length plus the
// (negative) offset has passed, and the leaving screen closes at the full length.
#include <gmock/gmock.h>

#include <algorithm>

#include "../GuiTestScene.h"
#include "gui/animations/UiAnimations.h"
#include "gui/animations/ZumUiAnimationsWrapper.h"

namespace {

using namespace guitest;

class WrapperTransitionTest : public GuiFixture {
  protected:
    /// A real wrapper over a UiAnimations whose "<name>OnTrigger" fades over `length`.
    static Gui::ZumUiAnimationsWrapper& Wrap(Gui::GuiElement& e, const std::string& name,
                                             float length) {
        engine::GameObject& o = e.Object();
        auto* anim = o.GetComponent<Gui::UiAnimations>();
        if (!anim) anim = &o.AddComponent<Gui::UiAnimations>();
        Gui::AnimationPoint fade;
        fade.alphaAnimation = true;
        fade.alpha = name == "Exit" ? 0.0f : 1.0f;
        fade.time = length;
        anim->animations.push_back({name + "OnTrigger", false, {fade}});
        auto& wrapper = o.AddComponent<Gui::ZumUiAnimationsWrapper>();
        wrapper.uiAnimator = anim;
        wrapper.wrapperName = name;
        return wrapper;
    }
    bool Entered(const std::string& name) const {
        return std::find(journal.begin(), journal.end(), name + ".BeforeEnter") != journal.end();
    }
};

TEST_F(WrapperTransitionTest, TheNextScreenStartsAtLengthPlusOffsetWhileTheLeavingOneCloses) {
    RecordingScreen& a = AddScreen("MainMenu");
    RecordingScreen& b = AddScreen("B");
    a.enableAppearanceAnims = true;
    a.onExit = engine::Ref<Gui::AppearanceAnimation>(Wrap(a, "Exit", 0.5f));
    a.onExitOffset = -0.2f;
    a.animationWithTransition = true;
    b.animationWithTransition = true;
    Load();
    manager->Open(&a, {});
    Frames(2);
    ASSERT_EQ(a.State(), Gui::ElemState::Open);
    ASSERT_FLOAT_EQ(a.onExit->AnimTimeLength(), 0.5f);
    journal.clear();

    const double start = Now();
    manager->Open(&b, {});
    double bEnteredAt = -1, aClosedAt = -1;
    for (int frame = 0; frame < 60 && aClosedAt < 0; ++frame) {
        Frames(1);
        if (bEnteredAt < 0 && Entered("B")) bEnteredAt = Now() - start;
        if (aClosedAt < 0 && a.State() == Gui::ElemState::Closed) aClosedAt = Now() - start;
    }
    const double frame = 1.0 / 60.0;
    EXPECT_GE(bEnteredAt, 0.3 - 1e-6);
    EXPECT_LE(bEnteredAt, 0.3 + 1.5 * frame);
    EXPECT_GE(aClosedAt, 0.5 - 1e-6);
    EXPECT_LE(aClosedAt, 0.5 + 1.5 * frame);
    EXPECT_EQ(manager->GetCurrent(), &b);
}

}  // namespace
