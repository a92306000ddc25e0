/*
 * Gates, opens and records the prompt for a store review. Show asks the GUI, progress and time
 * conditions unless forced, opens the element and stores a timestamp; the click handlers then
 * store the answer. All of them meet in UpdateSave, whose flag and timestamp are what the progress
 * and time conditions read the next time. Without a prepared save nothing is recorded.
 */
#include "meta/review/StoreReviewHelper.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebAddress.h"
#include "gui/Dialog.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"
#include "meta/save/ProjectSaveManager.h"
#include "services/keys/ApiKeyManager.h"
#include "utils/TimeUtils.h"

namespace ZUM {

namespace {

Gui::GuiElement* OpenDefaultDialog() {
    Gui::GuiManager* gui = Gui::GuiManager::Instance();
    return gui ? gui->OpenDialog(StoreReviewHelper::DIALOG_NAME, true) : nullptr;
}

void CloseCurrentDialog() {
    if (Gui::GuiManager* gui = Gui::GuiManager::Instance()) gui->CloseDialog();
}

struct Callbacks {
    std::function<std::int32_t()> hoursCooldown = [] { return -1; };
    std::function<bool()> projectRequirement = [] { return true; };
    std::function<Gui::GuiElement*()> openGuiElement = OpenDefaultDialog;
    std::function<void()> onStoreLinkOpened = CloseCurrentDialog;
};

// The returned reference is assignable, so replacing a callback changes the running engine's set
// or, with no engine, a static fallback. A callback set before the engine exists is not carried
// over.
Callbacks& Current() {
    static Callbacks withoutEngine;
    engine::Engine* e = engine::Engine::Current();
    return e ? e->Service<Callbacks>() : withoutEngine;
}

Saves::PlayerProgressSave* Progress() {
    auto* saves = Managers::ProjectSaveManager::CurrentIfPrepared();
    return saves ? &saves->PlayerProgressSave() : nullptr;
}

}  // namespace

std::function<std::int32_t()>& StoreReviewHelper::HoursCooldownFunc() {
    return Current().hoursCooldown;
}
std::function<bool()>& StoreReviewHelper::ProjectRequirementFunc() {
    return Current().projectRequirement;
}
std::function<Gui::GuiElement*()>& StoreReviewHelper::OpenStoreReviewGuiElementFunc() {
    return Current().openGuiElement;
}
std::function<void()>& StoreReviewHelper::OnStoreLinkOpenedCallback() {
    return Current().onStoreLinkOpened;
}
void StoreReviewHelper::ResetCallbacks() {
    Current() = Callbacks{};
}

bool StoreReviewHelper::Show(bool force) {
    if (!force && !StoreReviewReady()) return false;
    // An emptied callback opens nothing, yet the showing is still recorded and true returned.
    // Saving here starts the cooldown even if the player never answers.
    if (const auto& open = OpenStoreReviewGuiElementFunc()) open();
    UpdateSave(false);
    return true;
}

bool StoreReviewHelper::StoreReviewReady() {
    return GuiConditions() && ProgressConditions() && TimeConditions();
}

bool StoreReviewHelper::GuiConditions() {
    if (!Gui::GuiManager::Prepared()) return false;
    Gui::GuiManager* gui = Gui::GuiManager::Instance();
    const Gui::SingleScreen* screen = gui->GetCurrent();
    return screen && screen->StoreReviewAllowed() && !gui->GetCurrentDialog() &&
           !gui->GetCurrentPopup();
}

bool StoreReviewHelper::ProgressConditions() {
    const auto& requirement = ProjectRequirementFunc();
    return (!requirement || requirement()) && !ReviewOpened();
}

bool StoreReviewHelper::TimeConditions() {
    const auto& hours = HoursCooldownFunc();
    // Zero, a negative value or no callback means no cooldown, so the default -1 leaves only the
    // stored answer to decide.
    if (!hours || hours() <= 0) return !ReviewOpened();
    // With a value of 2 the cooldown is 172800 s: a showing at 1000000 allows the next from
    // 1172801, as the comparison is strict.
    return PreviousTimestamp() < Utils::TimeUtils::GetCurrentTimestamp() - CooldownValue();
}

std::int64_t StoreReviewHelper::CooldownValue() {
    const auto& hours = HoursCooldownFunc();
    // Widened before multiplying, since 24856 days or more in seconds no longer fit in a signed
    // 32-bit integer.
    return static_cast<std::int64_t>(hours ? hours() : -1) * SECONDS_PER_DAY;
}

std::int64_t StoreReviewHelper::PreviousTimestamp() {
    const auto* progress = Progress();
    return progress ? progress->StoreReviewPreviousTimestamp() : 0;
}

bool StoreReviewHelper::ReviewOpened() {
    const auto* progress = Progress();
    return progress && progress->StoreReviewOpened();
}

std::string StoreReviewHelper::ReviewURL() {
    const auto appId = Managers::ApiKeyManager::GetKey(Managers::ApiKeyManager::APPID_NAME);
    if (!appId || appId->empty()) return {};
    return fmt::format(REVIEW_URL_FORMAT, *appId);
}

void StoreReviewHelper::OnClickReview() {
    const std::string url = ReviewURL();
    if (url.empty()) {
        engine::log::Error("Store review: no app id configured, the store page cannot be opened");
    } else if (engine::Engine* e = engine::Engine::Current()) {
        e->Service<engine::net::WebAddresses>().Open(url);
    }
    // Runs, like the save after it, even when no page could be opened, so the player's answer
    // still counts.
    if (const auto& opened = OnStoreLinkOpenedCallback()) opened();
    UpdateSave(true);
}

void StoreReviewHelper::OnClickNever() {
    // Sets the same flag as a review, which makes ProgressConditions refuse while it is set.
    UpdateSave(true);
}

void StoreReviewHelper::OnClickLater() {
    UpdateSave(false);
}

void StoreReviewHelper::UpdateSave(bool reviewOpened) {
    auto* saves = Managers::ProjectSaveManager::CurrentIfPrepared();
    if (!saves) return;
    saves->PlayerProgressSave().SetStoreReviewOpened(reviewOpened);
    saves->PlayerProgressSave().SetStoreReviewPreviousTimestamp(
        Utils::TimeUtils::GetCurrentTimestamp());
    saves->SaveLocal();
}

}  // namespace ZUM
