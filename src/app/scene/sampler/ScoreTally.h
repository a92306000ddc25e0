// ScoreTally: the sampler's progress widget on the framework's GuiApi, a round's
// score counted up on a label step by step ("SCORE 0" ... "SCORE 120"), and
// TallyBoard, the element it reports to when the count is done.
//
// Tally(n) starts a fresh count from 0 to n; Replay() shows the whole count
// again from 0. A tally asked for while one runs goes on at once (GuiApi's
// rule for its named routine), so the label never jumps mid-count.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"
#include "gui/widgets/GuiApi.h"
#include "gui/widgets/IGuiApiContext.h"

namespace app::sampler {

class ScoreTally : public Gui::GuiApi {
    VANTLE_COMPONENT(ScoreTally)
  public:
    engine::Ref<engine::UiText> label;
    std::string prefix = "SCORE ";

    /// Counts from 0 up to `score`; false (and `next` at once) while a count runs.
    bool Tally(std::int32_t score, Action next = {});
    /// Counts the last tally again from 0; false (and `next` at once) while a count runs or
    /// before the first tally.
    bool Replay(Action next = {});
    /// The text of the label.
    std::string Shown() const;

    void UpdateGUI(std::int32_t newValue) override;
    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(label); }
};

/// The element a tally tells when its count is done: runs `onProcessed` with the count,
/// then goes on with the display.
class TallyBoard : public engine::Component, public Gui::IGuiApiContext {
    VANTLE_COMPONENT(TallyBoard)
  public:
    std::function<void(std::int32_t)> onProcessed;

    void ApiProcessedEntity(engine::Component* guiApiInstance, engine::Component* processedEntity,
                            std::function<void()> nextApiAction) override;
};

}  // namespace app::sampler
