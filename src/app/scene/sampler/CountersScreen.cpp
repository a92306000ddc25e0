// The sampler's Counters screen: a coin counter (CounterDisplay) easing to its
// target, a score tally on GuiApi that reports to its element when done, and
// the two progress bars, StatusSlider (eased) and StatusSliderLite (at once),
// each with its value shown and buttons that add, fill and empty.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/ButtonsKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "app/scene/sampler/ScoreTally.h"
#include "gui/widgets/CounterDisplay.h"
#include "gui/widgets/StatusSlider.h"
#include "gui/widgets/StatusSliderLite.h"

namespace app::sampler {

using namespace app::ui;

namespace {

constexpr int START_COINS = 1250;
constexpr int SPEND = 300;
// The button's label, "TALLY 120", spells this number out by hand, so the two have to be changed
// together.
constexpr std::int32_t TALLY_SCORE = 120;
// A quarter of the bar, matching the "+25%" label; four presses take an empty bar to full.
constexpr float BAR_STEP = 0.25f;

// Rounds to the nearest whole percent and does not clamp: 0.25 gives "25%" and 0.666 gives "67%".
// Rounding rather than truncating keeps a fill that lands a hair under its target, such as 0.4999,
// from reading "49%".
std::string Percent(float fraction) {
    return std::to_string(static_cast<int>(std::lround(fraction * 100))) + "%";
}

/// One progress bar's demo: the fill fraction asked for, given to the bar (StatusSlider
/// eases to it, StatusSliderLite shows it at once), and the value label, which follows
/// the drawn fill of the eased bar frame by frame.
class BarDemo : public engine::Component {
    VANTLE_COMPONENT(BarDemo)
  public:
    // AddBar sets either this or lite, never both; the one left empty is skipped by the null
    // checks in Set and makes Drawn fall back to value.
    engine::Ref<Gui::StatusSlider> slider;
    engine::Ref<Gui::StatusSliderLite> lite;
    engine::Ref<engine::UiText> valueText;
    engine::Ref<DemoStatusLine> status;
    std::string barName;
    /// The fill the bar shows when the screen first opens.
    float startValue = 0;
    // The fraction last asked for, not the one drawn. Set keeps it within 0 to 1, and Add steps
    // from it, so two quick presses of +25% from 0.5 reach 1 even while the eased bar is still on
    // its way.
    float value = 0;

    // The single way the fill changes: it clamps, hands the result to whichever bar exists,
    // refreshes the label and then reports. The report gives the clamped target, so a step from
    // 0.9 says "100%", while the label of an eased bar may still show less.
    void Set(float fraction, bool report = true) {
        value = std::clamp(fraction, 0.0f, 1.0f);
        if (Gui::StatusSlider* s = slider.Get()) s->SliderResize(value);
        if (Gui::StatusSliderLite* l = lite.Get()) l->SetSliderSize(value);
        ShowValue();
        if (report) Report(status, barName + ": " + Percent(value));
    }
    void Add(float step) { Set(value + step); }

    void OnBeforeFirstFrame() override {
        // The eased bar measures its width and empties first, then eases in to the start.
        if (Gui::StatusSlider* s = slider.Get()) s->SliderReset();
        // Unreported, so that the status line keeps its idle text instead of opening with a bar's
        // start value.
        Set(startValue, false);
    }
    // The eased bar moves between calls to Set, so the label has to be read again each frame; for
    // the other bar this repeats the same text.
    void OnFrame() override { ShowValue(); }
    // Covers the four references this component holds; a new Ref member has to be added here too.
    void RemapReferences(engine::ReferenceRemapper& map) override {
        map.Remap(slider);
        map.Remap(lite);
        map.Remap(valueText);
        map.Remap(status);
    }

  private:
    /// The drawn fill: the eased bar's right edge sits (1 - fill) x width left of full.
    float Drawn() const {
        const Gui::StatusSlider* s = slider.Get();
        // Without an eased bar, or before it has a measured width and a rectangle, the requested
        // value stands in. The width check also keeps the division below from dividing by zero.
        if (!s || s->maxWidth <= 0 || !s->rectTransform) return value;
        // OffsetMax().x is zero at full and negative below it: with a width of 900 and an offset
        // of -225 the result is 1 - 0.25 = 0.75.
        return 1 + s->rectTransform->OffsetMax().x / s->maxWidth;
    }
    void ShowValue() {
        if (engine::UiText* t = valueText.Get()) t->SetText(Percent(Drawn()));
    }
};

// --- the coin counter -------------------------------------------------------------------------

void BuildCoinCard(engine::GameObject& o, const engine::Ref<DemoStatusLine>& status) {
    AddSectionTitle(o, "CoinsTitle", -140, "COIN COUNTER");
    engine::GameObject& card = AddCard(o, "CoinCard", -170, 450);

    engine::GameObject& display = Placed(card, "Coins", {0.5f, 1}, {0, -105}, {560, 150});
    AddImage(display, "panel_inset").SetRaycastTarget(false);
    engine::GameObject& coin = Placed(display, "Coin", {0, 0.5f}, {90, 0}, {104, 104});
    AddImage(coin, "coin").SetRaycastTarget(false);
    engine::GameObject& amount =
        Placed(display, "UiText.CoinCount", {0, 0.5f}, {170, 0}, {360, 120}, {0, 0.5f});
    // The label starts with the same number as the counter's target below, so the two agree from
    // the start. Wrapping is off to keep a growing number on one line.
    AddLabel(amount, std::to_string(START_COINS),
             {84, palette::INK, true, engine::UiText::Align::Left})
        .SetWrap(false);
    auto& counter = display.AddComponent<Gui::CounterDisplay>();
    // The counter works on two objects: the number it counts is on the label's object, and the
    // coin beside it is what pulses.
    counter.valueObject = engine::Ref<engine::GameObject>(amount);
    counter.scaledObjects.emplace_back(coin);
    counter.targetValue = static_cast<float>(START_COINS);
    // The button actions outlive this function, so they hold references by value and look the
    // counter up on each press, doing without it if it is gone.
    engine::Ref<Gui::CounterDisplay> ref(counter);

    engine::GameObject& targetObject =
        Placed(card, "UiText.CoinTarget", {0.5f, 1}, {0, -218}, {560, 56});
    engine::Ref<engine::UiText> target(AddLabel(
        targetObject, "Target " + std::to_string(START_COINS), {36, palette::INK_SOFT, true}));
    AddCaption(card, "CoinsCaption", 40, -400, 900,
               "Eases to its target in 0.6 s while the coin pulses", 60);

    // Each button moves the target; the counter counts from what it shows now.
    auto moveTo = [ref, target, status](int newTarget, const std::string& what) {
        Gui::CounterDisplay* c = ref.Get();
        if (!c) return;
        c->SetTargetValue(newTarget);
        // The target line changes at once, ahead of the large number, which still has to count
        // there.
        if (engine::UiText* t = target.Get()) t->SetText("Target " + std::to_string(newTarget));
        Report(status, what + ": counting to " + std::to_string(newTarget));
    };
    auto current = [ref] {
        // Reads the target, not the number on show, so presses made during the easing add up: two
        // presses of +250 from 1250 lead to 1750 however far the count has come. Without a counter
        // it gives 0.
        const Gui::CounterDisplay* c = ref.Get();
        return c ? static_cast<int>(c->TargetValue()) : 0;
    };
    struct Action {
        const char* name;
        const char* label;
        PillStyle style;
        float width;
        std::function<void()> run;
    };
    // The [=] captures copy moveTo and current together with the references inside them, since
    // both are locals that are gone by the time a button is pressed.
    const Action actions[] = {
        {"Add250", "+250", PillStyle::Orange, 180, [=] { moveTo(current() + 250, "+250"); }},
        {"Add1000", "+1 000", PillStyle::Orange, 210, [=] { moveTo(current() + 1000, "+1 000"); }},
        {"Spend300", "SPEND 300", PillStyle::Green, 270,
         [=] {
             // The check is against the amount being counted to, so coins already spent cannot be
             // spent again while the display catches up. Exactly 300 is enough and leaves 0; 200
             // reports "200 of 300".
             const int now = current();
             if (now < SPEND)
                 Report(status, "Not enough coins: " + std::to_string(now) + " of " +
                                    std::to_string(SPEND));
             else
                 moveTo(now - SPEND, "Spent " + std::to_string(SPEND));
         }},
        {"ResetCoins", "RESET", PillStyle::White, 170,
         [ref, target, status] {
             if (Gui::CounterDisplay* c = ref.Get()) c->SetTargetValueWithoutAnimation(0);
             // This action bypasses moveTo, which would ease, so it has to update the target line
             // itself.
             if (engine::UiText* t = target.Get()) t->SetText("Target 0");
             Report(status, "Reset: 0 at once, without easing");
         }},
    };
    // Side by side, 20 apart, centred on the card.
    float total = -20;
    // Each button adds its width and a gap, and the -20 at the start cancels the gap after the
    // last: 180 + 210 + 270 + 170 plus three gaps of 20 is 890.
    for (const Action& a : actions) total += a.width + 20;
    // With a total of 890 on a 980 card this is 45, the margin left on both sides.
    float left = (CARD_WIDTH - total) / 2;
    for (const Action& a : actions) {
        // The position is the button's centre, hence half the width on top of left: the first sits
        // at 45 + 90 = 135, the second at 245 + 105 = 350.
        AddZumPillButton(card, {.name = std::string("ZumButton.") + a.name,
                                .style = a.style,
                                .label = a.label,
                                .anchor = {0, 1},
                                .position = {left + a.width / 2, -310},
                                .size = {a.width, 110},
                                .onClick = a.run});
        left += a.width + 20;
    }
}

// --- the score tally --------------------------------------------------------------------------

void BuildTallyCard(engine::GameObject& o, const engine::Ref<DemoStatusLine>& status) {
    AddSectionTitle(o, "TallyTitle", -660, "SCORE TALLY");
    engine::GameObject& card = AddCard(o, "TallyCard", -690, 270);
    auto& board = card.AddComponent<TallyBoard>();
    board.onProcessed = [status](std::int32_t value) {
        Report(status, "Tally done: " + std::to_string(value) + " reported to its element");
    };
    // The label runs from x 40 to 510, just short of the tally button, whose left edge is at 640 -
    // 115 = 525.
    engine::GameObject& score =
        Placed(card, "UiText.Score", {0, 1}, {40, -85}, {470, 110}, {0, 0.5f});
    auto& tally = card.AddComponent<ScoreTally>();
    tally.label = engine::Ref<engine::UiText>(
        AddLabel(score, "SCORE 0", {72, palette::INK, true, engine::UiText::Align::Left}));
    // A plain pointer, unlike the references used elsewhere: the board and the tally are
    // components of the same card. The board's callback is what puts the finished score on the
    // status line.
    tally.SetContext(&board);
    engine::Ref<ScoreTally> ref(tally);
    AddZumPillButton(card, {.name = "ZumButton.Tally",
                            .style = PillStyle::Green,
                            .label = "TALLY 120",
                            .anchor = {0, 1},
                            .position = {640, -85},
                            .size = {230, 110},
                            .onClick = [ref, status] {
                                ScoreTally* t = ref.Get();
                                // Tally's result picks the message: a press it turns down is
                                // reported as a count still under way.
                                if (t && t->Tally(TALLY_SCORE))
                                    Report(status, "Counting the score up");
                                else
                                    Report(status, "Still counting");
                            }});
    AddZumPillButton(card, {.name = "ZumButton.Replay",
                            .style = PillStyle::White,
                            .label = "REPLAY",
                            .anchor = {0, 1},
                            .position = {862, -85},
                            .size = {190, 110},
                            .onClick = [ref, status] {
                                ScoreTally* t = ref.Get();
                                if (!t) return;
                                // Tested before Replay, because a false from Replay is reported as
                                // having nothing to replay, which would be the wrong message
                                // during a count.
                                if (t->IsCoroutineRunning(ScoreTally::UPDATE_PROGRESS_COROUTINE))
                                    Report(status, "Still counting");
                                else if (t->Replay())
                                    Report(status, "Replaying the tally from 0");
                                else
                                    Report(status, "Nothing to replay: tally first");
                            }});
    AddCaption(card, "TallyCaption", 40, -205, 900,
               "GuiApi counts up step by step, then tells its element", 60);
}

// --- the progress bars ------------------------------------------------------------------------

/// A bar, its title and value, and its three buttons, `top` below the card's top.
void AddBar(engine::GameObject& card, const std::string& name, const std::string& title,
            const std::string& caption, float top, bool eased, float startValue,
            const engine::Ref<DemoStatusLine>& status) {
    // The title spans x 40 to 740 and the right-aligned value 740 to 940, so they share the row
    // without overlapping; a longer title has no spare room.
    AddLabel(Placed(card, "UiText." + name + "Title", {0, 1}, {40, top - 50}, {700, 56}, {0, 0.5f}),
             title, {38, palette::INK, true, engine::UiText::Align::Left});
    engine::GameObject& valueObject =
        Placed(card, "UiText." + name + "Value", {1, 1}, {-40, top - 50}, {200, 60}, {1, 0.5f});
    engine::UiText& valueText =
        AddLabel(valueObject, "0%", {46, palette::INK, true, engine::UiText::Align::Right});

    engine::GameObject& back = Placed(card, name + "Bar", {0.5f, 1}, {0, top - 110}, {900, 44});
    AddImage(back, "progress_back").SetRaycastTarget(false);
    // The fill starts out stretched over its track, and the bar component goes on this object; for
    // the eased bar, BarDemo reads the fill back from how far its right edge is pulled in.
    engine::GameObject& fill = Stretched(back, "Fill");
    AddImage(fill, "progress_fill").SetRaycastTarget(false);

    // The demo sits on the value label; it resets the eased bar itself before its first frame,
    // so it does not matter which of the two starts first.
    auto& demo = valueObject.AddComponent<BarDemo>();
    demo.valueText = engine::Ref<engine::UiText>(valueText);
    demo.status = status;
    // The name used in status reports, such as "StatusSlider: 75%"; the object names are built
    // from the separate name parameter.
    demo.barName = eased ? "StatusSlider" : "StatusSliderLite";
    demo.startValue = startValue;
    if (eased) {
        auto& slider = fill.AddComponent<Gui::StatusSlider>();
        slider.resetToZero = true;
        slider.sliderUpdateTime = 1;
        demo.slider = engine::Ref<Gui::StatusSlider>(slider);
    } else {
        demo.lite = engine::Ref<Gui::StatusSliderLite>(fill.AddComponent<Gui::StatusSliderLite>());
    }
    engine::Ref<BarDemo> ref(demo);
    struct Action {
        const char* suffix;
        const char* label;
        PillStyle style;
        float to;  // below 0: add a step
    };
    // 0 and 1 are real targets, EMPTY and FILL, so the step button is marked with a value outside
    // that range.
    constexpr Action actions[] = {{"Add", "+25%", PillStyle::Orange, -1},
                                  {"Fill", "FILL", PillStyle::Green, 1},
                                  {"Empty", "EMPTY", PillStyle::White, 0}};
    AddCaption(card, name + "Caption", 40, top - 195, 310, caption, 100);
    float x = 460;  // the buttons keep to the right, beside the caption
    // Centres at 460, 660 and 860 with a width of 180 leave gaps of 20, and the first left edge,
    // 370, clears the caption, which ends at 350.
    for (const Action& a : actions) {
        // Copied out so that the click action holds its own number and not a reference into the
        // local array.
        const float to = a.to;
        AddZumPillButton(card, {.name = "ZumButton." + name + a.suffix,
                                .style = a.style,
                                .label = a.label,
                                .anchor = {0, 1},
                                .position = {x, top - 195},
                                .size = {180, 96},
                                .onClick = [ref, to] {
                                    if (BarDemo* d = ref.Get()) {
                                        if (to < 0)
                                            d->Add(BAR_STEP);
                                        else
                                            d->Set(to);
                                    }
                                }});
        x += 200;
    }
}

void BuildBarsCard(engine::GameObject& o, const engine::Ref<DemoStatusLine>& status) {
    AddSectionTitle(o, "BarsTitle", -1000, "PROGRESS BARS");
    // The card ends at -1030 - 525 = -1555, within the body's height of 1580. Each bar takes about
    // 245 units below its top, so the tops at -10 and -260 keep the two apart.
    engine::GameObject& card = AddCard(o, "BarsCard", -1030, 525);
    AddBar(card, "Slider", "StatusSlider: eases over 1 s", "Game time: waits while paused", -10,
           true, 0.5f, status);
    AddBar(card, "Lite", "StatusSliderLite: at once", "No easing: the fill jumps", -260, false,
           0.25f, status);
}

}  // namespace

void BuildCountersScreen(GuiRoot& gui) {
    engine::GameObject& body = AddBody(AddWidgetScreen(
        gui, {.name = "Counters", .title = "COUNTERS", .hint = "Counters ease to their targets"}));
    // Created before the cards, because their buttons and callbacks copy this reference as they
    // are built.
    engine::Ref<DemoStatusLine> status(AddStatusLine(body, -50, "Try the buttons below"));
    BuildCoinCard(body, status);
    BuildTallyCard(body, status);
    BuildBarsCard(body, status);
}

}  // namespace app::sampler
