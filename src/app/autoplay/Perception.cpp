/*
 * Decides when an arrow has been found, by comparing its time on the screen with a delay that
 * grows as its contrast falls. Noticed keeps a start time per arrow and asks ArrowContrast and
 * NoticeDelay anew on each call. The contrast comes from the arrow's tint, the backdrop pixel
 * beneath it and the veil's opacity. EndFrame must follow the frame's Noticed calls, because it
 * drops the arrows they did not mention.
 */
#include "app/autoplay/Perception.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace app::autoplay {

namespace {

// The arrow art's colours (tools/assetgen/sprites.py): its shaft, nearly white, and the
// dark edge round it, both multiplied by the arrow's tint.
constexpr float SHAFT_SRGB = 0.95f;
constexpr float EDGE_SRGB[3] = {0x0B / 255.0f, 0x1B / 255.0f, 0x3A / 255.0f};
// What the field is taken to be where no backdrop is found.
constexpr float FIELD_FALLBACK_LUMINANCE = 0.2f;

// Undoes the sRGB curve, because luminance is a weighted sum of linear light, not of stored colour
// values.
float Linear(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

float Luminance(float r, float g, float b) {
    return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b);
}

/// The backdrop's colour under `world`, in sRGB 0..1 (none when there is no backdrop there).
bool BackdropAt(engine::Engine& engine, engine::Vec2 world, float (&rgb)[3]) {
    const engine::GameObject* backdrop = engine.GetScene().Find("PlayfieldBackground");
    if (!backdrop) return false;
    const auto* renderer = backdrop->GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->GetSprite() || !renderer->GetSprite()->image) return false;
    const engine::Sprite& sprite = *renderer->GetSprite();
    const engine::Vec2 local = backdrop->InverseTransformPoint(world);
    const engine::Vec2 size = sprite.WorldSize();
    if (size.x <= 0 || size.y <= 0) return false;
    // The pivot is a fraction of the sprite's size, so adding it moves the origin to the lower
    // left corner: with a pivot of 0.5, a local x of 0 gives u = 0.5.
    const float u = local.x / size.x + sprite.pivot.x;
    const float v = local.y / size.y + sprite.pivot.y;
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    // Scaling by width - 1 makes u = 1 land on the last column instead of one past it.
    const int x = static_cast<int>(sprite.rect.x + u * (sprite.rect.width - 1));
    // Image rows run downwards while v runs upwards, hence the flip: v = 1 reads the top row.
    const int y = static_cast<int>(sprite.rect.y + (1 - v) * (sprite.rect.height - 1));
    const engine::Image::Rgba p = sprite.image->GetPixel(x, y);
    const engine::Color tint = renderer->GetColor();
    rgb[0] = p.r / 255.0f * tint.r;
    rgb[1] = p.g / 255.0f * tint.g;
    rgb[2] = p.b / 255.0f * tint.b;
    return true;
}

/// How much of the field mode 3's veil hides (its black's opacity).
float VeilOpacity(engine::Engine& engine) {
    const engine::GameObject* veil = engine.GetScene().Find("FieldDarkness");
    if (!veil || !veil->ActiveInHierarchy()) return 0;
    const auto* renderer = veil->GetComponent<engine::SpriteRenderer>();
    return renderer ? std::clamp(renderer->GetColor().a, 0.0f, 1.0f) : 0;
}

bool OnScreen(engine::Engine& engine, engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a camera there is nothing to measure against, so every arrow counts as on the
    // screen.
    if (!camera) return true;
    const engine::Vec3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
    const engine::Screen& screen = engine.Service<engine::Screen>();
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(screen.width) &&
           p.y <= static_cast<float>(screen.height);
}

}  // namespace

float Perception::Contrast(float a, float b) {
    // The larger luminance goes on top, so the order of the arguments does not matter and equal
    // ones give 1. White on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

float Perception::NoticeDelay(float contrast) {
    if (!(contrast < CLEAR_CONTRAST)) return 0;
    const float c = std::max(contrast, 1.0f);
    const float ratio = CLEAR_CONTRAST / c;
    // The curve starts from 0 at CLEAR_CONTRAST, so there is no jump there, and at a contrast of 1
    // it gives 0.25 x (9 - 1) = 2 s, exactly the cap.
    return std::min(MAX_NOTICE_SECONDS, NOTICE_SECONDS_PER_STEP * (ratio * ratio - 1));
}

float Perception::ArrowContrast(engine::Engine& engine, const engine::GameObject& arrow) const {
    engine::Color tint{1, 1, 1, 1};
    if (const auto* sprite = arrow.GetComponent<engine::SpriteRenderer>())
        tint = sprite->GetColor();
    // The tint multiplies the sRGB values before they are made linear; its alpha plays no part.
    const float shaft = Luminance(SHAFT_SRGB * tint.r, SHAFT_SRGB * tint.g, SHAFT_SRGB * tint.b);
    const float edge =
        Luminance(EDGE_SRGB[0] * tint.r, EDGE_SRGB[1] * tint.g, EDGE_SRGB[2] * tint.b);
    float field = FIELD_FALLBACK_LUMINANCE;
    const engine::Vec3 at = arrow.Position();
    float rgb[3];
    if (BackdropAt(engine, {at.x, at.y}, rgb)) {
        // The veil is black blended over the field: each channel keeps (1 - opacity).
        const float keep = 1.0f - VeilOpacity(engine);
        field = Luminance(rgb[0] * keep, rgb[1] * keep, rgb[2] * keep);
    }
    // Either contrast is enough to give the arrow away. A black tint brings shaft and edge both to
    // luminance 0, a contrast of 1, so the field alone then decides.
    return std::max(Contrast(shaft, edge), Contrast(shaft, field));
}

bool Perception::Noticed(engine::Engine& engine, const engine::GameObject& arrow, double now) {
    // An arrow not yet known gets a fresh entry here, with onScreenSince at -1.
    Watch& w = watched_[&arrow];
    w.askedThisFrame = true;
    const engine::Vec3 at = arrow.Position();
    if (!OnScreen(engine, {at.x, at.y})) {
        // Leaving the screen discards the time gathered, so the search starts over when the arrow
        // returns.
        w.onScreenSince = -1;
        return false;
    }
    if (w.onScreenSince < 0) w.onScreenSince = now;
    // The delay follows the present contrast, so an arrow already noticed can become unnoticed
    // again if it fades into the field.
    return now - w.onScreenSince >= NoticeDelay(ArrowContrast(engine, arrow));
}

void Perception::EndFrame() {
    // Erase before clearing the flags: in the other order every arrow would look unasked and lose
    // its start time.
    std::erase_if(watched_, [](auto& kv) { return !kv.second.askedThisFrame; });
    for (auto& [arrow, w] : watched_) w.askedThisFrame = false;
}

}  // namespace app::autoplay
