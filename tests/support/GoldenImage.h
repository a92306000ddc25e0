// Golden-image checks for text bitmaps: compare an RGBA bitmap with a committed
// PNG, allowing a small per-channel difference on a few pixels (font
// rasterisers round differently by a level here and there).
// VANTLE_UPDATE_GOLDEN=1 writes the bitmap as the new golden instead.
// Failures leave the actual image beside the build as <name>.actual.png.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/text/Bitmap.h"
#include "engine/text/BitmapPng.h"

namespace testing_support {

inline bool SavePng(const engine::text::Bitmap& image, const std::filesystem::path& file) {
    return engine::text::WritePng(image, file);
}

inline void ExpectMatchesGolden(const engine::text::Bitmap& actual, const std::string& name) {
    const std::filesystem::path golden =
        std::filesystem::path(VANTLE_SOURCE_DIR) / "tests/engine/text/golden" / (name + ".png");
    if (const char* update = std::getenv("VANTLE_UPDATE_GOLDEN");
        update && std::string(update) == "1") {
        ASSERT_TRUE(SavePng(actual, golden));
        return;
    }
    engine::text::Bitmap expected = engine::text::ReadPng(golden);
    const auto actualFile = std::filesystem::current_path() / (name + ".actual.png");
    ASSERT_FALSE(expected.Empty())
        << "no golden " << golden << " (VANTLE_UPDATE_GOLDEN=1 makes it)";
    ASSERT_EQ(expected.width, actual.width) << (SavePng(actual, actualFile), actualFile);
    ASSERT_EQ(expected.height, actual.height) << (SavePng(actual, actualFile), actualFile);
    std::size_t off = 0;
    int worst = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
        int d = std::abs(int(actual.pixels[i]) - int(expected.pixels[i]));
        worst = std::max(worst, d);
        if (d > 8) ++off;
    }
    const std::size_t allowed = actual.pixels.size() / 200;  // 0.5 % of channels
    EXPECT_LE(off, allowed) << "worst channel difference " << worst
                            << "; actual image: " << (SavePng(actual, actualFile), actualFile);
}

}  // namespace testing_support
