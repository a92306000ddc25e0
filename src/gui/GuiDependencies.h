// GuiDependencies: the services the GUI framework calls that belong to other
// parts of the framework (analytics, localisation, the text components, sound,
// the shared reusable elements, the content icons, start-up and adverts, web
// requests). The GUI reaches each of them only through this one interface, so
// wiring a real service is an override of a few lines.
//
// The defaults go to the real services where they exist:
//   - ReportException and LogEvent to AnalyticsManager once it is prepared (before
//     that the exception is logged and the event written as a debug line);
//   - Translate to L10n; the layered texts are TextApplier, the size groups
//     TextSizeGroup; ReadTextResource is TextUtils' reader; GetIconSprite the
//     content manager's icons;
//   - PlayGuiSound through GuiSounds (the scene's SoundManager), ToggleAmbient to
//     the SoundManager when the scene has one;
//   - the reusables calls go to the scene's ReusablesManager (nothing without one);
//   - StartTextureRequest downloads with the engine's HTTP client (certificates
//     always verified) and decodes the picture;
//   - AdsPrepared, BannerHide and BannerDisplay to the scene's AdsManager (nothing
//     while it is not prepared).
// Stand-ins remain for start-up, which belongs to the game (the first screen is "MainMenu", the
// canvas and frame-rate calls do nothing).
//
// One set per engine: GuiDependencies::Of(engine) gives the installed set, or
// the stand-ins when none is installed. Install replaces it (tests install
// recording fakes; the application installs the real services as they land).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {
class Engine;
class Component;
class GameObject;
}  // namespace engine

namespace Gui {

class GuiElement;

/// The GUI's own sounds (AudioClipNames guiPopupOpened ... guiButtonOnPressed).
enum class GuiSound {
    PopupOpened,
    DialogOpened,
    SinglescreenOpened,
    ButtonOnClick,
    ButtonOnPressed
};

/// A text resource that is missing or empty: the message is the path followed by
/// " - not found in Resources" or " - is empty or invalid".
class TextResourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One picture download. The GUI polls Done() once per frame.
class TextureRequest {
  public:
    virtual ~TextureRequest() = default;
    virtual bool Done() const = 0;
    /// Empty when the download succeeded; otherwise the request's error text.
    virtual std::string Error() const = 0;
    virtual std::shared_ptr<const engine::Image> Texture() const = 0;
};

class GuiDependencies {
  public:
    virtual ~GuiDependencies() = default;

    /// The set installed for `engine` (the stand-ins when none is).
    static GuiDependencies& Of(engine::Engine& engine);
    /// The set of the running engine; the stand-ins when no engine runs.
    static GuiDependencies& Current();
    static void Install(engine::Engine& engine, std::unique_ptr<GuiDependencies> dependencies);

    // --- Analytics -----------------------------------------------------------------------
    /// An exception a GUI hook raised and the GUI swallowed. `context` names the element and
    /// the hook ("SingleScreen.MainMenu BeforeEnter").
    virtual void ReportException(std::string_view message, std::string_view context);
    /// An analytics event with one parameter ("ev_gui_open_screen", "name", ...).
    virtual void LogEvent(std::string_view eventName, std::string_view parameter,
                          std::string_view value);

    // --- Localisation ----------------------------------------------------------------------
    /// The text of a translation key ("{Ok}"), or of a packed key with its arguments.
    virtual std::string Translate(std::string_view key);
    /// Not empty, and begins with "{" or "${".
    static bool IsTranslationText(std::string_view text);
    /// Contains the slot "{0}".
    static bool HasInnerValue(std::string_view text);

    // --- Layered text components (TextApplier) and size groups (TextSizeGroup) -------------
    /// Whether `component` is a layered text component.
    virtual bool IsLayeredText(const engine::Component& component) const;
    virtual std::string LayeredTextOf(const engine::Component& component) const;
    virtual void SetLayeredText(engine::Component& component, std::string text);
    /// SetSizeMinimal() on every text size group on `object` itself.
    virtual void SetTextSizeGroupsMinimal(engine::GameObject& object);

    // --- Sound -----------------------------------------------------------------------------
    virtual void PlayGuiSound(GuiSound sound);
    /// Starts or stops the background music; `clip` is a sound resource path (empty: the
    /// default ambient clip), `volume` -1 means the channel's default.
    virtual void ToggleAmbient(bool play, std::string_view clip, float volume);

    // --- Shared reusable elements ------------------------------------------------------------
    virtual void PrepareReusables();
    virtual void ReactivateReusables(GuiElement& context);
    virtual void DectivateReusables(GuiElement& element);
    /// The reusable of that name, or nullptr.
    virtual GuiElement* GetReusable(std::string_view name);
    /// True when `element` lists the reusable `name` (and it is not blacklisted).
    virtual bool ShowsReusable(const GuiElement& element, std::string_view name);

    // --- Content and resources ---------------------------------------------------------------
    /// The content icon of that id ("icon_error"), or none.
    virtual std::shared_ptr<const engine::Sprite> GetIconSprite(std::string_view iconId);
    /// The text resource at `path`, every line followed by `lineEnding` plus one more
    /// `lineEnding` at the end. Throws TextResourceError when it is missing or empty.
    virtual std::string ReadTextResource(std::string_view path, std::string_view lineEnding);

    // --- Start-up and adverts ----------------------------------------------------------------
    /// The object name suffix of the main menu screen (the start-up's first screen).
    virtual std::string FirstScreenName();
    virtual void UpdateCanvasScaleFactors();
    virtual void UnlockFramerate();
    virtual bool AdsPrepared();
    virtual void BannerHide();
    virtual void BannerDisplay();

    // --- Web requests ------------------------------------------------------------------------
    /// Starts downloading the picture at `url` (http or https only).
    virtual std::shared_ptr<TextureRequest> StartTextureRequest(std::string_view url);
    /// The HTTP client settings of picture downloads (the system's authorities, a 15 s limit).
    virtual engine::net::HttpClientOptions TextureClientOptions();
};

}  // namespace Gui
