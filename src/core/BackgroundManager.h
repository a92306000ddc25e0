// BackgroundManager: shows the background that belongs to the screen being
// opened. The backgrounds are the direct children of the manager's object,
// known by their names; "Default" is shown until a screen asks for another.
//
// The name map is filled on first use (ActivateBackground or Reset): the
// active name becomes "Default" when none is active yet, every child is
// registered under its name, the active one is switched on and the others off.
// GuiManager calls ActivateBackground with the screen's background name each
// time a full screen opens. A name that no child carries is a set-up error of
// the scene: it is logged and nothing is shown for it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Manager.h"
#include "engine/core/GameObject.h"

namespace ZUM::Managers {

class BackgroundManager : public Manager<BackgroundManager> {
    VANTLE_COMPONENT(BackgroundManager)
  public:
    static constexpr std::string_view DEFAULT_BACKGROUND = "Default";

    /// Child name -> background object; filled on first use.
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> backgrounds;
    /// Name of the shown background; empty when none.
    std::string activeBackground;

    /// Shows the named background instead of the current one; an empty name shows none.
    void ActivateBackground(std::string_view backgroundName);
    /// Activates every registered background, forgets them and the active name.
    void Reset();

  private:
    /// The name map, registering the children on first use.
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>& Backgrounds();
    void SetBackgroundActive(std::string_view name, bool active);
    bool registered_ = false;
};

}  // namespace ZUM::Managers
