// StoreReviewHelper: decides when the prompt asking the player to rate the app
// may appear, opens it, records the answer in the player-progress sub-record
// and, on "review", opens the app's page on the Android app store.
//
// A game customises it by replacing the four callbacks (kept per engine, set to
// their defaults on first use):
//   HoursCooldownFunc              -1 by default; 1 or more turns on a cooldown
//                                  of that many days (× 86400 s) since the last
//                                  showing or answer
//   ProjectRequirementFunc         the game's own progress condition; true
//   OpenStoreReviewGuiElementFunc  opens the dialog "StoreReview"
//   OnStoreLinkOpenedCallback      closes the current dialog
// Nothing in this game calls Show; it is ready for a calm moment (the menu).
// The store page is opened through the engine's web-address opener, which
// accepts http and https addresses only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Gui {
class GuiElement;
}

namespace ZUM {

class StoreReviewHelper {
  public:
    static constexpr const char* DIALOG_NAME = "StoreReview";
    /// The Android store's details page; {0} is the app id ("appid").
    static constexpr const char* REVIEW_URL_FORMAT =
        "https://play.google.com/store/apps/details?id={0}";
    static constexpr std::int64_t SECONDS_PER_DAY = 86400;

    static std::function<std::int32_t()>& HoursCooldownFunc();
    static std::function<bool()>& ProjectRequirementFunc();
    static std::function<Gui::GuiElement*()>& OpenStoreReviewGuiElementFunc();
    static std::function<void()>& OnStoreLinkOpenedCallback();
    /// Puts the four callbacks back to their defaults.
    static void ResetCallbacks();

    /// Opens the prompt when `force` or StoreReviewReady; returns whether it did.
    static bool Show(bool force);
    /// The GUI, progress and time conditions, each asked only when the previous holds.
    static bool StoreReviewReady();

    static void OnClickReview();
    static void OnClickNever();
    static void OnClickLater();

    /// The store page of this app; "" when the app id is not configured.
    static std::string ReviewURL();

    static bool GuiConditions();
    static bool ProgressConditions();
    static bool TimeConditions();

  private:
    static std::int64_t CooldownValue();
    static std::int64_t PreviousTimestamp();
    static bool ReviewOpened();
    static void UpdateSave(bool reviewOpened);
};

}  // namespace ZUM
