// IGuiApiContext: what a progress widget (GuiApi) tells the GUI element it
// works for. The GUI element base implements it: by default
// ApiProcessedEntity just runs the next action and ApiAllProcessingEnded does
// nothing.
#pragma once

#include <functional>

namespace Gui {

class GuiApi;

/// Base of the things a progress widget may report as processed (none by default).
class ProcessedEntity {
  public:
    virtual ~ProcessedEntity() = default;
};

class IGuiApiContext {
  public:
    virtual ~IGuiApiContext() = default;
    virtual void ApiAllProcessingEnded(GuiApi& guiApiInstance) { (void)guiApiInstance; }
    /// A widget has shown one entity's progress; nextApiAction goes on with the display.
    virtual void ApiProcessedEntity(GuiApi& guiApiInstance, const ProcessedEntity* processedEntity,
                                    std::function<void()> nextApiAction) {
        (void)guiApiInstance;
        (void)processedEntity;
        if (nextApiAction) nextApiAction();
    }
};

}  // namespace Gui
