#include "app/scene/sampler/LogoIntro.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/scene/gui/UiKit.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/widgets/SkeletalAnimStarter.h"

namespace app::sampler {

using engine::Vec2;
using engine::anim::Keyframe;
using engine::anim::SkeletalAnimation;
using engine::anim::Timeline;
using Kind = engine::anim::Timeline::Kind;

namespace {

constexpr float PI = 3.14159265f;
constexpr float KEY_STEP = 1.0f / 60;

// --- easing, u in [0, 1] ---
float EaseOutCubic(float u) {
    const float v = 1 - u;
    return 1 - v * v * v;
}
float EaseOutBack(float u) {
    constexpr float c = 1.9f;  // overshoot about 12 %
    const float v = u - 1;
    return 1 + (c + 1) * v * v * v + c * v * v;
}
float EaseInOutSine(float u) {
    return 0.5f - 0.5f * std::cos(PI * u);
}

/// Keys of `fn(u)` from `start` to `end` seconds, u running 0 to 1, KEY_STEP apart.
std::vector<Keyframe> Sampled(float start, float end, const std::function<Vec2(float)>& fn) {
    std::vector<Keyframe> keys;
    const int steps = std::max(1, static_cast<int>(std::lround((end - start) / KEY_STEP)));
    for (int i = 0; i <= steps; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(steps);
        keys.push_back({start + (end - start) * u, fn(u)});
    }
    return keys;
}

Timeline Track(Kind kind, int target, std::vector<Keyframe> keys) {
    return Timeline{kind, target, std::move(keys)};
}

/// One value eased from `from` to `to` between `start` and `end` seconds.
Timeline Tween(Kind kind, int target, float start, float end, Vec2 from, Vec2 to,
               float (*ease)(float)) {
    return Track(kind, target,
                 Sampled(start, end, [=](float u) { return from + (to - from) * ease(u); }));
}
Timeline Fade(int slot, float start, float end, float to = 1) {
    return Tween(Kind::SlotAlpha, slot, start, end, {0, 0}, {to, 0}, EaseInOutSine);
}

/// A loop over the idle's length: `amplitude` × sin(2π × (cycles × u)) around `base`.
Timeline Wave(Kind kind, int target, Vec2 base, Vec2 amplitude, float cycles) {
    return Track(kind, target, Sampled(0, LOGO_IDLE_SECONDS, [=](float u) {
                     return base + amplitude * std::sin(2 * PI * cycles * u);
                 }));
}

// The arrows' flight: from the top corners down at 35 degrees towards the beam.
constexpr float ARROW_ANGLE = -35;  // degrees, the left arrow (pointing right and down)
const Vec2 ARROW_DIRECTION{std::cos(ARROW_ANGLE * engine::kDegToRad),
                           std::sin(ARROW_ANGLE* engine::kDegToRad)};
constexpr Vec2 ARROW_REST{-232, 178};  // the left arrow's centre; the right one mirrors it
constexpr float ARROW_FLIGHT = 620;    // how far they come from

enum Bone { ROOT, SPLASH, BEAM, HUB, ARROW_L, ARROW_R, TITLE };
enum Slot {
    SPLASH_SLOT,
    BEAM_SLOT,
    ARROW_L_SHAFT,
    ARROW_L_TIP,
    ARROW_R_SHAFT,
    ARROW_R_TIP,
    TITLE_SLOT
};

}  // namespace

engine::anim::SkeletonDataPtr MakeLogoSkeleton() {
    auto data = std::make_shared<engine::anim::SkeletonData>();
    const Vec2 mirror{-ARROW_REST.x, ARROW_REST.y};
    data->bones = {
        {"root", -1, {0, 0}, 0, {1, 1}},         {"splash", ROOT, {-20, 30}, 0, {1, 1}},
        {"beam", ROOT, {0, 0}, 0, {1, 1}},       {"hub", ROOT, {0, 0}, 0, {1, 1}},
        {"arrowL", ROOT, ARROW_REST, 0, {1, 1}}, {"arrowR", ROOT, mirror, 0, {1, 1}},
        {"title", ROOT, {0, -190}, 0, {1, 1}},
    };
    data->slots = {
        {"splash", SPLASH, 0.92f},    {"beam", BEAM, 1},
        {"arrowL.shaft", ARROW_L, 1}, {"arrowL.tip", ARROW_L, 1},
        {"arrowR.shaft", ARROW_R, 1}, {"arrowR.tip", ARROW_R, 1},
        {"title", TITLE, 1},
    };

    // --- intro: everything starts after INTRO_LEAD ---
    constexpr float T0 = INTRO_LEAD;
    SkeletalAnimation intro{"intro", LOGO_INTRO_SECONDS, {}};
    auto& t = intro.timelines;
    // The splash bursts open with a twist.
    t.push_back(Tween(Kind::Scale, SPLASH, T0, T0 + 0.45f, {0, 0}, {1, 1}, EaseOutBack));
    t.push_back(Tween(Kind::Rotate, SPLASH, T0, T0 + 0.5f, {-60, 0}, {0, 0}, EaseOutCubic));
    t.push_back(Fade(SPLASH_SLOT, T0, T0 + 0.2f, 0.92f));
    // The beam spins in a whole turn while it stretches out, then the hub pops on.
    t.push_back(Tween(Kind::Rotate, BEAM, T0 + 0.1f, T0 + 0.8f, {-360, 0}, {0, 0}, EaseOutCubic));
    t.push_back(Tween(Kind::Scale, BEAM, T0 + 0.1f, T0 + 0.6f, {0.08f, 0.6f}, {1, 1}, EaseOutBack));
    t.push_back(Fade(BEAM_SLOT, T0 + 0.1f, T0 + 0.25f));
    t.push_back(Tween(Kind::Scale, HUB, T0 + 0.62f, T0 + 0.9f, {0, 0}, {1, 1}, EaseOutBack));
    // The arrows shoot in along their flight, one after the other, and stop short of the beam.
    const auto flight = [&](int bone, int shaft, int tip, float start, Vec2 direction) {
        t.push_back(Tween(Kind::Translate, bone, start, start + 0.38f, -direction * ARROW_FLIGHT,
                          {0, 0}, EaseOutCubic));
        t.push_back(Fade(shaft, start, start + 0.12f));
        t.push_back(Fade(tip, start, start + 0.12f));
    };
    flight(ARROW_L, ARROW_L_SHAFT, ARROW_L_TIP, T0 + 0.7f, ARROW_DIRECTION);
    flight(ARROW_R, ARROW_R_SHAFT, ARROW_R_TIP, T0 + 0.85f,
           {-ARROW_DIRECTION.x, ARROW_DIRECTION.y});
    // Each arrival nudges the whole emblem.
    t.push_back(Track(Kind::Scale, ROOT, Sampled(T0 + 1.05f, T0 + 1.5f, [](float u) {
                          const float bump =
                              0.035f * std::sin(PI * std::min(1.0f, u * 2.2f)) +
                              0.03f * std::sin(PI * std::clamp(u * 2.2f - 0.75f, 0.0f, 1.0f));
                          return Vec2{1 + bump, 1 + bump};
                      })));
    // The title drops in from above, large, and settles.
    t.push_back(
        Tween(Kind::Scale, TITLE, T0 + 1.15f, T0 + 1.6f, {1.7f, 1.7f}, {1, 1}, EaseOutBack));
    t.push_back(
        Tween(Kind::Translate, TITLE, T0 + 1.15f, T0 + 1.6f, {0, 70}, {0, 0}, EaseOutCubic));
    t.push_back(Fade(TITLE_SLOT, T0 + 1.15f, T0 + 1.35f));
    data->animations.push_back(std::move(intro));

    // --- idle: waves that start and end at the setup pose ---
    SkeletalAnimation idle{"idle", LOGO_IDLE_SECONDS, {}};
    auto& w = idle.timelines;
    w.push_back(Wave(Kind::Rotate, BEAM, {0, 0}, {7, 0}, 1));
    w.push_back(Wave(Kind::Translate, ARROW_L, {0, 0}, ARROW_DIRECTION * 12, 2));
    w.push_back(Wave(Kind::Translate, ARROW_R, {0, 0},
                     Vec2{-ARROW_DIRECTION.x, ARROW_DIRECTION.y} * -12, 2));
    w.push_back(Wave(Kind::Scale, SPLASH, {1, 1}, {0.04f, 0.04f}, 2));
    w.push_back(Wave(Kind::Rotate, SPLASH, {0, 0}, {-4, 0}, 1));
    w.push_back(Wave(Kind::Translate, TITLE, {0, 0}, {0, 7}, 1));
    data->animations.push_back(std::move(idle));
    return data;
}

engine::GameObject& AddLogoRig(engine::GameObject& parent) {
    using namespace app::ui;
    engine::GameObject& logo = Placed(parent, "Logo", {0.5f, 0.5f}, {0, 0}, {900, 620});
    logo.AddComponent<engine::CanvasGroup>();
    auto& rig = logo.AddComponent<engine::anim::SkeletonRig>();
    rig.SetData(MakeLogoSkeleton());

    // Bones are objects centred on their parent, so a bone's position is its offset.
    engine::GameObject& root = Placed(logo, "Root", {0.5f, 0.5f}, {0, 0}, {900, 620});
    rig.BindBone("root", root);
    const auto bone = [&](const char* name, Vec2 size) -> engine::GameObject& {
        engine::GameObject& o = Placed(root, name, {0.5f, 0.5f}, {0, 0}, size);
        rig.BindBone(name, o);
        return o;
    };
    const auto part = [](engine::GameObject& o, std::string_view sprite, engine::Color color) {
        engine::UiImage& image = AddImage(o, sprite, color);
        image.SetRaycastTarget(false);
        return std::ref(image);
    };

    engine::GameObject& splash = bone("splash", {400, 400});
    rig.BindSlot("splash", part(splash, "slad_2", {1.0f, 0.55f, 0.2f, 1}).get());

    // The arrows: shaft and tip turned along the flight (rectangles do not turn, so the
    // tip's place along the arrow is worked out here). The shaft's centre is 28 behind
    // the arrow's centre, the tip's 86 ahead.
    const auto arrow = [&](const char* name, Vec2 direction, float angle) {
        engine::GameObject& o = bone(name, {240, 240});
        engine::GameObject& shaft = Placed(o, "Shaft", {0.5f, 0.5f}, direction * -28, {176, 56});
        shaft.SetLocalRotation(angle);
        rig.BindSlot(std::string(name) + ".shaft", part(shaft, "arrow", palette::WHITE).get());
        engine::GameObject& tip = Placed(o, "Tip", {0.5f, 0.5f}, direction * 86, {56, 48});
        tip.SetLocalRotation(angle);
        rig.BindSlot(std::string(name) + ".tip", part(tip, "arrow_tip", palette::WHITE).get());
    };
    arrow("arrowL", ARROW_DIRECTION, ARROW_ANGLE);
    arrow("arrowR", {-ARROW_DIRECTION.x, ARROW_DIRECTION.y}, 180 - ARROW_ANGLE);

    engine::GameObject& beam = bone("beam", {640, 50});
    rig.BindSlot("beam", part(beam, "beam", palette::WHITE).get());
    engine::GameObject& hub = bone("hub", {88, 88});
    part(hub, "beam_pivot", palette::WHITE);

    engine::GameObject& title = bone("title", {900, 190});
    rig.BindSlot("title", AddLabel(title, "VANTLE", {170}));

    logo.AddComponent<Gui::SkeletalAnimStarter>();
    return logo;
}

}  // namespace app::sampler
