/*
 * Creates the shared parts of the demo screens and runs the status line's short pop. A screen
 * calls AddBody first and hangs the status line, titles and cards on the object it returns;
 * captions then go on the cards. Demos keep a reference to the status line and pass it to Report,
 * which calls Show to set the text and start a countdown that OnFrame plays out as a scale change.
 */
#include "app/scene/sampler/ButtonsKit.h"

#include <algorithm>
#include <cmath>

#include "app/scene/gui/ScaleToFit.h"
#include "engine/core/Engine.h"

namespace app::sampler {

using namespace app::ui;

// A message that arrives during a pop restarts the countdown at its full length.
void DemoStatusLine::Show(std::string message) {
    if (engine::UiText* label = text.Get()) label->SetText(std::move(message));
    popLeft_ = POP_SECONDS;
}

std::string DemoStatusLine::Shown() const {
    const engine::UiText* label = text.Get();
    return label ? label->GetText() : std::string();
}

void DemoStatusLine::OnActivated() {
    if (engine::UiText* label = text.Get()) label->SetText(idleText);
    // Clearing the countdown makes OnFrame return early, so the scale has to be reset here too, or
    // a pop cut short would leave the bar enlarged.
    popLeft_ = 0;
    Object().SetLocalScale({1, 1, 1});
}

void DemoStatusLine::OnFrame() {
    if (popLeft_ <= 0) return;
    // Real time: the line reports while the game is paused too.
    popLeft_ = std::max(0.0f, popLeft_ - GetEngine().Clock().unscaledDeltaTime);
    // Half a sine wave over the countdown: with 0.09 of 0.18 seconds left, t is 0.5 and the scale
    // peaks at 1.06. The clamp to 0 above makes the last step land at t = 1, back at normal size.
    const float t = 1 - popLeft_ / POP_SECONDS;
    const float s = 1 + POP_SCALE * std::sin(3.14159265f * t);
    Object().SetLocalScale({s, s, 1});
}

void Report(const engine::Ref<DemoStatusLine>& status, const std::string& message) {
    if (DemoStatusLine* line = status.Get()) line->Show(message);
}

engine::GameObject& AddBody(engine::GameObject& content) {
    // Room for the header above and a margin of 30 at the sides and the bottom.
    return AddFittedBody(content, "Body", -BODY_TOP, BODY_SIZE, {30, 30});
}

DemoStatusLine& AddStatusLine(engine::GameObject& parent, float y, std::string idleText) {
    engine::GameObject& bar = Placed(parent, "StatusLine", {0.5f, 1}, {0, y}, {CARD_WIDTH, 96});
    AddImage(bar, "panel_dark").SetRaycastTarget(false);
    engine::GameObject& label = Stretched(bar, "UiText.Status");
    label.GetComponent<engine::RectTransform>()->SetOffsetMin({30, 6});
    label.GetComponent<engine::RectTransform>()->SetOffsetMax({-30, -6});
    // Passes a copy, since idleText is still needed for the move into the component below.
    engine::UiText& text = AddLabel(label, idleText, {40, palette::WHITE, true});
    text.SetWrap(false);
    // On the bar, not the label, so the pop scales both together.
    auto& line = bar.AddComponent<DemoStatusLine>();
    line.text = engine::Ref<engine::UiText>(text);
    line.idleText = std::move(idleText);
    return line;
}

void AddSectionTitle(engine::GameObject& parent, const std::string& name, float y,
                     std::string text) {
    AddLabel(Placed(parent, "UiText." + name, {0.5f, 1}, {0, y}, {CARD_WIDTH - 40, 50}),
             std::move(text), {34, {1, 1, 1, 0.75f}, true, engine::UiText::Align::Left});
}

engine::GameObject& AddCard(engine::GameObject& parent, const std::string& name, float top,
                            float height) {
    engine::GameObject& card =
        Placed(parent, name, {0.5f, 1}, {0, top}, {CARD_WIDTH, height}, {0.5f, 1});
    AddImage(card, "panel").SetRaycastTarget(false);
    return card;
}

engine::UiText& AddCaption(engine::GameObject& card, const std::string& name, float x, float y,
                           float width, std::string text, float height) {
    engine::GameObject& o =
        Placed(card, "UiText." + name, {0, 1}, {x, y}, {width, height}, {0, 0.5f});
    // AddLabel's own best fit would shrink to 60 % of 32, about 19, so the call below raises the
    // floor to 28.
    engine::UiText& label =
        AddLabel(o, std::move(text), {32, CAPTION_INK, false, engine::UiText::Align::Left});
    // All captions at nearly one size: a long one shrinks a little, never to a whisper.
    label.SetBestFit(true, 28, 32);
    return label;
}

}  // namespace app::sampler
