// Backends: the null renderer's read-back rules and a real draw on EGL surfaceless.
#include "engine/core/Log.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RendererFactory.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Corners run lower left, upper left, upper right, lower right, which is clockwise with x to the
// right and y up, and both triangles keep that order. The culling test depends on this being the
// front side. With identity matrices a halfSize of 1 fills the target and 0.5 covers its middle
// half each way.
std::shared_ptr<Mesh> MakeQuad(float halfSize)
{
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices({{-halfSize, -halfSize, 0}, {-halfSize, halfSize, 0}, {halfSize, halfSize, 0}, {halfSize, -halfSize, 0}});
    // Same corner order as the vertices, so u grows with x and v with y: the left texel of a
    // texture lands on the left of the quad.
    mesh->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<Material> MakeUnlit(const Color& color)
{
    auto material = std::make_shared<Material>(ShaderLibrary::Unlit);
    material->SetMainColor(color);
    return material;
}

// Sets only the mesh and material. Tests that need another matrix or submesh change the returned
// value before drawing it.
DrawCall MakeDraw(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
{
    DrawCall draw;
    draw.MeshData = std::move(mesh);
    draw.MaterialData = std::move(material);
    return draw;
}

// A quad filling a size x size target with the texture, read back.
std::shared_ptr<Texture2D> DrawTexturedQuad(IRenderer& renderer, std::shared_ptr<Texture> texture, int size)
{
    // White leaves the sampled texels as they are, so callers can compare the read-back with the
    // texture's own colours.
    auto material = MakeUnlit(Color(1, 1, 1, 1));
    material->SetMainTexture(std::move(texture));
    auto target = std::make_shared<RenderTexture>(size, size);
    RenderView view;
    view.Target = target;
    // The span passed to Render points at this local, so it has to stay alive for the call.
    DrawCall draw = MakeDraw(MakeQuad(1.0f), material);
    renderer.Render(view, std::span<const DrawCall>(&draw, 1));
    return renderer.ReadTexture(target.get());
}

struct PixelCounts {
    int Red = 0;
    int Blue = 0;
    int Other = 0;
};

// Matches pure red and pure blue exactly and ignores alpha. A blended or filtered pixel such as
// (128, 0, 128) goes to Other, so the three counts add up to the pixel count of the texture.
PixelCounts Count(const Texture2D& texture)
{
    PixelCounts counts;
    for (Color32 p : texture.GetPixels32()) {
        if (p.r == 255 && p.g == 0 && p.b == 0)
            ++counts.Red;
        else if (p.r == 0 && p.g == 0 && p.b == 255)
            ++counts.Blue;
        else
            ++counts.Other;
    }
    return counts;
}

// The null renderer counts draws but rasterises nothing. A half-size quad would cover 4 of the 16
// pixels in red, yet all 16 must read back as the background.
TEST(NullRenderer, TargetsReadBackAsTheirClearColour)
{
    NullRenderer renderer(8, 8);
    auto target = std::make_shared<RenderTexture>(4, 4);
    RenderView view;
    view.Target = target;
    view.Background = Color(0, 0, 1, 1);
    DrawCall draw = MakeDraw(MakeQuad(0.5f), MakeUnlit(Color(1, 0, 0, 1)));
    renderer.Render(view, std::span<const DrawCall>(&draw, 1));
    PixelCounts counts = Count(*renderer.ReadTexture(target.get()));
    EXPECT_EQ(counts.Blue, 16);
    EXPECT_EQ(renderer.drawCount(), 1);

    // A clear recorded in a command buffer must change the read-back colour just as a view's
    // background does, replacing the blue left by the Render above.
    CommandBuffer commands("Clear to red");
    commands.SetRenderTarget(target);
    commands.ClearRenderTarget(true, true, Color(1, 0, 0, 1));
    renderer.Execute(commands);
    EXPECT_EQ(Count(*renderer.ReadTexture(target.get())).Red, 16);
}

TEST(NullRenderer, CpuPixelsReadBackAsTheyAre)
{
    NullRenderer renderer;
    auto painted = std::make_shared<RenderTexture>(2, 2);
    painted->FillCpuPixels(Color32(255, 0, 0, 255));
    // Pixels are stored row by row, so index 3 in a texture 2 wide is x 1, y 1 (1 * 2 + 1), the
    // pixel checked below.
    painted->MutableCpuPixels()[3] = Color32(0, 0, 255, 255);
    Texture2D copy(2, 2);
    ASSERT_TRUE(renderer.ReadPixels(painted.get(), 0, 0, 2, 2, copy));
    EXPECT_EQ(Count(copy).Red, 3);
    EXPECT_EQ(copy.GetPixel32(1, 1).b, 255);

    Texture2D source(3, 3);
    source.Fill(Color32(0, 0, 255, 255));
    EXPECT_EQ(Count(*renderer.ReadTexture(&source)).Blue, 9);
}

// Even without async support the request is answered, not dropped: the callback waits for the next
// BeginFrame and then runs once with the error flag set.
TEST(NullRenderer, AsyncReadBackIsUnsupportedAndFailsNextFrame)
{
    NullRenderer renderer;
    EXPECT_FALSE(renderer.SupportsAsyncReadback());
    // The callback captures these locals by reference, so they must outlive the BeginFrame that
    // runs it.
    int calls = 0;
    bool error = false;
    renderer.RequestAsyncReadback(std::make_shared<RenderTexture>(4, 4), [&](const AsyncReadback& result) {
        ++calls;
        error = result.hasError();
    });
    EXPECT_EQ(calls, 0);
    renderer.BeginFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(error);
    // A second frame shows that an answered request is forgotten and not delivered again.
    renderer.BeginFrame();
    EXPECT_EQ(calls, 1);
}

// X and Y are the rectangle's corner in the source, DestX and DestY the place its corner goes in
// the destination. Either may put part of the rectangle outside its texture.
struct ReadRectCase {
    int X, Y, Width, Height, DestX, DestY;
    int ExpectedCopied; // pixels of the 4 x 4 destination that got the source colour
};

class ReadPixelsClip : public ::testing::TestWithParam<ReadRectCase> {};

TEST_P(ReadPixelsClip, CopiesOnlyWhatLiesInsideBothTextures)
{
    LogCapture log;
    NullRenderer renderer;
    Texture2D source(4, 4);
    source.Fill(Color32(255, 0, 0, 255));
    Texture2D destination(4, 4);
    const ReadRectCase& c = GetParam();
    renderer.ReadPixels(&source, c.X, c.Y, c.Width, c.Height, destination, c.DestX, c.DestY);
    // Counting red works as a measure of copied pixels because the source is all red and untouched
    // destination pixels do not count as red.
    EXPECT_EQ(Count(destination).Red, c.ExpectedCopied);
}

// Worked cases: with DestX 2 only source columns 0 and 1 fit, 2 * 4 = 8. With X -2 the first two
// columns do not exist, leaving 8 again. From 3, 3 only the corner pixel exists, giving 1. A
// destination of 4, 4 starts past the edge, giving 0.
INSTANTIATE_TEST_SUITE_P(Rects, ReadPixelsClip,
                         ::testing::Values(ReadRectCase{0, 0, 4, 4, 0, 0, 16}, ReadRectCase{0, 0, 2, 2, 2, 2, 4},
                                           ReadRectCase{0, 0, 4, 4, 2, 0, 8}, ReadRectCase{-2, 0, 4, 4, 0, 0, 8},
                                           ReadRectCase{3, 3, 4, 4, 0, 0, 1}, ReadRectCase{0, 0, 4, 4, 4, 4, 0}));

// Whether Headless succeeds depends on the machine, so both outcomes are accepted, but the warning
// count must agree with the backend returned. One log spans both Create calls, so asking for Null
// must not add a warning either.
TEST(RendererFactory, GivesTheKindAskedForOrFallsBackWithAWarning)
{
    LogCapture log;
    std::unique_ptr<IRenderer> null = RendererFactory::Create(RendererKind::Null, 10, 20, "factory test");
    EXPECT_EQ(null->backendName(), "null");
    EXPECT_EQ(null->screenHeight(), 20);
    std::unique_ptr<IRenderer> headless = RendererFactory::Create(RendererKind::Headless, 10, 20, "factory test");
    if (headless->backendName() == "null")
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    else
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// Builds a new headless renderer for each test. A skip in SetUp keeps the test body from running,
// which is why the bodies use _renderer without a null check.
class GlesRendering : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        _renderer = GlesRenderer::CreateHeadless(64, 64, &error);
        if (_renderer == nullptr)
            GTEST_SKIP() << "No EGL device for headless OpenGL ES 3.0: " << error;
    }

    std::unique_ptr<GlesRenderer> _renderer;
};

// The quad's edges at -0.5 and 0.5 map to pixels 16 and 48 of 64. They fall between pixel centres,
// so each pixel is fully red or fully blue and Other must be 0.
TEST_F(GlesRendering, RedQuadCoversTheExpectedPixelsOfA64x64Target)
{
    auto target = std::make_shared<RenderTexture>(64, 64);
    RenderView view;
    view.Target = target;
    view.Background = Color(0, 0, 1, 1);
    // Identity matrices: the quad spans half the clip space each way, a 32 x 32 square.
    DrawCall draw = MakeDraw(MakeQuad(0.5f), MakeUnlit(Color(1, 0, 0, 1)));
    _renderer->Render(view, std::span<const DrawCall>(&draw, 1));
    PixelCounts counts = Count(*_renderer->ReadTexture(target.get()));
    EXPECT_EQ(counts.Red, 32 * 32);
    EXPECT_EQ(counts.Blue, 64 * 64 - 32 * 32);
    EXPECT_EQ(counts.Other, 0);
}

TEST_F(GlesRendering, BackFacesAreCulledAndTexturesAreSampled)
{
    auto target = std::make_shared<RenderTexture>(64, 64);
    auto flipped = MakeQuad(0.5f);
    // Swapping the last two indices of each triangle reverses its winding while the covered area
    // stays the same, so a red count of 0 can only come from culling.
    flipped->SetTriangles({0, 2, 1, 0, 3, 2});
    RenderView view;
    view.Target = target;
    view.Background = Color(0, 0, 1, 1);
    DrawCall back = MakeDraw(flipped, MakeUnlit(Color(1, 0, 0, 1)));
    _renderer->Render(view, std::span<const DrawCall>(&back, 1));
    EXPECT_EQ(Count(*_renderer->ReadTexture(target.get())).Red, 0);

    auto texture = std::make_shared<Texture2D>(2, 1);
    // Point filtering keeps a hard edge between the two texels. Linear filtering would mix them
    // near the middle and those pixels would count as Other.
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixel32(0, 0, Color32(255, 0, 0, 255));
    texture->SetPixel32(1, 0, Color32(0, 0, 255, 255));
    texture->Apply();
    auto material = MakeUnlit(Color(1, 1, 1, 1));
    material->SetMainTexture(texture);
    DrawCall textured = MakeDraw(MakeQuad(1.0f), material);
    // Green matches neither texel, so the red and blue counts below cannot come from the clear.
    view.Background = Color(0, 1, 0, 1);
    _renderer->Render(view, std::span<const DrawCall>(&textured, 1));
    auto result = _renderer->ReadTexture(target.get());
    EXPECT_EQ(Count(*result).Red, 32 * 64);  // left half
    EXPECT_EQ(Count(*result).Blue, 32 * 64); // right half

    // A changed texture is uploaded again.
    texture->SetPixel32(1, 0, Color32(255, 0, 0, 255));
    texture->Apply();
    _renderer->Render(view, std::span<const DrawCall>(&textured, 1));
    EXPECT_EQ(Count(*_renderer->ReadTexture(target.get())).Red, 64 * 64);
}

TEST_F(GlesRendering, MirroredTransformKeepsTheFrontFacesShown)
{
    auto target = std::make_shared<RenderTexture>(64, 64);
    RenderView view;
    view.Target = target;
    view.Background = Color(0, 0, 1, 1);
    // Flipped along x the quad's winding reads the other way round, yet it is the same front.
    DrawCall mirrored = MakeDraw(MakeQuad(0.5f), MakeUnlit(Color(1, 0, 0, 1)));
    // A negative scale on one axis reverses the winding on screen, so the renderer has to allow
    // for it when culling or the count would be 0. The quad is centred, so mirroring leaves its 32
    // x 32 area in place.
    mirrored.Model = Matrix4x4::Scale(Vector3(-1.0f, 1.0f, 1.0f));
    _renderer->Render(view, std::span<const DrawCall>(&mirrored, 1));
    EXPECT_EQ(Count(*_renderer->ReadTexture(target.get())).Red, 32 * 32);
}

// The material is green and the property set red, so red pixels prove that the per-draw value wins
// over the material's own.
TEST_F(GlesRendering, CommandBufferDrawsWithPerDrawProperties)
{
    auto target = std::make_shared<RenderTexture>(64, 64);
    auto material = MakeUnlit(Color(0, 1, 0, 1));
    MaterialPropertySet red;
    red.SetColor("_BaseColor", Color(1, 0, 0, 1));
    CommandBuffer commands("Coverage");
    // The target is set before the clear because commands act on the current target. The matrices
    // are recorded too, since no RenderView supplies them here.
    commands.SetRenderTarget(target);
    commands.ClearRenderTarget(true, true, Color(0, 0, 1, 1));
    commands.SetViewProjectionMatrices(Matrix4x4::identity(), Matrix4x4::identity());
    commands.DrawMesh(MakeQuad(0.5f), Matrix4x4::identity(), material, 0, &red);
    red.SetColor("_BaseColor", Color(0, 0, 0, 1)); // recorded values are copies
    _renderer->Execute(commands);
    PixelCounts counts = Count(*_renderer->ReadTexture(target.get()));
    EXPECT_EQ(counts.Red, 32 * 32);
    // The override must last for that draw only and leave the shared material green.
    EXPECT_EQ(material->color().g, 1.0f);
}

TEST_F(GlesRendering, AsyncReadBackDeliversThePixelsNextFrame)
{
    EXPECT_TRUE(_renderer->SupportsAsyncReadback());
    auto target = std::make_shared<RenderTexture>(16, 16);
    RenderView view;
    view.Target = target;
    view.Background = Color(1, 0, 0, 1);
    // With no draws, Render still clears the target to the background, which gives the read-back a
    // known colour.
    _renderer->Render(view, {});
    // Starting at -1 tells a callback that has not run from one that found no red pixels.
    int red = -1;
    _renderer->RequestAsyncReadback(target, [&](const AsyncReadback& result) {
        // ASSERT returns from the lambda only, so on an error red stays at -1 and the final check
        // fails as well.
        ASSERT_FALSE(result.hasError());
        red = 0;
        for (Color32 p : result.GetData())
            red += p.r == 255 ? 1 : 0;
    });
    EXPECT_EQ(red, -1);
    _renderer->BeginFrame();
    EXPECT_EQ(red, 256);
}

TEST_F(GlesRendering, AsyncReadBackOfAnUnusableTextureFailsNextFrameWithTheErrorFlag)
{
    auto painted = std::make_shared<Texture2D>(3, 2);
    painted->Fill(Color32(0, 0, 255, 255));
    struct Case {
        const char* What;
        std::shared_ptr<const Texture> Source;
        bool Error;
        int Pixels;
    };
    // Unusable sources report an error with no pixels. Usable ones deliver width times height: 3 *
    // 2 = 6 from CPU pixels, 4 * 2 = 8 from a target that nothing was drawn to.
    const Case cases[] = {
        {"no texture", nullptr, true, 0},
        {"an empty target", std::make_shared<RenderTexture>(0, 0), true, 0},
        {"a CPU texture", painted, false, 6},
        {"a target", std::make_shared<RenderTexture>(4, 2), false, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        int calls = 0;
        bool error = false;
        int pixels = -1;
        _renderer->RequestAsyncReadback(c.Source, [&](const AsyncReadback& result) {
            ++calls;
            error = result.hasError();
            pixels = static_cast<int>(result.GetData().size());
        });
        EXPECT_EQ(calls, 0) << "never inside the request";
        _renderer->BeginFrame();
        // Checking after two frames covers both halves of the rule: the callback has arrived, and
        // it has not arrived twice.
        _renderer->BeginFrame();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(error, c.Error);
        EXPECT_EQ(pixels, c.Pixels);
    }
}

TEST_F(GlesRendering, MipmapLimitSamplesTheSmallerLevel)
{
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetFilterMode(FilterMode::Trilinear);
    // Pixel 0 samples at u of about 0.03, left of the first texel's centre. Clamp keeps it pure
    // red, where repeating would blend in blue from the opposite edge.
    texture->SetWrapMode(TextureWrapMode::Clamp);
    for (int y = 0; y < 2; ++y) {
        texture->SetPixel32(0, y, Color32(255, 0, 0, 255));
        texture->SetPixel32(1, y, Color32(0, 0, 255, 255));
    }
    texture->Apply();
    EXPECT_EQ(DrawTexturedQuad(*_renderer, texture, 16)->GetPixel32(0, 8), Color32(255, 0, 0, 255));

    _renderer->SetTextureMipmapLimit(1); // the 1 x 1 level: red and blue averaged
    // The same texture has already been drawn at full size, so the limit must also take effect on
    // textures in use. Averaging 255 and 0 gives 127.5, hence 128 with a tolerance of 2.
    Color32 averaged = DrawTexturedQuad(*_renderer, texture, 16)->GetPixel32(0, 8);
    EXPECT_NEAR(averaged.r, 128, 2);
    EXPECT_NEAR(averaged.b, 128, 2);
}

TEST_F(GlesRendering, MaskCoverageMarksDrawnPixelsRedAndDoneOnesGreen)
{
    // Mask: left half dirty (R set), right half clean.
    auto mask = std::make_shared<RenderTexture>(2, 1, 0);
    mask->SetFilterMode(FilterMode::Point);
    mask->SetCpuPixels(std::vector<Color32>{Color32(255, 0, 0, 255), Color32(0, 0, 0, 255)});
    auto material = std::make_shared<Material>(ShaderLibrary::MaskCoverage);
    auto target = std::make_shared<RenderTexture>(64, 64);
    MaterialPropertySet properties;
    properties.SetTexture("_Mask", mask);
    // Selects the R component, the one in which the two mask pixels differ.
    properties.SetVector("_Channel", Vector4(1, 0, 0, 0));
    struct Case {
        float Invert;
        int ExpectedGreen;
    };
    // Half of the 32 x 32 quad is green in either case, so the count alone cannot show that the
    // inversion works. The single pixel check at the end of the loop does that.
    for (Case c : {Case{0.0f, 16 * 32}, Case{2.0f, 16 * 32}}) {
        properties.SetFloat("_InvertMask", c.Invert);
        CommandBuffer commands("MasksRatioOnScreenCalculator");
        commands.SetRenderTarget(target);
        commands.ClearRenderTarget(true, true, Color(0, 0, 0, 1));
        commands.SetViewProjectionMatrices(Matrix4x4::identity(), Matrix4x4::identity());
        commands.DrawMesh(MakeQuad(0.5f), Matrix4x4::identity(), material, 0, &properties);
        _renderer->Execute(commands);
        std::shared_ptr<Texture2D> image = _renderer->ReadTexture(target.get());
        int red = 0;
        int green = 0;
        for (Color32 p : image->GetPixels32()) {
            // Red and green are tallied separately, since a done pixel keeps its red: red covers
            // the whole quad and green half of it.
            red += p.r >= 128 ? 1 : 0;
            green += p.g >= 128 ? 1 : 0;
        }
        EXPECT_EQ(red, 32 * 32);
        // The quad spans columns 16 to 47, so the pixel at x 20 below lies in its left half, over
        // the dirty mask pixel.
        EXPECT_EQ(green, c.ExpectedGreen);
        // Which half is green depends on the inversion: the dirty half without it.
        EXPECT_EQ(image->GetPixel32(20, 32).g >= 128, c.Invert < 1.0f);
    }
}

TEST_F(GlesRendering, GameShadersBuiltOnThePreludeDrawAndReplaceOnes)
{
    // The shading result is multiplied by 0.0, so the output is exactly Tint, while the prelude's
    // function and inputs still have to compile.
    const std::string fragment = ShaderLibrary::FragmentPrelude() + R"(
uniform vec4 Tint;
void main() { o_Color = vec4(ShadeSurface(Tint.rgb, 0.0, 0.5, v_Normal, v_WorldPosition) * 0.0 + Tint.rgb, 1.0); }
)";
    _renderer->shaders().Register({"Game/Tinted", ShaderLibrary::StandardVertexSource(), fragment});
    auto material = std::make_shared<Material>("Game/Tinted");
    material->SetColor("Tint", Color(1, 0, 0, 1));
    auto target = std::make_shared<RenderTexture>(16, 16);
    RenderView view;
    view.Target = target;
    DrawCall draw = MakeDraw(MakeQuad(1.0f), material);
    _renderer->Render(view, std::span<const DrawCall>(&draw, 1));
    EXPECT_EQ(Count(*_renderer->ReadTexture(target.get())).Red, 256);

    std::string blue = fragment;
    // The leading plus sign picks the final Tint.rgb and not the one passed to ShadeSurface.
    // Reading the components backwards turns the red tint (1, 0, 0) into blue (0, 0, 1).
    blue.replace(blue.find("+ Tint.rgb"), 10, "+ Tint.bgr");
    // Registering under the same name must replace the program already in use. The material and
    // draw call are unchanged, so blue can only come from the new source.
    _renderer->shaders().Register({"Game/Tinted", ShaderLibrary::StandardVertexSource(), blue});
    _renderer->Render(view, std::span<const DrawCall>(&draw, 1));
    EXPECT_EQ(Count(*_renderer->ReadTexture(target.get())).Blue, 256);
}

TEST_F(GlesRendering, OverlaysWithoutDepthTestAndBlendedVertexColours)
{
    auto target = std::make_shared<RenderTexture>(16, 16);
    RenderView view;
    view.Target = target;
    view.Background = Color(0, 0, 0, 1);
    // A near opaque quad, then a far one that only shows with the depth test off.
    auto nearQuad = MakeQuad(1.0f);
    auto farQuad = MakeQuad(1.0f);
    farQuad->SetVertices({{-1, -1, 0.5f}, {-1, 1, 0.5f}, {1, 1, 0.5f}, {1, -1, 0.5f}});
    farQuad->SetTriangles({0, 1, 2, 0, 2, 3});
    // One colour per vertex, blue at half alpha. The overlay material is white, so these values
    // alone decide the blend.
    farQuad->SetColors(std::vector<Color>(4, Color(0, 0, 1, 0.5f)));
    auto overlay = MakeUnlit(Color(1, 1, 1, 1));
    overlay->SetTransparent(true);
    std::vector<DrawCall> draws = {MakeDraw(nearQuad, MakeUnlit(Color(1, 0, 0, 1))), MakeDraw(farQuad, overlay)};
    _renderer->Render(view, draws);
    EXPECT_EQ(_renderer->ReadTexture(target.get())->GetPixel32(8, 8), Color32(255, 0, 0, 255));

    // The draw calls hold the same material object, so this change reaches the list built above.
    // Half blue over red then gives about 128 in both channels.
    overlay->SetDepthTest(false);
    _renderer->Render(view, draws);
    Color32 blended = _renderer->ReadTexture(target.get())->GetPixel32(8, 8);
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 128, 2);
}

TEST_F(GlesRendering, TexturesOfOneRendererNeverDeleteAnotherContextsObjects)
{
    auto drawTextured = [](GlesRenderer& renderer, const std::shared_ptr<Texture2D>& texture) {
        return DrawTexturedQuad(renderer, texture, 8)->GetPixel32(4, 4);
    };
    auto red = std::make_shared<Texture2D>(1, 1);
    red->Fill(Color32(255, 0, 0, 255));
    EXPECT_EQ(drawTextured(*_renderer, red), Color32(255, 0, 0, 255));

    // A second renderer made the same way hands out the same GL names in its own context.
    std::unique_ptr<GlesRenderer> other = GlesRenderer::CreateHeadless(64, 64);
    // Must stop the test here, because the renderer is dereferenced below.
    ASSERT_NE(other, nullptr);
    auto blue = std::make_shared<Texture2D>(1, 1);
    blue->Fill(Color32(0, 0, 255, 255));
    EXPECT_EQ(drawTextured(*other, blue), Color32(0, 0, 255, 255));

    red.reset(); // its GL texture belongs to the first context, which is not current
    // If releasing red deleted its GL name in the current context, it would hit blue's texture,
    // which can have the same number, and this draw would no longer be blue.
    EXPECT_EQ(drawTextured(*other, blue), Color32(0, 0, 255, 255));
}

// Each bad draw is submitted twice to show that its error is logged once, not every frame. The log
// count is cumulative: 1 after the unknown shader, 2 after the missing submesh.
TEST_F(GlesRendering, UnknownShadersAndMissingSubMeshesAreReportedOnceAndSkipped)
{
    LogCapture log;
    auto target = std::make_shared<RenderTexture>(8, 8);
    RenderView view;
    view.Target = target;
    auto material = std::make_shared<Material>("NoSuchShader");
    DrawCall draw = MakeDraw(MakeQuad(0.5f), material);
    _renderer->Render(view, std::span<const DrawCall>(&draw, 1));
    _renderer->Render(view, std::span<const DrawCall>(&draw, 1));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    DrawCall missingPart = MakeDraw(MakeQuad(0.5f), MakeUnlit(Color(1, 0, 0, 1)));
    // MakeQuad sets a single triangle list, so index 3 is out of range. The material is valid and
    // red, so anything drawn by mistake would show in the last check.
    missingPart.SubMesh = 3;
    _renderer->Render(view, std::span<const DrawCall>(&missingPart, 1));
    _renderer->Render(view, std::span<const DrawCall>(&missingPart, 1));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(Count(*_renderer->ReadTexture(target.get())).Red, 0);
}

} // namespace
} // namespace Engine
