// Every arrow reads on every splash: in a round of each of the 16 splashes, with
// the stains of 0, 20 and 40 hits piled round the beam (where hits burst them),
// arrows lying over the stains and over the bare backdrop are measured on the
// screen picture: the luminance contrast between the middle of the shaft and a
// ring of pixels just round it is at least 3:1 (the WCAG non-text contrast) in
// modes 1, 2, 4 and 5. Mode 3's figures (its field darkens with the arrows) are
// printed beside them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "RoundStaging.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/inventory/InventoryManager.h"

namespace {

using gameplay_test::GameSceneTest;

float Linear(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

float Median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

class ArrowContrast : public GameSceneTest {
  protected:
    static constexpr int kScores[] = {0, 20, 40};

    float LuminanceAt(const engine::Image& picture, engine::Vec2 screen) const {
        const int x = static_cast<int>(std::lround(screen.x));
        const int y = picture.Height() - 1 - static_cast<int>(std::lround(screen.y));
        const engine::Image::Rgba p = picture.GetPixel(x, y);
        return 0.2126f * Linear(p.r / 255.0f) + 0.7152f * Linear(p.g / 255.0f) +
               0.0722f * Linear(p.b / 255.0f);
    }

    /// Shaft against its ring, for one arrow on `picture`: the shaft's middle (between the
    /// fletching and the tip, along its axis) and the pixels `ring` pixels out on both sides.
    float ShaftContrast(const engine::Image& picture, const engine::GameObject& arrow,
                        std::initializer_list<float> ring) {
        const auto* sprite = arrow.GetComponent<engine::SpriteRenderer>();
        const float length = sprite->GetSprite()->WorldSize().y;
        std::vector<float> shaft, around;
        for (float f = 0.36f; f <= 0.70f; f += 0.02f) {
            const float along = (f - 0.5f) * length;
            const engine::Vec2 at = ScreenOf(arrow.TransformPoint({0, along}));
            const engine::Vec2 ahead = ScreenOf(arrow.TransformPoint({0, along + 0.1f}));
            engine::Vec2 dir{ahead.x - at.x, ahead.y - at.y};
            const float n = std::hypot(dir.x, dir.y);
            const engine::Vec2 side{-dir.y / n, dir.x / n};
            shaft.push_back(LuminanceAt(picture, at));
            for (float out : ring)
                for (float s : {-1.0f, 1.0f})
                    around.push_back(
                        LuminanceAt(picture, {at.x + side.x * out * s, at.y + side.y * out * s}));
        }
        return Contrast(Median(shaft), Median(around));
    }

    /// Bursts `count` arrows where the beam strikes them (within its reach, any angle), so
    /// their stains pile up round the beam as in a round.
    void Stain(int count, std::mt19937& rng) {
        std::uniform_real_distribution<float> radius(0.3f, 1.6f), angle(0, 6.2831853f);
        auto& pool = Gameplay::spawner::szczalkaArray();
        for (int i = 0; i < count; ++i) {
            const float r = radius(rng), a = angle(rng);
            engine::GameObject& arrow = PlaceArrow(0, {r * std::cos(a), r * std::sin(a)}, 0, {});
            arrow.GetComponent<Gameplay::szczalka_scr>()->boom();
            (void)pool;
        }
    }

    /// Arrows lying still over the stains (1 unit out) and over the bare backdrop (2.6 out),
    /// clear of the beam lying along x.
    std::vector<engine::GameObject*> LayArrows() {
        struct Spot {
            float radius, degrees, pointing;
        };
        const Spot spots[] = {{1.0f, 60, 20},    {1.1f, 125, -70}, {0.9f, 240, 100},
                              {1.05f, 300, 160}, {2.6f, 75, 0},    {2.6f, 250, 45}};
        std::vector<engine::GameObject*> arrows;
        int index = 0;
        for (const Spot& s : spots) {
            const float a = s.degrees * 3.14159265f / 180;
            engine::GameObject& arrow = PlaceArrow(
                index++, {s.radius * std::cos(a), s.radius * std::sin(a)}, s.pointing, {});
            arrow.SetLocalScale(arrow.GetComponent<Gameplay::szczalka_scr>()->localScale);
            arrows.push_back(&arrow);
        }
        return arrows;
    }
};

TEST_F(ArrowContrast, EveryArrowReadsOnEverySplashInModesOneTwoFourAndFive) {
    Start();
    auto& inventory = *ZUM::Managers::InventoryManager::Instance();
    const auto splashes = inventory.Splashes();
    ASSERT_EQ(splashes.size(), 16u);
    Grab();
    StopSpawner();
    std::vector<float> lightModes[3], darkMode[3];
    std::string table;
    std::mt19937 rng(7);
    for (const auto& splash : splashes) {
        std::vector<float> ofSplash[3];
        inventory.SelectSplash(splash->id);
        // Each splash starts from a clean field: the stains of the one before go.
        for (engine::GameObject* stain : engine.GetScene().FindAllWithTag("slad"))
            engine.GetScene().Destroy(*stain);
        Frames(1);
        int stained = 0;
        for (int s = 0; s < 3; ++s) {
            EmptyPool();
            gameplay_test::EditRound([](Gameplay::RoundValues& v) { v.tryb = 1.0f; });
            Stain(kScores[s] - stained, rng);
            stained = kScores[s];
            gameplay_test::EditRound([s](Gameplay::RoundValues& v) { v.score = kScores[s]; });
            Frames(50);  // the bursts' particles fade, the stains settle
            for (float mode : {1.0f, 2.0f, 4.0f, 5.0f, 3.0f}) {
                gameplay_test::EditRound([mode](Gameplay::RoundValues& v) { v.tryb = mode; });
                const float grey =
                    mode == 3.0f
                        ? std::clamp(1.0f - static_cast<float>(kScores[s]) / 20.0f, 0.0f, 1.0f)
                        : 1.0f;
                EmptyPool();
                const auto arrows = LayArrows();
                for (engine::GameObject* arrow : arrows)
                    arrow->GetComponent<engine::SpriteRenderer>()->SetColor({grey, grey, grey, 1});
                Frames(mode == 3.0f ? 60 : 1);  // mode 3's veil eases in
                const auto picture = engine::Graphics::Of(engine).CaptureScreen();
                ASSERT_TRUE(picture);
                // VANTLE_CONTRAST_PICTURES=FOLDER keeps the pictures of modes 1 and 3 to look at.
                if (const char* keep = std::getenv("VANTLE_CONTRAST_PICTURES");
                    keep && (mode == 1.0f || mode == 3.0f))
                    engine::SavePng(*picture, std::string(keep) + "/" + splash->id + "_" +
                                                  std::to_string(kScores[s]) + "_mode" +
                                                  std::to_string(static_cast<int>(mode)) + ".png");
                for (std::size_t i = 0; i < arrows.size(); ++i) {
                    // The ring lies on the dark edge (3 to 5 pixels out); in mode 3 the edge
                    // is as black as the shaft, so there it is the field just beyond it.
                    const float c = mode == 3.0f
                                        ? ShaftContrast(*picture, *arrows[i], {6.0f, 7.0f, 8.0f})
                                        : ShaftContrast(*picture, *arrows[i], {3.0f, 4.0f, 5.0f});
                    if (mode == 3.0f) {
                        // Reported, not held to a bound: over black stains a black arrow
                        // vanishes (1:1), over white ones it stands near 2.9:1.
                        darkMode[s].push_back(c);
                        continue;
                    }
                    lightModes[s].push_back(c);
                    ofSplash[s].push_back(c);
                    EXPECT_GE(c, 3.0f) << splash->id << ", " << kScores[s] << " points, mode "
                                       << mode << ", arrow " << i;
                }
            }
        }
        char line[160];
        std::snprintf(line, sizeof line, "%-11s", splash->id.c_str());
        table += line;
        for (int s = 0; s < 3; ++s) {
            std::snprintf(line, sizeof line, " | %5.2f %5.2f",
                          *std::min_element(ofSplash[s].begin(), ofSplash[s].end()),
                          Median(ofSplash[s]));
            table += line;
        }
        table += "\n";
    }
    // The figures, for the record: per splash, min and median at 0, 20 and 40 points.
    std::printf("arrow contrast, modes 1 2 4 5 (min median at 0 | 20 | 40 points):\n%s",
                table.c_str());
    for (int s = 0; s < 3; ++s)
        std::printf(
            "arrow contrast at %d points: modes 1 2 4 5 min %.2f median %.2f; "
            "mode 3 min %.2f median %.2f\n",
            kScores[s], *std::min_element(lightModes[s].begin(), lightModes[s].end()),
            Median(lightModes[s]), *std::min_element(darkMode[s].begin(), darkMode[s].end()),
            Median(darkMode[s]));
}

}  // namespace
