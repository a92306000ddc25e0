// GuiApi: base of widgets that show a growing count step by step (UpdateGUI
// draws one value) and then tell their GUI element that they are done.
//
// value is the count already shown; -1 means "not prepared yet" (PrepareGui
// takes GetInitialValue() then). ShowProgress(n) draws value, value + step,
// ... up to value + n as the named routine "updateProgress", one step every
// entityProcessingTime / |n - value| seconds of real time (so the whole count
// takes about entityProcessingTime), then adds n to value, draws it, plays the
// progress-finish sound and reports to the context element.
#pragma once

#include <cstdint>
#include <functional>

#include "core/BehaviourWrapper.h"
#include "engine/core/GameObject.h"
#include "gui/InterfaceRef.h"
#include "gui/widgets/IGuiApiContext.h"

namespace Gui {

class GuiApi : public ZUM::Managers::BehaviourWrapper {
    VANTLE_COMPONENT(GuiApi)
  public:
    using Action = std::function<void()>;

    static constexpr const char* UPDATE_PROGRESS_COROUTINE = "updateProgress";
    static constexpr float DEFAULT_ENTITY_PROCESSING_TIME = 0.6f;

    /// Total time of one progress display, seconds (0: the default 0.6, set on first use).
    float entityProcessingTime = 0;

    GuiApi() = default;
    GuiApi(const GuiApi& other);

    bool UseLevelValues() const { return useLevelValues; }
    std::int32_t Value() const { return value; }
    /// The element to notify: the one set, else the GUI element on this object (or none).
    IGuiApiContext* Context() const;
    void SetContext(IGuiApiContext* newContext) { context = newContext; }

    virtual bool ShowProgressFinishSoundEnabled() { return true; }
    /// Stops the named routines and forgets the shown count.
    virtual void Reset();
    virtual std::int32_t GetInitialValue() { return 0; }
    /// Draws initialDisplayedValue, or the count when it is -1 (preparing the count first).
    virtual void PrepareGui(std::int32_t initialDisplayedValue);
    /// Draws one value; widgets override it.
    virtual void UpdateGUI(std::int32_t newValue) { (void)newValue; }

    void ShowProgress(std::int32_t achievedValue, Action nextAction);
    /// Shows the whole count again from 0.
    void ShowProgressFromZeroToCurrent(Action nextAction);

    std::int32_t GetEntityProcessingStep(std::int32_t n) const;
    float GetEntityProcessingTimebreak(std::int32_t n);
    static float GetEntityProcessingFloatStep(std::int32_t n) {
        return static_cast<float>(n) / 30.0f;
    }

  protected:
    bool useLevelValues = false;
    std::int32_t value = -1;
    InterfaceRef<IGuiApiContext> context;

  private:
    engine::Routine UpdateProgress(std::int32_t achievedValue, Action nextAction);
};

}  // namespace Gui
