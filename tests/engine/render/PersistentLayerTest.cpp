// Persistent renderers drawn through a camera's persistent layer: the picture is
// the one drawing them directly gives (two scenes, one with the layer and one
// without, go through the same changes and are compared after each), and the layer
// draws each renderer once, again only when what it holds changed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Image;
using Rgba = engine::Image::Rgba;

// A soft disc, like a stain: opaque in the middle, fading to nothing at its rim.
std::shared_ptr<const engine::Sprite> SoftDisc() {
    auto image = std::make_shared<Image>(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) - 11.5f, static_cast<float>(y) - 11.5f);
            const float a = std::clamp((12.0f - d) / 5.0f, 0.0f, 1.0f);
            image->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))});
        }
    return engine::Sprite::FromImage(std::move(image), 10);
}

// One of a pair of scenes: a backdrop, stains in between and a bar over them.
struct Field {
    engine::Engine e;
    engine::GameObject* camera = nullptr;
    std::vector<engine::Ref<engine::GameObject>> stains;
    bool persistent;

    explicit Field(bool withLayer) : persistent(withLayer) {
        rendertest::SetScreen(e, 120, 200);
        auto& cam = e.GetScene().CreateObject("Main Camera");
        cam.SetTag(std::string(engine::Camera::kMainCameraTag));
        cam.SetLocalPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>().SetOrthographicSize(10);
        camera = &cam;
        auto& back = e.GetScene().CreateObject("backdrop");
        back.SetLocalScale({1, 2, 1});
        back.AddComponent<engine::SpriteRenderer>(rendertest::QuadrantSprite(100))
            .SetSortingOrder(-100);
        auto& bar = e.GetScene().CreateObject("bar");
        bar.AddComponent<engine::SpriteRenderer>(
               rendertest::SolidSprite({255, 255, 255, 255}, 80, 8))
            .SetColor({0.1f, 0.1f, 0.9f, 0.5f});
        for (int i = 0; i < 40; ++i) AddStain(i);
        e.GetScene().Load();
        e.RunFrame(1.0 / 60);
    }

    void AddStain(int i) {
        auto& o = e.GetScene().CreateObject("stain");
        const float a = static_cast<float>(i) * 2.399f;
        const float r = 0.6f + 0.9f * std::sqrt(static_cast<float>(i));
        o.SetLocalPosition({r * std::cos(a), r * std::sin(a), 0});
        o.SetLocalRotation(static_cast<float>(i * 37 % 360));
        o.SetLocalScale({1.0f + 0.02f * static_cast<float>(i % 12), 1.0f, 1});
        auto& s = o.AddComponent<engine::SpriteRenderer>(SoftDisc());
        s.SetColor({0.3f + 0.015f * static_cast<float>(i), 0.9f - 0.02f * static_cast<float>(i),
                    0.4f, i % 3 == 0 ? 1.0f : 0.8f});
        s.SetSortingOrder(-10);
        s.SetPersistent(persistent);
        stains.emplace_back(&o);
    }

    Image Capture() {
        e.RunFrame(1.0 / 60);
        std::optional<Image> shot = engine::Graphics::Of(e).CaptureScreen();
        EXPECT_TRUE(shot);
        return shot ? *shot : Image();
    }
    const engine::SceneRenderer::Stats& Stats() {
        return engine::Graphics::Of(e).Offscreen()->LastFrameStats();
    }
};

// Pixels whose channels differ by more than `tolerance`.
int Differing(const Image& a, const Image& b, int tolerance) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Rgba p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                std::abs(p.b - q.b) > tolerance)
                ++n;
        }
    return n;
}

struct Change {
    std::string name;
    std::function<void(Field&)> apply;
    int layerDraws;  // renderers drawn into the layer in the frame after the change
};

}  // namespace

// Each change in turn, on both fields (one engine at a time: the layered field's pictures
// are kept, then the direct field goes through the same changes); after each the pictures
// agree within 8-bit rounding (4 levels) and the layer drew only what it had to.
TEST(PersistentLayer, LooksLikeDrawingEachRendererAndRedrawsOnlyWhatChanged) {
    const std::vector<Change> changes = {
        {"first frame", [](Field&) {}, 40},
        {"nothing changed", [](Field&) {}, 0},
        {"two stains land", [](Field& f) { f.AddStain(40), f.AddStain(41); }, 2},
        {"one stain goes", [](Field& f) { f.e.GetScene().Destroy(*f.stains[5]); }, 41},
        {"one is hidden", [](Field& f) { f.stains[7]->SetActive(false); }, 40},
        {"one moves",
         [](Field& f) {
             f.stains[9]->SetLocalPosition({1, 1, 0});
         },
         40},
        {"one changes colour",
         [](Field& f) {
             f.stains[11]->GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0.5f});
         },
         40},
        {"the camera moves",
         [](Field& f) {
             f.camera->SetLocalPosition({0.5f, 0, -10});
         },
         40},
        {"the screen grows", [](Field& f) { rendertest::SetScreen(f.e, 160, 240); }, 40},
        // A plain renderer between them in the draw order: all are drawn directly.
        {"a plain one between",
         [](Field& f) {
             f.stains[20]->GetComponent<engine::SpriteRenderer>()->SetPersistent(false);
         },
         0},
        {"the field is cleared",
         [](Field& f) {
             for (const auto& s : f.stains)
                 if (s) f.e.GetScene().Destroy(*s);
         },
         0},
    };
    std::vector<Image> layeredPictures;
    {
        Field layered(true);
        for (const Change& c : changes) {
            SCOPED_TRACE(c.name);
            c.apply(layered);
            layeredPictures.push_back(layered.Capture());
            EXPECT_EQ(layered.Stats().layerDraws, c.layerDraws);
        }
        // Nothing persistent left: no layer is shown.
        EXPECT_EQ(layered.Stats().layerRenderers, 0);
    }
    Field direct(false);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(changes[i].name);
        changes[i].apply(direct);
        const Image picture = direct.Capture();
        EXPECT_EQ(direct.Stats().layerDraws, 0);
        // Both ways round to 8 bits at every blend; where many translucent stains overlap the
        // two sums part by a few levels.
        EXPECT_EQ(Differing(layeredPictures[i], picture, 4), 0);
    }
}

// Once drawn, a layer of many renderers is shown with the same few draws as an empty field.
TEST(PersistentLayer, ShowsEveryHeldRendererWithTwoDraws) {
    Field f(true);
    for (int i = 40; i < 400; ++i) f.AddStain(i);
    f.Capture();
    f.Capture();
    EXPECT_EQ(f.Stats().layerRenderers, 400);
    EXPECT_EQ(f.Stats().layerDraws, 0);
    EXPECT_EQ(f.Stats().renderers, 2);  // the backdrop and the bar
}
