/*
 * Keeps one set of safe-area anchors per engine and applies it to UI rectangles. Apply computes
 * the anchors, Fit copies them to a rectangle, and Refresh redoes both for the registered
 * rectangles when the screen has changed. The state lives in a SafeAreaState service, so an engine
 * must be running for these calls. Fit and the anchor getters compute the anchors on first use if
 * nothing has applied them yet.
 */
#include "core/SafeAreaHandler.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/RectTransform.h"

namespace Gui {

namespace {

struct SafeAreaState {
    // Empty until the first Apply; AppliedState and Refresh both take that as a sign that the
    // anchors must still be computed.
    std::optional<engine::PixelRect> lastSafeArea;
    engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    engine::Vec2 anchorMin{0, 0};
    engine::Vec2 anchorMax{1, 1};
    std::vector<engine::Ref<engine::RectTransform>> registered;
    engine::Ref<engine::RectTransform> handledScreen;
    std::function<void()> prepareCanvasScalers;
};

engine::Engine& CurrentEngine() {
    engine::Engine* e = engine::Engine::Current();
    VANTLE_CHECK(e != nullptr, "SafeAreaHandler: used with no engine running");
    return *e;
}

SafeAreaState& State() {
    return CurrentEngine().Service<SafeAreaState>();
}
const engine::Screen& CurrentScreen() {
    return CurrentEngine().Service<engine::Screen>();
}

// Anchors follow the screen's safe area until one has been applied.
SafeAreaState& AppliedState() {
    SafeAreaState& s = State();
    if (!s.lastSafeArea) SafeAreaHandler::Apply(CurrentScreen().safeArea);
    return s;
}

}  // namespace

void SafeAreaHandler::Apply(engine::PixelRect safeArea) {
    SafeAreaState& s = State();
    const engine::Screen& screen = CurrentScreen();
    s.lastSafeArea = safeArea;
    s.lastOrientation = screen.Orientation();
    // At least 1, so a screen size of 0 cannot lead to a division by zero.
    const float w = static_cast<float>(std::max(1, screen.width));
    const float h = static_cast<float>(std::max(1, screen.height));
    // On a 1000 x 2000 screen, a safe area at (0, 100) measuring 1000 x 1800 gives the anchors (0,
    // 0.05) and (1, 0.95).
    s.anchorMin = {safeArea.x / w, safeArea.y / h};
    s.anchorMax = {(safeArea.x + safeArea.width) / w, (safeArea.y + safeArea.height) / h};
}

void SafeAreaHandler::Fit(engine::RectTransform& rect) {
    const SafeAreaState& s = AppliedState();
    rect.SetAnchorMin(s.anchorMin);
    rect.SetAnchorMax(s.anchorMax);
}

void SafeAreaHandler::Refresh() {
    SafeAreaState& s = State();
    const engine::Screen& screen = CurrentScreen();
    if (s.lastSafeArea && *s.lastSafeArea == screen.safeArea &&
        s.lastOrientation == screen.Orientation())
        return;
    if (s.prepareCanvasScalers) s.prepareCanvasScalers();
    Apply(screen.safeArea);
    std::erase_if(s.registered, [](const auto& r) { return !r; });
    const auto fitted = s.registered;  // a fit may register more
    for (const auto& ref : fitted)
        if (engine::RectTransform* rect = ref.Get()) Fit(*rect);
}

void SafeAreaHandler::Register(engine::RectTransform& rect) {
    SafeAreaState& s = State();
    if (!IsRegistered(rect)) s.registered.emplace_back(&rect);
}

void SafeAreaHandler::Unregister(const engine::RectTransform& rect) {
    // The same pass drops references whose rectangle has been destroyed.
    std::erase_if(State().registered, [&](const auto& r) { return !r || r.Get() == &rect; });
}

bool SafeAreaHandler::IsRegistered(const engine::RectTransform& rect) {
    const auto& list = State().registered;
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == &rect; });
}

void SafeAreaHandler::HandOverScreen(engine::RectTransform* screenRect, bool useSafeArea) {
    SafeAreaState& s = State();
    if (engine::RectTransform* previous = s.handledScreen.Get()) Unregister(*previous);
    // Cleared even when no new screen is registered, so the next hand-over does not unregister the
    // old one a second time.
    s.handledScreen.Reset();
    if (screenRect && useSafeArea) {
        // Fitted here because the Refresh below returns early when the screen is unchanged. If the
        // screen did change, being registered gets the rectangle fitted again with the new
        // anchors.
        Fit(*screenRect);
        Register(*screenRect);
        s.handledScreen = screenRect;
    }
    Refresh();
}

engine::Vec2 SafeAreaHandler::AnchorMin() {
    return AppliedState().anchorMin;
}
engine::Vec2 SafeAreaHandler::AnchorMax() {
    return AppliedState().anchorMax;
}

void SafeAreaHandler::SetCanvasScalerPreparer(std::function<void()> prepare) {
    State().prepareCanvasScalers = std::move(prepare);
}

}  // namespace Gui
