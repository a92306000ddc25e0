// The building blocks of the sampler's Buttons and Counters screens: white
// cards under a small section heading, captions in soft ink that say what a
// demo does, and the status line where the demos report what happened.
//
// Positions are layout units from the top of the screen's body (negative y
// runs down), on the 1080 x 1920 reference screen. Builders only create
// objects and components; nothing runs before the scene loads.
#pragma once

#include <functional>
#include <string>

#include "app/scene/gui/UiKit.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

namespace app::sampler {

/// The width of a demo card (the screen keeps 50 units on each side).
inline constexpr float CARD_WIDTH = 980;
/// Caption colour on a card.
inline constexpr engine::Color CAPTION_INK = ui::palette::INK_SOFT;

/// A line of text where a screen's demos report what happened ("Clicked: TAP ME").
/// Showing a message makes the bar pop briefly so the change is noticed; each time
/// the screen opens the line shows its idle text again.
class DemoStatusLine : public engine::Component {
    VANTLE_COMPONENT(DemoStatusLine)
  public:
    static constexpr float POP_SECONDS = 0.18f;
    static constexpr float POP_SCALE = 0.06f;

    engine::Ref<engine::UiText> text;
    std::string idleText;

    void Show(std::string message);
    /// The message shown now.
    std::string Shown() const;

    void OnActivated() override;
    void OnFrame() override;
    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(text); }

  private:
    float popLeft_ = 0;
};

/// Shows `message` on the status line, if the line still exists.
void Report(const engine::Ref<DemoStatusLine>& status, const std::string& message);

/// Runs `action` once, before the first frame of its object (after every component of the
/// screen has been created): for set-up that needs live components, such as forcing a
/// button's state, which needs the effects the button collects when it is created.
class RunBeforeFirstFrame : public engine::Component {
    VANTLE_COMPONENT(RunBeforeFirstFrame)
  public:
    std::function<void()> action;
    void OnBeforeFirstFrame() override {
        if (action) action();
    }
};

/// Where a screen's body starts below the top (the shared title and hint sit above it).
inline constexpr float BODY_TOP = -280;
/// The design size of a screen's body: the cards and the status line.
inline constexpr engine::Vec2 BODY_SIZE{1000, 1580};

/// The body of a demo screen below its header, BODY_SIZE large, shrunk as a whole where the
/// canvas shows less than the reference screen (tall phones, tablets) so nothing is cut off.
/// Positions inside it are measured from its top.
engine::GameObject& AddBody(engine::GameObject& content);

/// The status line: a dark bar across the screen at `y` (its centre).
DemoStatusLine& AddStatusLine(engine::GameObject& parent, float y, std::string idleText);

/// A section heading (white, small capitals) whose centre is at `y`, left-aligned with the cards.
void AddSectionTitle(engine::GameObject& parent, const std::string& name, float y,
                     std::string text);

/// A white card whose top edge is at `top`, `height` tall, centred across the screen.
engine::GameObject& AddCard(engine::GameObject& parent, const std::string& name, float top,
                            float height);

/// A caption of up to three lines on a card: its left edge at x, its middle at y from the
/// card's top-left corner, `width` wide.
engine::UiText& AddCaption(engine::GameObject& card, const std::string& name, float x, float y,
                           float width, std::string text, float height = 130);

}  // namespace app::sampler
