// The screen's place in the window (shapes filled or boxed, safe area) and SDL
// input events to engine input events: y flip, letterbox and high-DPI
// removal, finger numbers, dropped presses in the bars, keys.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "backend/sdl/EventTranslator.h"
#include "backend/sdl/Letterbox.h"

namespace {

using backend::sdl::EventTranslator;
using backend::sdl::FitAspect;
using engine::InputEvent;
using engine::PixelRect;
using Type = engine::InputEvent::Type;

// The name also becomes the suffix of the test's name, so it has to be unique in its list and made
// of letters, digits and underscores. Sizes and the expected rectangle are in output pixels; an
// aspect of 0 by 0 asks for no fixed shape.
struct LetterboxCase {
    const char* name;
    int outW, outH, aspectW, aspectH;
    PixelRect expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in a failure
// instead of the struct's raw bytes.
void PrintTo(const LetterboxCase& c, std::ostream* os) {
    *os << c.name;
}

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

// The tighter side decides the size and the rest is split into two bars. For 1920x1080 at 9:16 the
// height is tight: 1080 * 9 / 16 = 607.5, rounded to 608, and (1920 - 608) / 2 = 656 is the left
// bar.
TEST_P(Letterbox, ScreenIsTheLargestCentredRectangleOfTheAspect) {
    const LetterboxCase& c = GetParam();
    EXPECT_EQ(FitAspect(c.outW, c.outH, c.aspectW, c.aspectH), c.expected);
}

// In 540x1200 the width is the tight side: 540 * 16 / 9 = 960, which leaves 120 above and below.
// The 0x0 output of a minimised window must give an empty rectangle, not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, Letterbox,
    ::testing::Values(
        LetterboxCase{"Exact", 540, 960, 9, 16, {0, 0, 540, 960}},
        LetterboxCase{"WideWindowBarsLeftAndRight", 1920, 1080, 9, 16, {656, 0, 608, 1080}},
        LetterboxCase{"TallWindowBarsTopAndBottom", 540, 1200, 9, 16, {0, 120, 540, 960}},
        LetterboxCase{"HighDpiOutput", 1080, 1920, 9, 16, {0, 0, 1080, 1920}},
        LetterboxCase{"NoAspectFillsTheWindow", 800, 600, 0, 0, {0, 0, 800, 600}},
        LetterboxCase{"Minimised", 0, 0, 9, 16, {0, 0, 0, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

// There is no aspect here: the cases run with the default range.
struct RangeCase {
    const char* name;
    int outW, outH;
    PixelRect expected;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class AspectRangeFit : public ::testing::TestWithParam<RangeCase> {};

// Portrait shapes from 3:4 to 9:21 are filled; beyond them the nearest shape of the range.
TEST_P(AspectRangeFit, PortraitShapesInTheRangeAreFilledOthersBoxed) {
    const RangeCase& c = GetParam();
    // The empty braces take the default range, so changing that default changes the results
    // expected below.
    EXPECT_EQ(backend::sdl::FitAspectRange(c.outW, c.outH, {}), c.expected);
}

// Outside the range the nearer limit sets the shape. 900x2400 is held to 9:21, so 900 * 21 / 9 =
// 2100 high with bars of 150. 2532x1170 is held to 3:4, so 1170 * 3 / 4 = 877.5, rounded to 878,
// with (2532 - 878) / 2 = 827 on the left. Rounding also keeps the 1x1 output from shrinking to
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AspectRangeFit,
    ::testing::Values(RangeCase{"NineBySixteen", 540, 960, {0, 0, 540, 960}},
                      RangeCase{"TabletThreeByFour", 1536, 2048, {0, 0, 1536, 2048}},
                      RangeCase{"TallPhone", 1170, 2532, {0, 0, 1170, 2532}},
                      RangeCase{"NineByTwentyOne", 900, 2100, {0, 0, 900, 2100}},
                      RangeCase{
                          "TallerThanTheRangeBarsAboveAndBelow", 900, 2400, {0, 150, 900, 2100}},
                      RangeCase{"SquareBarsLeftAndRight", 1000, 1000, {125, 0, 750, 1000}},
                      RangeCase{"LandscapeBoxedAtThreeByFour", 2532, 1170, {827, 0, 878, 1170}},
                      RangeCase{"OnePixel", 1, 1, {0, 0, 1, 1}},
                      RangeCase{"Hidden", 0, 0, {0, 0, 0, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

// The area is the screen's rectangle within the output. The insets start with the top edge and
// have the bottom third, as the notch case shows.
struct SafeCase {
    const char* name;
    PixelRect area;
    backend::sdl::EdgeInsets insets;
    PixelRect expected;  // screen pixels, origin bottom left
};

void PrintTo(const SafeCase& c, std::ostream* os) {
    *os << c.name;
}

class SafeArea : public ::testing::TestWithParam<SafeCase> {};

// A 1170x2532 output; insets are in output pixels from its edges.
TEST_P(SafeArea, CoveredEdgesAreLeftOutOfTheScreen) {
    const SafeCase& c = GetParam();
    EXPECT_EQ(backend::sdl::SafeAreaOnScreen(c.area, 1170, 2532, c.insets), c.expected);
}

// With 141 covered at the top and 102 at the bottom, 2532 - 141 - 102 = 2289 rows remain, starting
// at y = 102 because y counts up from the bottom. Bars of 150 already swallow both insets, so that
// case loses nothing. Insets of 2000 + 2000 exceed the height and would leave a negative size, so
// the full screen is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeArea,
    ::testing::Values(
        SafeCase{"NoInsets", {0, 0, 1170, 2532}, {}, {0, 0, 1170, 2532}},
        SafeCase{
            "NotchAndHomeIndicator", {0, 0, 1170, 2532}, {141, 0, 102, 0}, {0, 102, 1170, 2289}},
        SafeCase{"InsetsInsideTheBarsDoNothing",
                 {0, 150, 1170, 2232},
                 {141, 0, 102, 0},
                 {0, 0, 1170, 2232}},
        SafeCase{"SideInsets", {0, 0, 1170, 2532}, {0, 132, 0, 132}, {132, 0, 906, 2532}},
        SafeCase{"InsetsCoveringEverythingAreIgnored",
                 {0, 0, 1170, 2532},
                 {2000, 0, 2000, 0},
                 {0, 0, 1170, 2532}},
        SafeCase{
            "NegativeInsetsCountAsNone", {0, 0, 1170, 2532}, {-5, -5, -5, -5}, {0, 0, 1170, 2532}}),
    [](const auto& param) { return std::string(param.param.name); });

// Positions are window points from the top left, not output pixels. The default source id of 0
// stands for a real mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, so these need no high-DPI factor,
// unlike the mouse helpers.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A 960x540-point window drawn at twice the pixels, with the 9:16 screen in the middle.
class Translator : public ::testing::Test {
  protected:
    // The area has to be computed before it is handed over with the layout. Window points are
    // doubled to get output pixels.
    void SetUp() override {
        area = FitAspect(1920, 1080, 9, 16);  // {656, 0, 608, 1080}
        t.SetLayout(960, 540, 1920, 1080, area);
    }
    // Each call starts with an empty list, so the result holds just what this event produced.
    // Presses are remembered in the translator between calls, which lets a test feed a whole
    // gesture.
    std::vector<InputEvent> Feed(const SDL_Event& e) {
        std::vector<InputEvent> out;
        t.Translate(e, out);
        return out;
    }
    EventTranslator t;
    PixelRect area;
};

TEST_F(Translator, MouseIsFlippedScaledAndLetterboxRemoved) {
    // Window point (400, 100) is output pixel (800, 200): 144 px into the screen, 200 from its top.
    auto down = Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 400, 100));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].type, Type::MouseDown);
    // Y is measured from the bottom of the screen: 1080 - 200 = 880.
    EXPECT_EQ(down[0].position, (engine::Vec2{144, 880}));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 600;
    motion.motion.y = 540;
    auto move = Feed(motion);
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(move[0].type, Type::MouseMove);
    // Point (600, 540) is pixel (1200, 1080): 1200 - 656 = 544 across, and the window's lower edge
    // becomes y = 0.
    EXPECT_EQ(move[0].position, (engine::Vec2{544, 0}));
    auto up = Feed(MouseButton(SDL_MOUSEBUTTONUP, 600, 540));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].type, Type::MouseUp);
}

TEST_F(Translator, PressInTheBarsIsDroppedWithItsRelease) {
    EXPECT_TRUE(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100)).empty()) << "left bar";
    // This release lies over the screen, so its position is no reason to drop it; the missing
    // press is.
    EXPECT_TRUE(Feed(MouseButton(SDL_MOUSEBUTTONUP, 400, 100)).empty()) << "its release goes too";
    // 0.99 * 1920 is about 1901, past the screen's right edge at 656 + 608 = 1264.
    EXPECT_TRUE(Feed(Finger(SDL_FINGERDOWN, 7, 0.99f, 0.5f)).empty()) << "right bar";
    EXPECT_TRUE(Feed(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)).empty());
    EXPECT_TRUE(Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)).empty());
    // A press that starts on the screen keeps reporting when it leaves it.
    ASSERT_EQ(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 400, 100)).size(), 1u);
    auto up = Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    ASSERT_EQ(up.size(), 1u);
    // Point 10 is pixel 20, and 20 - 656 = -636: the position is reported as it is, not clamped to
    // the screen.
    EXPECT_LT(up[0].position.x, 0);
}

TEST_F(Translator, OnlyThePrimaryButtonAndRealMouseEventsCount) {
    // The point is the one accepted in the tests above, so only the button or the source id can
    // cause the drop.
    EXPECT_TRUE(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 400, 100, SDL_BUTTON_RIGHT)).empty());
    EXPECT_TRUE(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 400, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID))
                    .empty())
        << "mouse events made up from touches are not reported twice";
}

TEST_F(Translator, FingersGetTheLowestFreeNumber) {
    auto a = Feed(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f));
    auto b = Feed(Finger(SDL_FINGERDOWN, 1002, 0.45f, 0.25f));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].finger, 0);
    EXPECT_EQ(b[0].finger, 1);
    EXPECT_EQ(a[0].type, Type::TouchDown);
    // 0.5 * 1920 - 656 = 304, and 1080 - 540 = 540. The second finger is at 864 - 656 = 208 and
    // 1080 - 270 = 810.
    EXPECT_EQ(a[0].position, (engine::Vec2{304, 540}));
    EXPECT_EQ(b[0].position, (engine::Vec2{208, 810}));
    auto up = Feed(Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].type, Type::TouchUp);
    EXPECT_EQ(up[0].finger, 0);
    // Number 1 is still held by finger 1002, so the new finger must fill the gap at 0 without
    // renumbering the other.
    auto c = Feed(Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].finger, 0) << "the freed number is taken again";
    auto move = Feed(Finger(SDL_FINGERMOTION, 1002, 0.5f, 0.5f));
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(move[0].type, Type::TouchMove);
    EXPECT_EQ(move[0].finger, 1);

    std::vector<InputEvent> released;
    // Fingers 1002 and 1003 are still down here, hence two cancels.
    t.ReleaseAll(released);
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0].type, Type::TouchCancel);
    EXPECT_TRUE(Feed(Finger(SDL_FINGERUP, 1002, 0.5f, 0.5f)).empty()) << "already released";
}

// A cancelled touch (the browser took the gesture over) is a cancel at its last seen
// position, never a lift; the finger's later events are not its own any more.
TEST_F(Translator, CancelledTouchIsACancelNotALift) {
    constexpr Uint32 CANCEL = SDL_USEREVENT + 7;
    t.SetTouchCancelType(CANCEL);
    Feed(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERMOTION, 1001, 0.45f, 0.25f));
    SDL_Event cancel{};
    cancel.type = CANCEL;
    // The cancel event has the finger's SDL id in its code field and no position.
    cancel.user.code = 1001;
    auto out = Feed(cancel);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, Type::TouchCancel);
    EXPECT_EQ(out[0].finger, 0);
    // This is the place of the last motion, not of the first touch at (304, 540), so motions must
    // update the stored position.
    EXPECT_EQ(out[0].position, (engine::Vec2{208, 810}));
    EXPECT_TRUE(Feed(Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f)).empty());
    cancel.user.code = 4242;
    EXPECT_TRUE(Feed(cancel).empty()) << "a finger never seen down";
}

TEST_F(Translator, KeysUseSdlNamesWithoutRepeats) {
    auto esc = Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    ASSERT_EQ(esc.size(), 1u);
    EXPECT_EQ(esc[0].type, Type::KeyDown);
    EXPECT_EQ(esc[0].key, "Escape");
    // The last argument marks a key held down; its repeats give no events.
    EXPECT_TRUE(Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE, true)).empty());
    EXPECT_EQ(Feed(Key(SDL_KEYUP, SDLK_RETURN))[0].key, "Return");
    EXPECT_EQ(Feed(Key(SDL_KEYDOWN, SDLK_BACKQUOTE))[0].key, "`");
    EXPECT_EQ(Feed(Key(SDL_KEYDOWN, SDLK_a))[0].key, "A");
    EXPECT_EQ(Feed(Key(SDL_KEYDOWN, SDLK_AC_BACK))[0].key, "Escape")
        << "the device back key is the back key";
}

TEST_F(Translator, TypedTextBecomesTextInput) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The literal is in two pieces because "a" is a hex digit and would otherwise be read as part
    // of the escape before it.
    SDL_strlcpy(e.text.text,
                "\xc3\xa9"
                "a",
                sizeof(e.text.text));
    // The text arrives as one event, not one per byte or character.
    auto typed = Feed(e);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].type, Type::TextInput);
    EXPECT_EQ(typed[0].key,
              "\xc3\xa9"
              "a");
}

}  // namespace
