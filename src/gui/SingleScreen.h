// SingleScreen: a full screen. One is current at a time; the GUI manager keeps
// stackable screens on the back stack when another screen replaces them. When
// a screen opens, the manager fits it into the safe area (useSafeArea), shows
// its background and starts or stops its ambient music.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gui/GuiElement.h"
#include "gui/widgets/IScrollSnapListener.h"

namespace Gui {

class Popup;
class Dialog;

class SingleScreen : public GuiElement, public IScrollSnapListener {
    VANTLE_COMPONENT(SingleScreen)
  public:
    /// Pushed on the back stack when another screen replaces it.
    bool stackable = false;
    /// Background music may play on this screen.
    bool ambientAllowed = true;
    /// The screen's background music, as a sound resource path; empty: the default clip.
    std::string ambientSoundAudioClip;
    /// Its volume; -1 means the sound channel's default.
    float ambientVolume = -1;
    /// Not read by the system.
    std::string screenTitle;
    /// The background BackgroundManager shows with this screen.
    std::string screenBackground = "Default";
    /// Not read by the system.
    std::string screenToastType = "Default";
    /// The store-review prompt may appear on this screen.
    bool storeReviewAllowed = false;
    /// Fitted into the device's safe area when it opens.
    bool useSafeArea = true;

    bool IsStackable() const { return stackable; }
    virtual bool AmbientAllowed() const { return ambientAllowed; }
    const std::string& AmbientSound() const { return ambientSoundAudioClip; }
    float AmbientVolume() const { return ambientVolume; }
    bool StoreReviewAllowed() const { return storeReviewAllowed; }

    /// The snap-scrolling list tells its listener screen that its selection changed.
    void OnScrollElementChanged(std::int32_t scrollId, std::int32_t index) override {
        (void)scrollId;
        (void)index;
    }

    /// GuiManager.Open(this): the current screen is pushed if it is stackable.
    void Open() override;
    /// GuiManager.Close: closes the current screen.
    void Close() override;
    /// GuiManager.Back(), then the pending notification dialogs.
    void Back();
    void OpenPopup(std::string_view popupName);
    void ClosePopup();
    void OpenDialog(std::string_view dialogName, bool cancelButtonVisible);
    void OpenDialog(Dialog& dialog, bool cancelButtonVisible);
    Popup* GetCurrentPopup() const;
};

}  // namespace Gui
