/*
 * Simulates an ad SDK with timers, evenly spread outcomes and scene objects, all driven by Update.
 * Load requests only set a deadline; FinishLoads later turns it into a loaded advert or a failure,
 * and a show call uses up that loaded advert and builds its view. UpdateAdvert then runs the
 * countdown until CloseAdvert tears the view down, while UpdateBanner keeps the banner strip in
 * line with its two flags. At most one full-screen advert exists at a time, guarded by showing_.
 * Events go out through Post instead of being invoked inside the call that causes them.
 */
#include "engine/sdk/LocalTestAdNetwork.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine::sdk {

namespace {

// The views' look, in units of a 1080-wide reference screen.
constexpr Vec2 REFERENCE{1080, 1920};
constexpr Color COVER{0.07f, 0.08f, 0.13f, 1};
constexpr Color STRIPE{1.0f, 0.80f, 0.25f, 1};
constexpr Color INK{0.10f, 0.11f, 0.17f, 1};
constexpr Color TEXT{1, 1, 1, 1};
constexpr Color TEXT_SOFT{0.72f, 0.76f, 0.86f, 1};
constexpr Color CLOSE{0.93f, 0.36f, 0.24f, 1};
constexpr Color BANNER{0.20f, 0.23f, 0.33f, 1};
constexpr float BANNER_HEIGHT = 150;
constexpr const char* BOLD = "DejaVuSans-Bold.ttf";
constexpr const char* REGULAR = "DejaVuSans.ttf";

// Anchors are fractions of the parent, and size is added to the span between them. With anchors 0
// to 1 across, a width of -120 means the parent's width less 120 units; with equal anchors the
// size is absolute.
GameObject& Rect(GameObject& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax,
                 Vec2 position, Vec2 size) {
    GameObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return o;
}

UiImage& Fill(GameObject& o, Color color, bool takesPointer) {
    auto& image = o.AddComponent<UiImage>();
    image.SetColor(color);
    image.SetRaycastTarget(takesPointer);
    return image;
}

UiText& Label(GameObject& o, std::string text, int size, Color color, bool bold) {
    auto& label = o.AddComponent<UiText>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    // Long text may shrink to half the nominal size, so a 96 label fits itself between 48 and 96.
    label.SetBestFit(true, size / 2, size);
    label.SetColor(color);
    label.SetFont(bold ? BOLD : REGULAR);
    // Labels lie over buttons and covers, so they must let the pointer through to the fill beneath
    // them.
    label.SetRaycastTarget(false);
    return label;
}

/// A root object with its own screen-space canvas scaled from the reference width.
GameObject& CanvasRoot(Scene& scene, std::string_view name) {
    GameObject& root = scene.CreateObject(std::string(name));
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution(REFERENCE);
    // A match of 0 scales by width alone: a screen 540 pixels wide gives a factor of 0.5 whatever
    // its height. UpdateBanner passes the same 0 to ScaleFactorFor and must stay in step with
    // this.
    scaler.SetMatchWidthOrHeight(0);
    root.AddComponent<RectTransform>().Stretch();
    return root;
}

}  // namespace

LocalTestAdNetwork::LocalTestAdNetwork(TestAdNetworkSettings settings)
    : settings_(settings), self_(std::make_shared<LocalTestAdNetwork*>(this)) {}

// Close buttons hold a weak pointer to self_, so clearing the target here makes a late click do
// nothing even if a handler has it locked.
LocalTestAdNetwork::~LocalTestAdNetwork() {
    *self_ = nullptr;
}

// Unscaled time keeps loads and countdowns independent of the game's time scale. Without an engine
// the time reads as 0.
double LocalTestAdNetwork::Now() const {
    Engine* engine = Engine::Current();
    return engine ? engine->Clock().unscaledTime : 0;
}

// Each call adds the rate and a hit takes 1 back, so the remainder carries over. At 0.25 the
// credit runs 0.25, 0.5, 0.75, 1 and the fourth call hits; a rate of 0 never hits and a rate of 1
// hits on every call.
bool LocalTestAdNetwork::Spread(float rate, float& credit) {
    credit += rate;
    // A small margin, so that rates such as 0.1 summed ten times still reach 1.
    if (credit < 1 - 1e-4f) return false;
    credit -= 1;
    return true;
}

// The key is ignored, and a repeated call changes nothing.
void LocalTestAdNetwork::Init(const std::optional<std::string>&) {
    if (initialized_) return;
    initialized_ = true;
    // Rewarded videos are the SDK's own business: the first one loads at once.
    StartLoad(rewarded_, settings_.rewarded);
}

// A request is dropped while a load is running or its advert is still unused, so repeated calls
// cannot push the deadline back. At time 12 with loadSeconds 2, the load falls due at 14.
void LocalTestAdNetwork::StartLoad(Load& load, const TestAdKindSettings& kind) {
    if (load.loading || load.loaded) return;
    load.loading = true;
    load.dueAt = Now() + kind.loadSeconds;
}

void LocalTestAdNetwork::LoadInterstitial() {
    StartLoad(interstitial_, settings_.interstitial);
}

void LocalTestAdNetwork::LoadBanner() {
    StartLoad(banner_, settings_.banner);
}

// Only the wish is recorded here; UpdateBanner acts on it, so this may be called before or after
// the banner has loaded.
void LocalTestAdNetwork::DisplayBanner() {
    bannerDisplayed_ = true;
}

// The loaded state is kept, so DisplayBanner can bring the banner back without another load.
void LocalTestAdNetwork::HideBanner() {
    bannerDisplayed_ = false;
}

bool LocalTestAdNetwork::BannerVisible() const {
    GameObject* view = bannerView_.Get();
    return view && view->ActiveSelf();
}

// Settles each load whose deadline has passed. An interstitial or banner that does not fill stays
// unloaded until the game asks again, while a rewarded video retries without reporting anything.
void LocalTestAdNetwork::FinishLoads() {
    const double now = Now();
    const AdError noFill{NO_FILL_CODE, "No fill"};
    if (interstitial_.loading && now >= interstitial_.dueAt) {
        interstitial_.loading = false;
        interstitial_.loaded = Spread(settings_.interstitial.fillRate, interstitial_.fillCredit);
        if (interstitial_.loaded)
            Post([this] { callbacks.interstitialReady.Invoke(); });
        else
            Post([this, noFill] { callbacks.interstitialLoadFailed.Invoke(noFill); });
    }
    if (rewarded_.loading && now >= rewarded_.dueAt) {
        // This must be cleared before the retry below, since StartLoad ignores a load that is
        // still marked as running.
        rewarded_.loading = false;
        rewarded_.loaded = Spread(settings_.rewarded.fillRate, rewarded_.fillCredit);
        if (rewarded_.loaded)
            Post([this] { callbacks.rewardedAvailabilityChanged.Invoke(true); });
        else
            StartLoad(rewarded_, settings_.rewarded);
    }
    if (banner_.loading && now >= banner_.dueAt) {
        banner_.loading = false;
        // Nothing clears this flag afterwards, so once a banner has filled, further LoadBanner
        // calls have no effect.
        banner_.loaded = Spread(settings_.banner.fillRate, banner_.fillCredit);
        if (banner_.loaded)
            Post([this] { callbacks.bannerLoaded.Invoke(); });
        else
            Post([this, noFill] { callbacks.bannerLoadFailed.Invoke(noFill); });
    }
}

void LocalTestAdNetwork::ShowInterstitial() {
    // The order of these tests matters: Spread changes the credit, so it runs only when a show
    // could otherwise succeed. Refusals for other reasons do not disturb the spacing of simulated
    // failures.
    if (showing_ != Showing::Nothing || !interstitial_.loaded ||
        Spread(settings_.interstitial.showFailRate, interstitial_.failCredit)) {
        // The message depends on the loaded flag, so the error is built before the flag is
        // cleared.
        const AdError error{SHOW_FAILED_CODE,
                            interstitial_.loaded ? "Show failed" : "No ads to show"};
        interstitial_.loaded = false;
        Post([this, error] { callbacks.interstitialShowFailed.Invoke(error); });
        return;
    }
    interstitial_.loaded = false;
    BuildAdvert(Showing::Interstitial);
    Post([this] {
        callbacks.interstitialOpened.Invoke();
        callbacks.interstitialShowSucceeded.Invoke();
    });
}

void LocalTestAdNetwork::ShowRewardedVideo() {
    if (showing_ != Showing::Nothing || !rewarded_.loaded ||
        Spread(settings_.rewarded.showFailRate, rewarded_.failCredit)) {
        const AdError error{SHOW_FAILED_CODE, rewarded_.loaded ? "Show failed" : "No ads to show"};
        const bool wasLoaded = rewarded_.loaded;
        rewarded_.loaded = false;
        // A failed show still uses up the video, so the next load starts right away. If nothing
        // was loaded, a load may already be running and is left alone.
        if (wasLoaded) StartLoad(rewarded_, settings_.rewarded);
        // Availability is withdrawn first, and only if there was a video to lose; the failure and
        // the close follow in that order.
        Post([this, error, wasLoaded] {
            if (wasLoaded) callbacks.rewardedAvailabilityChanged.Invoke(false);
            callbacks.rewardedShowFailed.Invoke(error);
            callbacks.rewardedClosed.Invoke();
        });
        return;
    }
    rewarded_.loaded = false;
    BuildAdvert(Showing::Rewarded);
    Post([this] {
        callbacks.rewardedAvailabilityChanged.Invoke(false);
        callbacks.rewardedOpened.Invoke();
        callbacks.rewardedStarted.Invoke();
    });
}

// Builds the view and starts the countdown from the current time. Without an engine it returns
// early and showing_ stays Nothing.
void LocalTestAdNetwork::BuildAdvert(Showing kind) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    showing_ = kind;
    shownAt_ = Now();
    granted_ = false;
    const bool rewarded = kind == Showing::Rewarded;

    GameObject& root = CanvasRoot(engine->GetScene(), ADVERT_OBJECT);
    // The cover is a pointer target over the whole screen: no touch reaches the game.
    Fill(root, COVER, true);
    GameObject& stripe = Rect(root, "Stripe", {0, 0.5f}, {1, 0.5f}, {0, 330}, {0, 170});
    Fill(stripe, STRIPE, false);
    Label(Rect(stripe, "Title", {0, 0}, {1, 1}, {}, {-80, -20}), "Test advert", 96, INK, true);
    Label(Rect(root, "Kind", {0, 0.5f}, {1, 0.5f}, {0, 160}, {-120, 90}),
          rewarded ? "Rewarded video" : "Interstitial", 60, TEXT, true);
    Label(Rect(root, "Note", {0, 0.5f}, {1, 0.5f}, {0, 70}, {-120, 70}),
          "Served by the local test ad network", 40, TEXT_SOFT, false);
    countdown_ =
        Ref<UiText>(&Label(Rect(root, "Countdown", {0, 0.5f}, {1, 0.5f}, {0, -120}, {-120, 160}),
                           "", 120, TEXT, true));

    hint_ = Ref<UiText>(&Label(Rect(root, "Hint", {0, 0.5f}, {1, 0.5f}, {0, -250}, {-120, 70}),
                               rewarded ? "Close it before the end and there is no reward"
                                        : "It can be closed when the countdown ends",
                               40, TEXT_SOFT, false));

    // Both anchors are the centre point, so the button is a fixed 520 by 150 units, placed 420
    // below the middle.
    GameObject& close =
        Rect(root, std::string(CLOSE_BUTTON), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -420}, {520, 150});
    Fill(close, CLOSE, true);
    Label(Rect(close, "Label", {0, 0}, {1, 1}, {}, {-40, -20}), "Close", 60, TEXT, true);
    auto& button = close.AddComponent<Button>();
    // The button belongs to the scene and may outlive the network, so the handler checks both the
    // weak pointer and the pointer it leads to.
    button.OnClick().Add([self = std::weak_ptr<LocalTestAdNetwork*>(self_)] {
        if (auto s = self.lock(); s && *s) (*s)->CloseAdvert();
    });
    // An interstitial can only be closed once its countdown has run out.
    close.SetActive(rewarded);

    advert_ = Ref<GameObject>(&root);
    closeButton_ = Ref<GameObject>(&close);
    // Fills in the countdown text at once, as the label was created empty.
    UpdateAdvert();
}

void LocalTestAdNetwork::UpdateAdvert() {
    GameObject* advert = advert_.Get();
    if (showing_ == Showing::Nothing) return;
    if (!advert) {
        // The scene took the view away (it is being unloaded): nothing is on the screen.
        showing_ = Showing::Nothing;
        return;
    }
    // Repeated on each update because roots created since the last one would otherwise come after
    // the advert.
    KeepOnTop(*advert, 0);
    const bool rewarded = showing_ == Showing::Rewarded;
    const TestAdKindSettings& kind = rewarded ? settings_.rewarded : settings_.interstitial;
    // With a countdown of 5 seconds, shown at 10 and now 12.3, 2.7 seconds are left and the label
    // rounds up to 3. It therefore reads 1 until the time is over and never shows 0.
    const double left = kind.countdownSeconds - (Now() - shownAt_);
    UiText* countdown = countdown_.Get();
    if (left > 0) {
        if (countdown) countdown->SetText(fmt::format("{}", static_cast<int>(std::ceil(left))));
        return;
    }
    if (rewarded && !granted_) {
        // Set before posting so that later updates, while the advert waits to be closed, do not
        // grant the reward again.
        granted_ = true;
        if (countdown) countdown->SetText("Reward granted");
        if (UiText* hint = hint_.Get()) hint->SetText("Close it to go back to the game");
        Post([this] {
            callbacks.rewardedEnded.Invoke();
            callbacks.rewardedGranted.Invoke(std::string(REWARDED_PLACEMENT));
        });
    } else if (!rewarded && countdown && !countdown->GetText().empty()) {
        // Emptying the text also makes the condition above false, so this branch runs once per
        // advert.
        countdown->SetText("");
        if (UiText* hint = hint_.Get()) hint->SetText("");
    }
    if (GameObject* close = closeButton_.Get(); close && !close->ActiveSelf())
        close->SetActive(true);
}

// Shared by the close button and outside callers. An interstitial whose button is still hidden
// refuses to close.
void LocalTestAdNetwork::CloseAdvert() {
    if (showing_ == Showing::Nothing) return;
    GameObject* close = closeButton_.Get();
    if (close && !close->ActiveSelf()) return;
    // The kind is remembered because showing_ is reset before the closing events are chosen.
    const Showing closed = showing_;
    showing_ = Showing::Nothing;
    if (GameObject* advert = advert_.Get()) advert->GetScene().Destroy(*advert);
    advert_ = nullptr;
    closeButton_ = nullptr;
    countdown_ = nullptr;
    hint_ = nullptr;
    if (closed == Showing::Rewarded) {
        // The show cleared the loaded flag, so this starts the next video's load. Closing early
        // posts the same closed event; only the missing grant tells the two apart.
        StartLoad(rewarded_, settings_.rewarded);
        Post([this] { callbacks.rewardedClosed.Invoke(); });
    } else {
        Post([this] { callbacks.interstitialClosed.Invoke(); });
    }
}

void LocalTestAdNetwork::UpdateBanner(Engine& engine) {
    const bool wanted = banner_.loaded && bannerDisplayed_;
    GameObject* view = bannerView_.Get();
    if (!wanted) {
        // The view is hidden, not destroyed, and is used again at the next display.
        if (view && view->ActiveSelf()) view->SetActive(false);
        return;
    }
    // Reached on the first display, and again after the scene holding the earlier view has gone.
    if (!view) {
        GameObject& root = CanvasRoot(engine.GetScene(), BANNER_OBJECT);
        GameObject& strip =
            Rect(root, "Strip", {0, 0}, {1, 0}, {0, BANNER_HEIGHT / 2}, {0, BANNER_HEIGHT});
        Fill(strip, BANNER, true);
        Label(Rect(strip, "Label", {0, 0}, {1, 1}, {}, {-60, -30}), "Test banner", 56, TEXT, true);
        bannerView_ = Ref<GameObject>(&root);
        view = &root;
    }
    if (!view->ActiveSelf()) view->SetActive(true);
    // The strip sits on the bottom of the safe area, over the whole width.
    const Screen& screen = engine.Service<Screen>();
    if (auto* rect = view->GetComponent<RectTransform>()) {
        // The safe area is in pixels but offsets are in canvas units, so it is divided by the
        // scale. At a factor of 0.5, an inset of 34 pixels becomes 68 units.
        const float factor = CanvasScaler::ScaleFactorFor(
            static_cast<float>(screen.width), static_cast<float>(screen.height), REFERENCE, 0);
        const float bottom = factor > 0 ? screen.safeArea.y / factor : 0;
        rect->SetOffsetMin({0, bottom});
        rect->SetOffsetMax({0, 0});
    }
    // Below a shown advert, above everything else.
    KeepOnTop(*view, showing_ != Showing::Nothing && advert_ ? 1 : 0);
}

// Moves a root to the given place counted from the end. With six roots, 0 gives index 5 and 1
// gives index 4; the clamp keeps the unsigned subtraction from wrapping when there are too few
// roots.
void LocalTestAdNetwork::KeepOnTop(GameObject& object, std::size_t fromTop) {
    const std::size_t roots = object.GetScene().Roots().size();
    if (roots == 0) return;
    const std::size_t want = roots - 1 - std::min(fromTop, roots - 1);
    if (object.SiblingIndex() != want) object.SetSiblingIndex(want);
}

// Loads settle first, so a banner that fills now also appears now. The advert comes before the
// banner because the banner's place depends on whether an advert is still showing.
void LocalTestAdNetwork::Update(Engine& engine) {
    FinishLoads();
    UpdateAdvert();
    UpdateBanner(engine);
}

}  // namespace engine::sdk
