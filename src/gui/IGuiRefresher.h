// A component below a GUI element that wants to be refreshed whenever the
// element is shown (the element's enter sequence calls Refresh with itself).
// The element finds refreshers on active objects at and below it once and
// keeps the list.
#pragma once

namespace Gui {

class GuiElement;

class IGuiRefresher {
  public:
    virtual ~IGuiRefresher() = default;
    virtual void Refresh(GuiElement& guiElement) = 0;
};

}  // namespace Gui
