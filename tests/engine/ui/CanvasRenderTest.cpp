/*
 * Checks how canvas elements become batches of quads, and that those batches reach the screen. The
 * first tests place images, call CanvasBatcher::Build and read the vertices directly, with no
 * renderer involved. The last one renders a frame through OpenGL ES and reads pixels back, so it
 * needs a working EGL device and is skipped without one.
 */
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using Engine::Testing::UiFixture;

namespace {

class CanvasBatcherTest : public UiFixture {};

TEST_F(CanvasBatcherTest, MasksClipGroupsFadeAndTexturesSplitBatches)
{
    GameObject* mask = ImageAt("Mask", Rect(100, 100, 100, 100));
    mask->AddComponent<RectMask>();
    ImageAt("Wide", Rect(50, 120, 300, 20), mask);
    ImageAt("Outside", Rect(400, 400, 10, 10), mask);
    GameObject* faded = ImageAt("Faded", Rect(0, 500, 10, 10));
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* gone = ImageAt("Transparent", Rect(0, 600, 10, 10));
    gone->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    auto texture = std::make_shared<Texture2D>(4, 4);
    GameObject* textured = ImageAt("Textured", Rect(0, 700, 10, 10));
    textured->GetComponent<UiImage>()->SetSprite(Sprite::FromTexture(texture));

    const std::vector<UiBatch> batches = CanvasBatcher::Build(world());
    ASSERT_EQ(batches.size(), 2u) << "plain quads together, the textured one apart";
    ASSERT_EQ(batches[0].quadCount(), 3) << "mask, its clipped child, the faded one";
    // Four vertices to a quad, in drawing order: 0 to 3 are the mask, 4 to 7 the wide child, 8 to
    // 11 the faded image. Within a quad the first vertex is the low corner and the third the high
    // one, so 4 and 6 span the clipped child.
    const std::vector<UiVertex>& v = batches[0].Vertices;
    // The wide child is cut to the mask's 100..200 on x; its height is inside.
    EXPECT_EQ(v[4].Position, Vector2(100, 120));
    EXPECT_EQ(v[6].Position, Vector2(200, 140));
    EXPECT_NEAR(v[8].Tint.a, 0.5f, 1e-5f);
    EXPECT_EQ(batches[1].MainTexture, texture);
}

TEST_F(CanvasBatcherTest, ClippingMovesTextureCoordinatesAlong)
{
    GameObject* mask = ImageAt("Mask", Rect(0, 0, 50, 100));
    mask->AddComponent<RectMask>();
    // The mask's own image is switched off so that the child's is the one quad left; the mask
    // clips all the same.
    mask->GetComponent<UiImage>()->SetEnabled(false);
    auto texture = std::make_shared<Texture2D>(4, 4);
    GameObject* child = ImageAt("Child", Rect(0, 0, 100, 100), mask);
    child->GetComponent<UiImage>()->SetSprite(Sprite::FromTexture(texture));
    const std::vector<UiBatch> batches = CanvasBatcher::Build(world());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].Vertices[2].Position, Vector2(50, 100));
    // Half of the child's width is cut away, 50 of 100, so u stops at 0.5. Its height is whole, so
    // v still reaches 1. Left at 1, u would squeeze the full texture into the visible half.
    EXPECT_EQ(batches[0].Vertices[2].Uv, Vector2(0.5f, 1.0f));
}

// Drawn for real: the canvas goes over the camera's image.
TEST_F(CanvasBatcherTest, GlesDrawsCanvasesOverTheCameras)
{
    std::string error;
    auto renderer = GlesRenderer::CreateHeadless(1080, 1920, &error);
    if (renderer == nullptr)
        GTEST_SKIP() << "No EGL device for headless OpenGL ES 3.0: " << error;
    auto& system = world().AddSystem(std::make_unique<RenderSystem>(world(), std::move(renderer)));
    GameObject* cameraObject = Create("Camera");
    cameraObject->AddComponent<Camera>()->SetBackgroundColor(Color(0, 0, 1, 1));
    // Covers a quarter of the 1080 x 1920 screen, so (100, 100) shows the image and (900, 1800)
    // the camera's blue background.
    GameObject* red = ImageAt("Red", Rect(0, 0, 540, 960));
    red->GetComponent<UiImage>()->SetColor(Color::red());
    GameObject* text = Ui("Text", canvasObject);
    Rt(text)->SetSizeDelta(Vector2(600, 200));
    text->AddComponent<Label>()->SetText("<b>WWWW</b>");
    text->GetComponent<Label>()->SetFontSize(120);
    Step();
    std::shared_ptr<Texture2D> screen = system.CaptureScreenshotAsTexture();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetPixel32(100, 100), Color32(255, 0, 0, 255));
    EXPECT_EQ(screen->GetPixel32(900, 1800), Color32(0, 0, 255, 255));
    // Scans a 600 x 200 box, the label's size, around the middle of the screen. Red and blue must
    // both be high: the red image has no blue and the background no red, so neither is counted as
    // text.
    int white = 0;
    for (int y = 860; y < 1060; ++y)
        for (int x = 240; x < 840; ++x)
            white += screen->GetPixel32(x, y).r > 200 && screen->GetPixel32(x, y).b > 200 ? 1 : 0;
    EXPECT_GT(white, 5000) << "the label's glyphs are drawn";
}

} // namespace
