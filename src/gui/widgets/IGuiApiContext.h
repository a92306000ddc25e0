// IGuiApiContext: what a progress widget (GuiApi) tells the GUI element it
// works for, with the GUI element base's signatures: by default
// ApiProcessedEntity just runs the next action and ApiAllProcessingEnded does
// nothing. A widget that reports no particular entity passes none (nullptr).
#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace Gui {

class IGuiApiContext {
  public:
    virtual ~IGuiApiContext() = default;
    virtual void ApiAllProcessingEnded(engine::Component* guiApiInstance) { (void)guiApiInstance; }
    /// A widget has shown one entity's progress; nextApiAction goes on with the display.
    virtual void ApiProcessedEntity(engine::Component* guiApiInstance,
                                    engine::Component* processedEntity,
                                    std::function<void()> nextApiAction) {
        (void)guiApiInstance;
        (void)processedEntity;
        if (nextApiAction) nextApiAction();
    }
};

}  // namespace Gui
