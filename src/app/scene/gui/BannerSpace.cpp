/*
 * Converts the banner strip's height from screen pixels into the units of the canvas this object
 * sits in, and writes it as the rectangle's bottom offset.
 */
#include "app/scene/gui/BannerSpace.h"

#include "app/scene/gui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace app::ui {

namespace {
constexpr float STRIP_REFERENCE_WIDTH = 1080;
}

float BannerSpace::StripPixels(float screenWidth) {
    // A width-matched canvas draws screenWidth / 1080 pixels per layout unit.
    return STRIP_HEIGHT * screenWidth / STRIP_REFERENCE_WIDTH;
}

float BannerSpace::BottomOffset(float screenWidth, float canvasScale) const {
    // Avoids dividing by a zero or negative scale.
    if (canvasScale <= 0) return STRIP_HEIGHT + gap;
    // On a screen 1536 wide at scale 1.0667, the strip is 213.3 pixels, so 200 units, or 216 with
    // the default gap.
    return StripPixels(screenWidth) / canvasScale + gap;
}

void BannerSpace::Apply() {
    auto* rect = Object().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const auto* scaler = Object().GetComponentInParent<engine::CanvasScaler>();
    const engine::Screen& screen = GetEngine().Service<engine::Screen>();
    const float scale = scaler ? scaler->ScaleFactor() : 1.0f;
    const float bottom = BottomOffset(static_cast<float>(screen.width), scale);
    // Runs every frame, so an unchanged offset is not written again.
    if (rect->OffsetMin().y != bottom) rect->SetOffsetMin({rect->OffsetMin().x, bottom});
}

engine::GameObject& AddBannerSafeBody(engine::GameObject& parent, std::string name) {
    engine::GameObject& body = Stretched(parent, std::move(name));
    body.AddComponent<BannerSpace>();
    return body;
}

}  // namespace app::ui
