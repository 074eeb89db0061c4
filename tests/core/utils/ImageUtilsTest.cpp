// Fitting images into their parent: cover, contain, width, height and the errors without a parent.
#include "core/utils/ImageUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "tests/support/FrameDriver.h"

#include <memory>

namespace {

class ImageUtilsTest : public Engine::Testing::FrameDriver {
protected:
    Engine::RectTransform* Parent(Engine::Vector2 size)
    {
        auto* go = Create("Parent");
        auto* rect = go->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    // An image showing a sprite of the given pixel size under the parent.
    Engine::UiImage* Image(Engine::Transform* parent, int width, int height)
    {
        // The image gets its proportions from the sprite, so width and height here decide the
        // outcome of a fit.
        auto* go = Create("Image", parent);
        go->AddComponent<Engine::RectTransform>();
        auto* image = go->AddComponent<Engine::UiImage>();
        image->SetSprite(Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(width, height)));
        // A start size that no expected fit produces, so a change shows; the error test reads 1 as
        // left alone.
        image->rectTransform()->SetSizeDelta({1, 1});
        return image;
    }

    static Engine::Vector2 Size(const Engine::Component& c)
    {
        // The cast is unchecked, so the component must sit on an object that was given a
        // RectTransform.
        return static_cast<const Engine::RectTransform*>(c.transform())->sizeDelta();
    }
};

struct FitCase {
    const char* name;
    Engine::Vector2 parent;
    int width;
    int height;
    Engine::Vector2 cover;       // FitToParent(image)
    // The scale from sprite to result is held to 1.5 at most, so this size may leave part of the
    // parent uncovered.
    Engine::Vector2 capped;      // FitToParentWithMaxScale(image, 1.5)
};

class CoverTable : public ImageUtilsTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CoverTable, Sizes)
{
    const FitCase& c = GetParam();
    Engine::UiImage* image = Image(Parent(c.parent), c.width, c.height);
    Utils::ImageUtils::FitToParent(*image);
    EXPECT_FLOAT_EQ(Size(*image).x, c.cover.x) << c.name;
    EXPECT_FLOAT_EQ(Size(*image).y, c.cover.y) << c.name;
    // Runs on the image already enlarged by FitToParent, so the expected sizes hold only if the
    // scale starts from the sprite's size and not from the current one.
    Utils::ImageUtils::FitToParentWithMaxScale(*image, 1.5f);
    EXPECT_FLOAT_EQ(Size(*image).x, c.capped.x) << c.name;
    EXPECT_FLOAT_EQ(Size(*image).y, c.capped.y) << c.name;
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 1.0f) << c.name; // sizes, never scale
}

// Cover takes the larger ratio of parent to sprite: 400 / 100 = 4 across against 1 down gives 400
// x 400. For the capped size, the tall parent's 400 / 100 = 4 is cut to 1.5, giving 150 x 150,
// while the narrow parent's 50 / 100 = 0.5 stays, giving 50 x 50. The wide parent takes its height
// ratio, 100 / 100 = 1.
INSTANTIATE_TEST_SUITE_P(
    ImageUtils, CoverTable,
    ::testing::Values(
        // wider parent: the width rule, the height overflows
        FitCase{"wide parent", {400, 100}, 100, 100, {400, 400}, {100, 100}},
        // same aspect as the image: the height rule
        FitCase{"same aspect", {200, 100}, 100, 50, {200, 100}, {150, 75}},
        // taller parent: the height rule, the width overflows
        FitCase{"tall parent", {100, 400}, 100, 100, {400, 400}, {150, 150}},
        // parent narrower than the image: the width rule, below the cap
        FitCase{"narrow parent", {50, 400}, 100, 100, {400, 400}, {50, 50}}));

TEST_F(ImageUtilsTest, WidthAndHeightFitsKeepTheAspect)
{
    // The parent's 10 x 10 plays no part: these fits take their target from the argument. The
    // sprite is 2 to 1, so a width of 50 gives a height of 25, and a height of 50 gives a width of
    // 100.
    Engine::UiImage* image = Image(Parent({10, 10}), 200, 100);
    Utils::ImageUtils::FitToWidth(*image, 50.0f);
    EXPECT_FLOAT_EQ(Size(*image).x, 50.0f);
    EXPECT_FLOAT_EQ(Size(*image).y, 25.0f);
    Utils::ImageUtils::FitToHeight(*image, 50.0f);
    EXPECT_FLOAT_EQ(Size(*image).x, 100.0f);
    EXPECT_FLOAT_EQ(Size(*image).y, 50.0f);
}

TEST_F(ImageUtilsTest, RawImageFitsInsideItsParentByItsUvRect)
{
    auto* go = Create("Raw", Parent({100, 100})->transform());
    go->AddComponent<Engine::RectTransform>();
    auto* raw = go->AddComponent<Engine::RawImage>();
    raw->SetTexture(std::make_shared<Engine::Texture2D>(400, 100));
    raw->SetUvRect(Engine::Rect(0.0f, 0.0f, 0.5f, 1.0f)); // 200 x 100 of it shows
    // Unlike the fit for a UiImage, this one stays inside the parent. The visible 200 x 100 is
    // halved to 100 x 50, where covering would have given 200 x 100.
    Utils::ImageUtils::FitToParent(*raw);
    EXPECT_FLOAT_EQ(Size(*raw).x, 100.0f);
    EXPECT_FLOAT_EQ(Size(*raw).y, 50.0f);
}

TEST_F(ImageUtilsTest, FitsWithoutAParentRectLogAndLeaveTheImage)
{
    struct Case {
        bool plainParent; // a parent without a rectangle, else no parent at all
        const char* imageError;
        const char* rawError;
    };
    // Without a parent both overloads log the same text; with a parent that has no rectangle each
    // has wording of its own.
    const Case cases[] = {
        {false, "Parent is null!", "Parent is null!"},
        {true, "Couldn't cast parent transform to rect transform", "Couldn't find parent's RectTransform!"},
    };
    for (const Case& c : cases) {
        Engine::Transform* parent = c.plainParent ? Create("Plain")->transform() : nullptr;
        Engine::UiImage* image = Image(parent, 100, 100);
        Utils::ImageUtils::FitToParent(*image);
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, c.imageError)) << c.imageError;
        // Still the size set by Image, so the fit gave up before writing anything.
        EXPECT_FLOAT_EQ(Size(*image).x, 1.0f);
        auto* raw = Create("Raw", parent)->AddComponent<Engine::RawImage>();
        Utils::ImageUtils::FitToParent(*raw);
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, c.rawError)) << c.rawError;
    }
}

} // namespace
