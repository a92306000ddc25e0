// Particle bursts and trails: when they play, how long they live, what they
// draw, and that scaled time drives them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"

namespace {

using Rgba = engine::Image::Rgba;

// An orthographic size is half the view height, so size 5 shows 10 world units; on a 200-pixel
// screen that is 20 pixels a unit, with the world origin at the centre. The camera stands at z -10
// to look at sprites on the z 0 plane.
void AddCamera(engine::Engine& e, float size) {
    auto& cam = e.GetScene().CreateObject("cam");
    cam.SetTag("MainCamera");
    cam.SetLocalPosition({0, 0, -10});
    auto& c = cam.AddComponent<engine::Camera>();
    c.SetOrthographicSize(size);
    c.SetBackgroundColor({0, 0, 0, 1});
}

// Pixels whose colour leans towards `hue` (each channel scaled to the brightest).
int PixelsTinted(const engine::Image& img, Rgba hue) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const Rgba p = img.GetPixel(x, y);
            const int m = std::max({p.r, p.g, p.b});
            // Near-black pixels carry too little colour to judge a hue, and skipping them also
            // keeps the division by m below from dividing by zero.
            if (m < 40) continue;
            // Scaling by the brightest channel makes faded particles count too: (100, 50, 0)
            // becomes (255, 127, 0), which is within 40 of the orange (255, 128, 0).
            auto near = [&](int c, int h) { return std::abs(c * 255 / m - h) < 40; };
            if (near(p.r, hue.r) && near(p.g, hue.g) && near(p.b, hue.b)) ++n;
        }
    return n;
}

void MaybeKeep(const engine::Image& img, const char* name) {
    // Setting the variable to anything, even nothing, turns this on. The name is relative, so the
    // picture lands in the working directory, and a failed save doesn't fail the test.
    if (std::getenv("VANTLE_KEEP_PICTURES")) engine::SavePng(img, name);
}

TEST(ParticleBurst, CopyPlaysOnTheFirstFrameWithTheColourSetAfterCreation) {
    engine::Engine e;
    rendertest::SetScreen(e, 200, 200);
    AddCamera(e, 5);
    auto& templ = e.GetScene().CreateTemplate("burst");
    auto& proto = templ.AddComponent<engine::ParticleBurst>();
    proto.SetCount(30);
    proto.SetLifetime(1.0f);
    e.GetScene().Load();

    // The copy is made after Load, as in a running game, and takes its count of 30 and one-second
    // lifetime from the template.
    auto& copy = e.GetScene().Instantiate(templ, nullptr, engine::Vec3{1, 1, 0});
    auto& burst = *copy.GetComponent<engine::ParticleBurst>();
    burst.SetStartColor({1, 0.5f, 0, 1});  // set right after the copy, as a spawner does
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_EQ(burst.AliveCount(), 0u) << "nothing leaves before the first frame";

    e.RunFrame(1.0 / 60);
    EXPECT_EQ(burst.AliveCount(), 30u);
    // With the frame above this makes 13 frames, about 0.22 s: time to spread out, yet well within
    // the one-second lifetime.
    for (int i = 0; i < 12; ++i) e.RunFrame(1.0 / 60);
    const auto shot = engine::Graphics::Of(e).CaptureScreen();
    ASSERT_TRUE(shot);
    MaybeKeep(*shot, "burst.png");
    EXPECT_GT(PixelsTinted(*shot, {255, 128, 0, 255}), 100) << "orange particles are visible";

    // Brings the total to 73 frames, about 1.22 s, past the lifetime of 1 s.
    for (int i = 0; i < 60; ++i) e.RunFrame(1.0 / 60);
    EXPECT_EQ(burst.AliveCount(), 0u) << "every particle is gone after its lifetime";
    EXPECT_FALSE(burst.IsPlaying());
}

TEST(ParticleBurst, FreezesAtTimeScaleZeroAndReplaysWhenReactivated) {
    engine::Engine e;
    auto& o = e.GetScene().CreateObject("burst");
    auto& burst = o.AddComponent<engine::ParticleBurst>();
    burst.SetLifetime(0.5f);
    e.GetScene().Load();
    e.RunFrame(1.0 / 60);
    // No count is set here, so 24 is the component's default.
    ASSERT_EQ(burst.AliveCount(), 24u);
    e.Settings().timeScale = 0;
    // Two seconds of frames, four times the lifetime, so particles aged by unscaled time would be
    // gone.
    for (int i = 0; i < 120; ++i) e.RunFrame(1.0 / 60);
    EXPECT_EQ(burst.AliveCount(), 24u) << "stopped game time holds the particles";
    e.Settings().timeScale = 1;
    // 40 frames are about 0.67 s, which outlasts the 0.5 s lifetime once time runs again.
    for (int i = 0; i < 40; ++i) e.RunFrame(1.0 / 60);
    EXPECT_EQ(burst.AliveCount(), 0u);

    o.SetActive(false);
    o.SetActive(true);
    e.RunFrame(1.0 / 60);
    EXPECT_EQ(burst.AliveCount(), 24u) << "a pooled burst plays again on activation";
}

TEST(TrailRenderer, RibbonFollowsTheObjectAndFadesAfterItsTime) {
    engine::Engine e;
    rendertest::SetScreen(e, 200, 200);
    AddCamera(e, 5);  // 20 pixels a unit
    auto& o = e.GetScene().CreateObject("tip");
    auto& trail = o.AddComponent<engine::TrailRenderer>();
    trail.SetTime(0.25f);
    trail.SetStartWidth(0.5f);
    trail.SetStartColor({0, 1, 0, 1});
    // The end colour is the same green at zero alpha, so the tail loses brightness but keeps its
    // hue.
    trail.SetEndColor({0, 1, 0, 0});
    e.GetScene().Load();

    // Sweep from left to right across the screen in 20 frames.
    for (int i = 0; i <= 20; ++i) {
        o.SetLocalPosition({-4.0f + 0.4f * static_cast<float>(i), 0, 0});
        e.RunFrame(1.0 / 60);
    }
    // A quarter second holds about 15 frames of points, so the earliest of the 21 positions have
    // already dropped off.
    EXPECT_GT(trail.PointCount(), 10u);
    auto shot = engine::Graphics::Of(e).CaptureScreen();
    ASSERT_TRUE(shot);
    MaybeKeep(*shot, "trail.png");
    // Near the head (x = 4 units, pixel 180) the ribbon is bright; it fades towards its tail.
    const Rgba head = shot->GetPixel(175, 100), older = shot->GetPixel(120, 100);
    // Pixel 175 is x 3.75, passed in the last frames; pixel 120 is x 1, passed about 8 frames
    // earlier, half the trail's time.
    EXPECT_GT(head.g, 180);
    EXPECT_LT(older.g, head.g);
    // Row 60 lies 40 pixels, or 2 units, off the path, while the ribbon reaches only 5 pixels to
    // either side.
    EXPECT_EQ(shot->GetPixel(175, 60), (Rgba{0, 0, 0, 255})) << "the ribbon is half a unit wide";

    trail.SetEmitting(false);
    const std::size_t before = trail.PointCount();
    for (int i = 0; i < 5; ++i) {
        // The jump would add a point if the trail were still emitting.
        o.SetLocalPosition({0, 3, 0});
        e.RunFrame(1.0 / 60);
    }
    EXPECT_LT(trail.PointCount(), before) << "no new points; old ones drop off";
    for (int i = 0; i < 40; ++i) e.RunFrame(1.0 / 60);
    EXPECT_EQ(trail.PointCount(), 0u);
    shot = engine::Graphics::Of(e).CaptureScreen();
    EXPECT_EQ(PixelsTinted(*shot, {0, 255, 0, 255}), 0) << "the ribbon has faded away";
}

}  // namespace
