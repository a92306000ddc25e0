// Pictures from files decoded when first read: what a deferred image reads as before
// and after decoding, what copies and writes do, a decoder that fails, releasing
// pixels a renderer holds, and the PNG layout check that decides what may be deferred.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/ReadFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PngLayout.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Image;
using Rgba = Image::Rgba;

constexpr Rgba TEAL{0, 128, 128, 255};

/// A deferred 4x2 image of one colour that counts its decodes.
Image CountingImage(int& decodes, Rgba color = TEAL) {
    // The decoder keeps a reference to the counter, so the counter must outlive reads of the image
    // and of its copies. It returns 4 x 2 pixels of 4 bytes, 32 bytes in all, the size that the
    // image was declared with.
    return Image::Deferred(4, 2, [&decodes, color] {
        ++decodes;
        Image plain(4, 2);
        plain.Fill(color);
        return plain.Bytes();
    });
}

TEST(DeferredImage, DecodesOnceWhenFirstReadAndCopiesShareTheDecoder) {
    int decodes = 0;
    Image image = CountingImage(decodes);
    EXPECT_EQ(image.Width(), 4);
    EXPECT_EQ(image.Height(), 2);
    EXPECT_FALSE(image.Decoded());
    const Image copy = image;  // copied before decoding: stays deferred
    EXPECT_EQ(decodes, 0) << "neither sizing nor copying decodes";
    EXPECT_EQ(image.GetPixel(3, 1), TEAL);
    // A second read of the same image finds the pixels already there, so the count below is still
    // 1.
    EXPECT_EQ(image.Bytes().size(), 4u * 2 * 4);
    EXPECT_EQ(decodes, 1);
    // What the copy shares is the decoder, not the decoded pixels, so reading it costs a second
    // decode.
    EXPECT_EQ(copy.GetPixel(0, 0), TEAL);
    EXPECT_EQ(decodes, 2) << "the copy decodes its own pixels when read";
}

TEST(DeferredImage, ReleasedPixelsAreDecodedAgainWhenRead) {
    int decodes = 0;
    const Image image = CountingImage(decodes);
    image.ReleaseDecodedPixels();  // nothing decoded yet: nothing to release
    EXPECT_EQ(image.GetPixel(0, 0), TEAL);
    // Works on a const image: dropping pixels that can be decoded again does not change what the
    // image reads as.
    image.ReleaseDecodedPixels();
    EXPECT_FALSE(image.Decoded());
    EXPECT_EQ(image.GetPixel(1, 1), TEAL);
    EXPECT_EQ(decodes, 2);

    Image plain(2, 2);
    plain.Fill(TEAL);
    // Without a decoder the pixels in memory are the only ones, so the call must leave them alone.
    plain.ReleaseDecodedPixels();
    EXPECT_TRUE(plain.Decoded()) << "an image made in memory has nothing to decode again from";
    EXPECT_EQ(plain.GetPixel(1, 1), TEAL);
}

TEST(DeferredImage, WrittenPixelsAreTheImagesOwnAndNeverReleased) {
    int decodes = 0;
    Image image = CountingImage(decodes);
    // Writing one pixel first decodes the picture, as the neighbour that is still teal shows. From
    // then on decoding again would lose the write, so the release has no effect.
    image.SetPixel(0, 0, Rgba{255, 0, 0, 255});
    image.ReleaseDecodedPixels();
    EXPECT_TRUE(image.Decoded());
    EXPECT_EQ(image.GetPixel(0, 0), (Rgba{255, 0, 0, 255})) << "the write is not lost";
    EXPECT_EQ(image.GetPixel(1, 0), TEAL);
    EXPECT_EQ(decodes, 1);
}

TEST(DeferredImage, AFailingDecoderReadsAsTheCheckerboardAndIsReportedOnce) {
    engine::LogCapture log;
    // Returns 7 bytes where 16 x 16 pixels need 1024, so the failure is a wrong size and not an
    // exception.
    const Image image = Image::Deferred(16, 16, [] { return std::vector<std::uint8_t>(7); });
    EXPECT_EQ(image.GetPixel(0, 0), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(image.GetPixel(8, 0), (Rgba{0, 0, 0, 255}));
    // Reading again after the release still gives the checkerboard, and the log still has one
    // error, so a broken picture drawn each frame does not fill the log.
    image.ReleaseDecodedPixels();
    EXPECT_EQ(image.GetPixel(0, 0), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Image: the 16x16 picture could not be decoded"), 1);
}

// A 3x2 PNG with an opaque, a half-transparent and a clear pixel in its first row.
std::string SmallPng() {
    Image source(3, 2);
    source.SetPixel(0, 0, {10, 20, 30, 255});
    source.SetPixel(1, 0, {200, 100, 0, 128});
    const auto file = std::filesystem::temp_directory_path() / "vantle-deferred-small.png";
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(engine::SavePng(source, file.string()));
    std::string bytes = engine::ReadFileLimited(file, 1 << 20).bytes;
    std::filesystem::remove(file);
    return bytes;
}

TEST(PngLayout, SizesWholeFilesAndRefusesDamagedOnes) {
    const std::string png = SmallPng();
    // Guards the fixed offsets used below, which replace bytes up to position 20 and cut 20 from
    // the end.
    ASSERT_GT(png.size(), 40u);
    const auto size = engine::CheckPngLayout(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);

    std::string wrongFirst = png;
    // A PNG starts with an 8-byte signature and a 4-byte chunk length, so the first chunk's type
    // is at 12 and the width, the first field of IHDR, at 16.
    wrongFirst.replace(12, 4, "IDAT");
    std::string zeroWide = png;
    zeroWide.replace(16, 4, std::string(4, '\0'));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // An IEND chunk has no data and takes 12 bytes: length, type and checksum. Cutting 12 removes
    // exactly that chunk, while cutting 20 also takes 8 bytes from the one before it.
    const Case damaged[] = {
        {"empty", ""},
        {"not a PNG", "GIF89a and more bytes than a signature"},
        {"signature only", png.substr(0, 8)},
        {"cut inside a chunk", png.substr(0, png.size() - 20)},
        {"without IEND", png.substr(0, png.size() - 12)},
        {"IHDR not first", wrongFirst},
        {"zero wide", zeroWide},
    };
    for (const Case& c : damaged) EXPECT_FALSE(engine::CheckPngLayout(c.bytes)) << c.what;
}

TEST(PngLayout, AnOpenedFileDecodesToWhatWasSavedWhenFirstRead) {
    const auto file = std::filesystem::temp_directory_path() / "vantle-deferred-open.png";
    {
        Image source(3, 2);
        source.SetPixel(1, 0, {200, 100, 0, 128});
        ASSERT_TRUE(engine::SavePng(source, file.string()));
    }
    std::optional<Image> opened = engine::OpenImageFile(file.string());
    // Removed before any pixel is read, so the later decode cannot go back to the disk.
    std::filesystem::remove(file);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->Decoded()) << "sized from its header, not decoded";
    EXPECT_EQ(opened->Width(), 3);
    EXPECT_EQ(opened->GetPixel(1, 0), (Rgba{200, 100, 0, 128}))
        << "decoded from the bytes read at opening, after the file is gone";

    std::string error;
    // The file is gone by now, which makes this a failed open: no image, and a reason in error.
    EXPECT_FALSE(engine::OpenImageFile(file.string(), &error));
    EXPECT_NE(error, "");
}

// The renderer uploads a deferred picture, lets it drop its decoded pixels, and draws the
// same picture frame after frame from its texture.
TEST(DeferredImage, TheRendererReleasesWhatItUploadedAndKeepsDrawingIt) {
    engine::Engine e;
    rendertest::SetScreen(e, 40, 40);
    auto& cam = e.GetScene().CreateObject("Main Camera");
    cam.SetTag(std::string(engine::Camera::kMainCameraTag));
    cam.SetLocalPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(2);  // 10 pixels a unit
    camera.SetBackgroundColor(engine::Color{0, 0, 0, 1});
    int decodes = 0;
    // Shared with the sprite, so that the test can ask the same image at the end whether it still
    // holds pixels.
    auto image = std::make_shared<Image>(CountingImage(decodes));
    image->SetFilter(engine::TextureFilter::Nearest);
    auto& o = e.GetScene().CreateObject("picture");
    o.AddComponent<engine::SpriteRenderer>(engine::Sprite::FromImage(image, 1.0f));
    e.GetScene().Load();
    // Several frames, because a picture that is released after the upload but not kept as a
    // texture would be decoded again in the next one.
    for (int frame = 0; frame < 3; ++frame) {
        e.RunFrame(1.0 / 60);
        const std::optional<Image> shot = engine::Graphics::Of(e).CaptureScreen();
        ASSERT_TRUE(shot);
        // The middle of the 40 x 40 screen, where the camera looks at the world origin and the
        // picture is drawn.
        EXPECT_EQ(shot->GetPixel(20, 20), TEAL) << "frame " << frame;
    }
    EXPECT_EQ(decodes, 1) << "decoded for the upload only";
    EXPECT_FALSE(image->Decoded()) << "the texture holds the pixels";
}

}  // namespace
