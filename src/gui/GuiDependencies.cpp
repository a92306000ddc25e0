/*
 * Connects the GUI to the services it uses, with default versions that forward to managers and
 * utilities found elsewhere in the program. Of and Current choose the set: the one Install placed
 * in the engine's slot, or one shared default object when there is none. Calls that need a manager
 * check that it is prepared or present first, so a scene without it gets a neutral result and not
 * an error. Picture downloads keep state of their own: a request object owns its HTTP client,
 * starts the transfer on construction and is polled until the body has been decoded.
 */
#include "gui/GuiDependencies.h"

#include <fmt/format.h>

#include <optional>

#include "content/ContentManager.h"
#include "content/L10n.h"
#include "content/TextApplier.h"
#include "content/TextSizeGroup.h"
#include "content/TextUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "gui/GuiManager.h"
#include "gui/reusables/ReusablesManager.h"
#include "gui/seams/GuiSounds.h"
#include "services/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Gui {

namespace {

// The per-engine holder that Install writes and Of reads. A null pointer means nothing has been
// installed, and Of then answers with the shared defaults.
struct DependencySlot {
    std::unique_ptr<GuiDependencies> installed;
};

// Built on first use and shared by engines without an installed set and by callers with no running
// engine, so an override of these methods should not expect to be reached through it.
GuiDependencies& StandIns() {
    static GuiDependencies standIns;
    return standIns;
}

/// A picture downloading on the HTTP client's worker thread. Done() polls it; once the
/// transfer has ended the body is decoded in memory (no file is written).
class HttpTextureRequest final : public TextureRequest {
  public:
    // The transfer starts inside the constructor, so the caller only has to poll. The address is
    // kept as a member because Finish names it in its error texts.
    HttpTextureRequest(const engine::net::HttpClientOptions& options, std::string url)
        : client_(options), url_(std::move(url)) {
        engine::net::HttpRequest request;
        request.url = url_;
        pending_ = client_.Start(std::move(request));
    }
    bool Done() const override {
        // Finish runs once at most: the flag is tested first, and afterwards pending_ is not
        // touched again because its response has been taken.
        if (!finished_ && pending_.Done()) Finish();
        return finished_;
    }
    std::string Error() const override { return error_; }
    std::shared_ptr<const engine::Image> Texture() const override { return texture_; }

  private:
    void Finish() const {
        // Set before the early returns below, so a failed download also counts as done. Afterwards
        // either error_ holds a text or texture_ holds the picture, not both.
        finished_ = true;
        engine::net::HttpResponse response = pending_.Take();
        if (!response.Ok()) {
            error_ = fmt::format("GetRemoteTexture {}: {}", url_, response.error);
            return;
        }
        std::string why;
        // A response that arrived in order can still hold something other than a picture; that
        // becomes an error text here, with the decoder's reason.
        std::optional<engine::Image> image = engine::LoadImageBytes(response.body, &why);
        if (!image) {
            error_ = fmt::format("GetRemoteTexture {}: not a picture ({})", url_, why);
            return;
        }
        texture_ = std::make_shared<const engine::Image>(std::move(*image));
    }

    // Declared before pending_ because members are destroyed in reverse order: the pending request
    // goes first, while its client still exists.
    engine::net::HttpClient client_;  // outlives the pending transfer
    std::string url_;
    // This and the members below are mutable because the const Done() completes the request the
    // first time it sees the transfer ended.
    mutable engine::net::PendingHttpRequest pending_;
    mutable bool finished_ = false;
    mutable std::string error_;
    mutable std::shared_ptr<const engine::Image> texture_;
};

}  // namespace

GuiDependencies& GuiDependencies::Of(engine::Engine& engine) {
    auto& slot = engine.Service<DependencySlot>();
    return slot.installed ? *slot.installed : StandIns();
}

GuiDependencies& GuiDependencies::Current() {
    engine::Engine* e = engine::Engine::Current();
    return e ? Of(*e) : StandIns();
}

void GuiDependencies::Install(engine::Engine& engine,
                              std::unique_ptr<GuiDependencies> dependencies) {
    // Assigning the pointer destroys the set installed before, so a reference obtained earlier
    // from Of or Current must not be kept across this call. Installing null brings the defaults
    // back.
    engine.Service<DependencySlot>().installed = std::move(dependencies);
}

void GuiDependencies::ReportException(std::string_view message, std::string_view context) {
    using ZUM::Managers::AnalyticsManager;
    // Analytics forwards every Exception-level line itself, so with analytics running the
    // report goes to it once and the developer's line is an error.
    if (AnalyticsManager::Prepared()) {
        AnalyticsManager::NotifyException(message, context, engine::LogLevel::Exception);
        engine::log::Error("{}: {}", context, message);
    } else {
        engine::log::Exception("{}: {}", context, message);
    }
}

void GuiDependencies::LogEvent(std::string_view eventName, std::string_view parameter,
                               std::string_view value) {
    using ZUM::Managers::AnalyticsManager;
    if (AnalyticsManager::Prepared())
        AnalyticsManager::LogEvent(eventName, std::string(parameter), std::string(value));
    else
        engine::log::Debug("Analytics event {} ({} = {})", eventName, parameter, value);
}

std::string GuiDependencies::Translate(std::string_view key) {
    // Without a running engine the translator is not asked, and the caller gets the key itself
    // back as the text.
    if (!engine::Engine::Current()) return std::string(key);
    return Language::L10n::Instance().__(key);
}

bool GuiDependencies::IsTranslationText(std::string_view text) {
    return Language::L10n::IsTranslationText(text);
}

bool GuiDependencies::HasInnerValue(std::string_view text) {
    return Language::L10n::HasInnerValue(text);
}

bool GuiDependencies::IsLayeredText(const engine::Component& component) const {
    return dynamic_cast<const TextApplier*>(&component) != nullptr;
}

std::string GuiDependencies::LayeredTextOf(const engine::Component& component) const {
    const auto* text = dynamic_cast<const TextApplier*>(&component);
    // A component of another kind gives an empty string, the same as an empty text; IsLayeredText
    // tells the two apart.
    return text ? text->Text() : std::string();
}

void GuiDependencies::SetLayeredText(engine::Component& component, std::string text) {
    if (auto* layered = dynamic_cast<TextApplier*>(&component)) layered->SetText(std::move(text));
}

namespace {

/// The scale factor of the canvas the GUI manager draws on (1 without one).
float GuiCanvasScaleFactor() {
    GuiManager* gui = GuiManager::Prepared() ? GuiManager::Instance() : nullptr;
    if (!gui) return 1.0f;
    // The scaler is searched from the manager's object upwards, so the manager has to sit on or
    // below the scaled canvas for its factor to count.
    auto* scaler = gui->Object().GetComponentInParent<engine::CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1.0f;
}

}  // namespace

void GuiDependencies::SetTextSizeGroupsMinimal(engine::GameObject& object) {
    for (TextSizeGroup* group : object.GetComponents<TextSizeGroup>()) {
        // A scale function already set on the group is kept. The function is handed over rather
        // than its present value, so the group can ask for the factor again later, and it is set
        // before SetSizeMinimal so that call can use it.
        if (!group->canvasScaleFactor) group->canvasScaleFactor = &GuiCanvasScaleFactor;
        group->SetSizeMinimal();
    }
}

void GuiDependencies::PlayGuiSound(GuiSound sound) {
    // Indexed by the numeric value of GuiSound, so the order must match the enum: PopupOpened is 0
    // and ButtonOnPressed is 4. A new enumerator needs its name at the same position.
    static constexpr std::string_view names[] = {"guiPopupOpened", "guiDialogOpened",
                                                 "guiSinglescreenOpened", "guiButtonOnClick",
                                                 "guiButtonOnPressed"};
    GuiSounds::PlayClip(names[static_cast<int>(sound)]);
}

void GuiDependencies::ToggleAmbient(bool play, std::string_view clip, float volume) {
    using ZUM::Managers::SoundManager;
    engine::Engine* e = engine::Engine::Current();
    // A scene-placed sound manager prepares itself when the scene loads.
    if (!e || !SoundManager::Prepared()) return;
    // Stays null when the clip name is empty, which asks the sound manager for its default ambient
    // clip.
    ZUM::Sounds::SoundClipPtr sound;
    if (!clip.empty())
        sound = std::make_shared<const ZUM::Sounds::SoundClip>(
            ZUM::Sounds::SoundClip{std::string(clip)});
    SoundManager::Instance()->ToggleAmbient(play, std::move(sound), volume);
}

namespace {

/// The scene's reusables manager, or nullptr when it has none (a GUI without shared
/// reusables is a normal set-up).
ReusablesManager* Reusables() {
    return ReusablesManager::IfPresent();
}

}  // namespace

void GuiDependencies::PrepareReusables() {
    if (ReusablesManager* r = Reusables()) r->PrepareReusables();
}
void GuiDependencies::ReactivateReusables(GuiElement& context) {
    if (ReusablesManager* r = Reusables()) r->ReactivateReusables(context);
}
void GuiDependencies::DectivateReusables(GuiElement& element) {
    if (ReusablesManager* r = Reusables()) r->DectivateReusables(element);
}
GuiElement* GuiDependencies::GetReusable(std::string_view name) {
    ReusablesManager* r = Reusables();
    // Without a manager this gives nullptr, which GuiElement::BaseBeforeEnter takes to mean there
    // is no shared back button to show or hide.
    return r ? r->GetReusable(name) : nullptr;
}
bool GuiDependencies::ShowsReusable(const GuiElement& element, std::string_view name) {
    ReusablesManager* r = Reusables();
    return r != nullptr && r->Shows(element, name);
}

std::shared_ptr<const engine::Sprite> GuiDependencies::GetIconSprite(std::string_view iconId) {
    return ZUM::Managers::ContentManager::GetIconSprite(iconId);
}

std::string GuiDependencies::ReadTextResource(std::string_view path, std::string_view lineEnding) {
    // The text utilities' reader, with its two errors turned into the GUI's one kind.
    try {
        return ZUM::Utils::TextUtils::GetFileContentsFromResources(std::string(path),
                                                                   std::string(lineEnding), false);
    } catch (const std::runtime_error& e) {
        // Only runtime errors are converted, with their message kept; an exception of another kind
        // passes through to the caller unchanged.
        throw TextResourceError(e.what());
    }
}

std::string GuiDependencies::FirstScreenName() {
    return "MainMenu";
}
void GuiDependencies::UpdateCanvasScaleFactors() {}
void GuiDependencies::UnlockFramerate() {}
bool GuiDependencies::AdsPrepared() {
    return ZUM::Managers::AdsManager::Prepared();
}
void GuiDependencies::BannerHide() {
    if (ZUM::Managers::AdsManager::Prepared()) ZUM::Managers::AdsManager::Instance()->BannerHide();
}
void GuiDependencies::BannerDisplay() {
    if (ZUM::Managers::AdsManager::Prepared())
        ZUM::Managers::AdsManager::Instance()->BannerDisplay();
}

engine::net::HttpClientOptions GuiDependencies::TextureClientOptions() {
    // Asked for by StartTextureRequest at each download, so an override can change the timeout or
    // other client settings without replacing the download itself.
    engine::net::HttpClientOptions options;
    options.defaultTimeout = std::chrono::seconds(15);
    return options;
}

std::shared_ptr<TextureRequest> GuiDependencies::StartTextureRequest(std::string_view url) {
    // Each download gets a client of its own, and the returned pointer owns client, transfer and
    // result together. The address is copied because the view need not outlive this call.
    return std::make_shared<HttpTextureRequest>(TextureClientOptions(), std::string(url));
}

}  // namespace Gui
