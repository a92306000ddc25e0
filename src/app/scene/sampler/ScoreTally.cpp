/*
 * Runs a score count on the base GuiApi, whose values reach the label through UpdateGUI. Tally and
 * Replay both give way to a count in progress; TallyBoard passes the final value to its callback.
 */
#include "app/scene/sampler/ScoreTally.h"

namespace app::sampler {

bool ScoreTally::Tally(std::int32_t score, Action next) {
    if (IsCoroutineRunning(UPDATE_PROGRESS_COROUTINE)) {
        // Runs before the return, so the caller's chain has already moved on when it sees false.
        if (next) next();
        return false;
    }
    // A fresh count: GuiApi counts from the value it holds, so start it at 0.
    Reset();
    PrepareGui(-1);
    ShowProgress(score, std::move(next));
    return true;
}

bool ScoreTally::Replay(Action next) {
    // A last tally of 0 is refused too.
    if (Value() <= 0 || IsCoroutineRunning(UPDATE_PROGRESS_COROUTINE)) {
        if (next) next();
        return false;
    }
    ShowProgressFromZeroToCurrent(std::move(next));
    return true;
}

std::string ScoreTally::Shown() const {
    const engine::UiText* text = label.Get();
    return text ? text->GetText() : std::string();
}

void ScoreTally::UpdateGUI(std::int32_t newValue) {
    if (engine::UiText* text = label.Get()) text->SetText(prefix + std::to_string(newValue));
}

void TallyBoard::ApiProcessedEntity(engine::Component* guiApiInstance,
                                    engine::Component* processedEntity,
                                    std::function<void()> nextApiAction) {
    auto* tally = dynamic_cast<Gui::GuiApi*>(guiApiInstance);
    // The value is read before the chain continues, since a following action could start another
    // count.
    if (onProcessed && tally) onProcessed(tally->Value());
    Gui::IGuiApiContext::ApiProcessedEntity(guiApiInstance, processedEntity,
                                            std::move(nextApiAction));
}

}  // namespace app::sampler
