/*
 * Loads real image files through the asset system from a temporary content folder. The fixture
 * writes readable, corrupt and outside images, points the content root at the folder and puts the
 * old root back afterwards. Addresses are resolved against that root, and one that ends up outside
 * it is refused even though a readable image lies there.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/TextResources.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Engine::Assets;

// Four bytes per pixel with full alpha, so a 4 by 2 image holds 32 bytes.
Engine::Image Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    Engine::Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        image.Rgba.insert(image.Rgba.end(), {r, g, b, 255});
    return image;
}

// Images in a content folder of their own, with a file beside (outside) it.
class ContentImagesTest : public Engine::Testing::FrameDriver {
protected:
    // The previous root is read before the body replaces it. The temporary folder is a member, so
    // it exists by the time the body runs and is removed only after the destructor body has
    // restored the root.
    ContentImagesTest() : _previousRoot(Engine::TextResources::ContentRoot())
    {
        root = fs::path(_folder.Path()) / "content";
        fs::create_directories(root / "img");
        Engine::TextResources::SetContentRoot(root);
        Engine::ImageCodec::WritePng((root / "img/red.png").string(), Solid(4, 2, 255, 0, 0));
        const auto jpeg = Engine::ImageCodec::EncodeJpg(Solid(8, 8, 0, 0, 255), 90);
        // The upper-case extension checks that the file type is recognised whatever the letter
        // case.
        std::ofstream((root / "img/blue.JPG").string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
        std::ofstream((root / "img/corrupt.png").string()) << "not an image";
        outside = fs::path(_folder.Path()) / "secret.png";
        Engine::ImageCodec::WritePng(outside.string(), Solid(1, 1, 0, 255, 0));
        // The link itself lies inside the content folder and only its target is outside, so
        // looking at the address text alone would not reveal it.
        fs::create_symlink(outside, root / "img/link.png");
    }
    ~ContentImagesTest() override { Engine::TextResources::SetContentRoot(_previousRoot); }

    // Completes the load at once, so the tests need no frame step.
    template <typename T>
    Engine::AssetHandle<T> Load(const std::string& address)
    {
        auto handle = Assets::Of(world()).LoadAsync<T>(address);
        handle.WaitForCompletion();
        return handle;
    }

    fs::path root;
    fs::path outside;

private:
    TestSupport::TempFolder _folder;
    fs::path _previousRoot;
};

TEST_F(ContentImagesTest, PngAndJpegFilesLoadAsTexturesAndSprites)
{
    auto texture = Load<Engine::Texture2D>("img/red.png");
    ASSERT_TRUE(texture.Succeeded());
    EXPECT_EQ(texture.Result()->width(), 4);
    EXPECT_EQ(texture.Result()->height(), 2);
    // The far corner of the 4 by 2 image, where swapped dimensions would show.
    EXPECT_EQ(texture.Result()->GetPixel32(3, 1).r, 255);
    EXPECT_EQ(texture.Result()->name(), "img/red.png");

    auto sprite = Load<Engine::Sprite>("img/blue.JPG");
    ASSERT_TRUE(sprite.Succeeded());
    EXPECT_EQ(sprite.Result()->size(), Engine::Vector2(8.0f, 8.0f));
    // JPEG is lossy, so blue is tested against a lower bound and not for exactly 255.
    EXPECT_GT(sprite.Result()->Texture->GetPixel32(4, 4).b, 200);
}

TEST_F(ContentImagesTest, AddressesLeadingOutsideTheContentFolderAreRefused)
{
    // Four routes to the same outside file: directly upwards, upwards by way of a subfolder, by
    // absolute path and through the link. The file is a valid PNG, so the failure can't be blamed
    // on its contents.
    for (const std::string& address : {std::string("../secret.png"), std::string("img/../../secret.png"), outside.string(),
                                       std::string("img/link.png")}) {
        log().Clear();
        auto handle = Load<Engine::Texture2D>(address);
        EXPECT_TRUE(handle.IsDone()) << address;
        EXPECT_FALSE(handle.Succeeded()) << address;
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Assets: can't load '" + address +
                                                                "' as Engine::Texture2D: the address leads outside the content folder"))
            << address;
    }
}

TEST_F(ContentImagesTest, CorruptImageFailsItsLoad)
{
    // The extension promises a PNG but the content is plain text, so the failure comes from
    // decoding and not from finding the file.
    auto handle = Load<Engine::Sprite>("img/corrupt.png");
    EXPECT_FALSE(handle.Succeeded());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Assets: can't load 'img/corrupt.png' as Engine::Sprite: the file is not a readable image"));
}

} // namespace
