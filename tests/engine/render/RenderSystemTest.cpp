// Components and the render system driven by the World's frame.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TestScene.h"
#include "tests/engine/render/RenderComponents.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine {
namespace {

using Testing::GlesRenderComponents;
using Testing::RenderComponents;

// materials() copies on first use. It puts a renamed copy into the slot and hands the same one out
// on later calls, so a change made through renderer A reaches neither the shared material nor
// renderer B, which still points at the original.
TEST_F(RenderComponents, MaterialsAreCopiedIntoInstancesOnceAndSharedOnesStayUntouched)
{
    auto shared = std::make_shared<Material>(ShaderLibrary::Lit);
    shared->SetName("Body");
    MeshRenderer* a = MakeRenderer("A", PrimitiveMeshes::Cube(), shared, Vector3::zero());
    MeshRenderer* b = MakeRenderer("B", PrimitiveMeshes::Cube(), shared, Vector3::zero());

    auto instance = a->materials()[0];
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->name(), "Body (Instance)");
    EXPECT_EQ(a->materials()[0], instance); // no second copy
    EXPECT_TRUE(a->IsInstance(0));
    instance->SetFloat("_Metallic", 0.4f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Metallic"), 0.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // An instance the caller made and put at a slot is used as it is.
    auto own = std::make_shared<Material>(*shared);
    // Slot 1 does not exist yet, so the list grows from one material to two. Reading materials()
    // afterwards still copies slot 0, which holds the shared material, but leaves the caller's
    // instance in slot 1 alone.
    b->SetMaterialAt(1, own);
    EXPECT_EQ(b->materialCount(), 2);
    EXPECT_EQ(b->materials()[1], own);
    EXPECT_NE(b->materials()[0], shared);
}

// mesh() works like a renderer's materials(): the first call copies the shared mesh and later
// calls return that copy. Cutting the copy down to one vertex leaves the shared quad at 4.
TEST_F(RenderComponents, MeshFilterCopiesTheSharedMeshForItsOwnEdits)
{
    auto shared = PrimitiveMeshes::Quad();
    auto* filter = Create("Quad")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    auto own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->mesh(), own);
    own->SetVertices({{0, 0, 0}});
    EXPECT_EQ(shared->vertexCount(), 4);

    // Without a mesh there is nothing to copy: an empty one of its own is made.
    auto* empty = Create("Empty")->AddComponent<MeshFilter>();
    ASSERT_NE(empty->mesh(), nullptr);
    EXPECT_EQ(empty->mesh()->vertexCount(), 0);
    EXPECT_EQ(empty->sharedMesh(), empty->mesh());
}

TEST_F(RenderComponents, RendererBoundsFollowTheTransform)
{
    MeshRenderer* renderer = MakeRenderer("Cube", PrimitiveMeshes::Cube(2.0f), std::make_shared<Material>("Lit"), Vector3(5, 0, 0));
    renderer->transform()->SetLocalScale(Vector3(1, 3, 1));
    // A cube of side 2 reaches 1 from its centre; the scale of 3 along Y makes that 3 and leaves X
    // at 1.
    const Bounds bounds = renderer->bounds();
    EXPECT_NEAR(bounds.center.x, 5.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 3.0f, 1e-5f);
}

TEST_F(RenderComponents, DrawListHoldsOnlyWhatTheCameraShouldDraw)
{
    RenderSystem& system = UseRenderer(std::make_unique<NullRenderer>());
    Camera* camera = MakeCamera(Vector3(0, 0, -10));
    auto material = std::make_shared<Material>(ShaderLibrary::Unlit);
    // Sub-mesh 1 gets one triangle, and the renderer below gets a material for each of the two
    // parts, so this object yields two draws.
    auto twoParts = PrimitiveMeshes::Cube();
    twoParts->SetSubMeshCount(2);
    twoParts->SetTriangles({0, 1, 2}, 1);

    MakeRenderer("Visible", PrimitiveMeshes::Cube(), material, Vector3::zero());
    MakeRenderer("Behind", PrimitiveMeshes::Cube(), material, Vector3(0, 0, -20));
    MeshRenderer* disabled = MakeRenderer("Disabled", PrimitiveMeshes::Cube(), material, Vector3::zero());
    disabled->SetEnabled(false);
    MeshRenderer* inactive = MakeRenderer("Inactive", PrimitiveMeshes::Cube(), material, Vector3::zero());
    inactive->gameObject()->SetActive(false);
    MeshRenderer* layered = MakeRenderer("Layer 5", PrimitiveMeshes::Cube(), material, Vector3::zero());
    layered->gameObject()->SetLayer(5);
    MeshRenderer* parts = MakeRenderer("Two parts", twoParts, material, Vector3::zero());
    parts->SetSharedMaterials({material, material});

    EXPECT_EQ(system.CollectDraws(*camera).size(), 4u); // visible, layer 5, two sub-meshes
    // Clearing bit 5 drops the object on layer 5 and no other. The remaining three come in order
    // of creation, then of sub-mesh, so index 2 is the second part of the last object.
    camera->SetCullingMask(~(1 << 5));
    const std::vector<DrawCall> draws = system.CollectDraws(*camera);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[2].SubMesh, 1);
    EXPECT_EQ(draws[2].MeshData, twoParts);
}

// A read-back from the null backend is filled with the clear colour, which is enough to show which
// camera reached which target: red for the 8 x 8 one, green for the screen.
TEST_F(RenderComponents, NullRendererCameraTargetsReadBackAsTheClearColour)
{
    RenderSystem& system = UseRenderer(std::make_unique<NullRenderer>(108, 192));
    Camera* camera = MakeCamera(Vector3::zero());
    camera->gameObject()->SetTag(Camera::MainCameraTag);
    camera->SetBackgroundColor(Color(0, 1, 0, 1));
    Camera* offscreen = MakeCamera(Vector3::zero());
    auto target = std::make_shared<RenderTexture>(8, 8);
    offscreen->SetTargetTexture(target);
    offscreen->SetBackgroundColor(Color(1, 0, 0, 1));
    Step();
    EXPECT_EQ(system.renderer().ReadTexture(target.get())->GetPixel32(3, 3), Color32(255, 0, 0, 255));
    std::shared_ptr<Texture2D> screen = system.CaptureScreenshotAsTexture();
    EXPECT_EQ(screen->width(), 108);
    EXPECT_EQ(screen->GetPixel32(50, 100), Color32(0, 255, 0, 255));

    // A manual render draws even a disabled camera.
    offscreen->SetEnabled(false);
    offscreen->SetBackgroundColor(Color(0, 0, 1, 1));
    // The disabled camera is left out of this step, so the target keeps its earlier red, and blue
    // reads 0 although the background colour has changed.
    Step();
    EXPECT_EQ(system.renderer().ReadTexture(target.get())->GetPixel32(0, 0).b, 0);
    EXPECT_TRUE(offscreen->Render());
    EXPECT_EQ(system.renderer().ReadTexture(target.get())->GetPixel32(0, 0).b, 255);
}

TEST_F(RenderComponents, AsyncReadBackCompletesInTheNextFramesInputStep)
{
    RenderSystem& system = UseRenderer(std::make_unique<NullRenderer>());
    bool done = false;
    bool error = false;
    // The callback writes to locals by reference, so it has to run before the test ends; the step
    // below sees to that. It does not run inside the request itself, as the check in between
    // shows.
    system.renderer().RequestAsyncReadback(std::make_shared<RenderTexture>(4, 4), [&](const AsyncReadback& r) {
        done = true;
        error = r.hasError();
    });
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(error); // the null backend does not read back asynchronously
}

TEST(Camera, ManualRenderWithoutARenderSystemIsAnError)
{
    LogCapture log;
    World world;
    world.CreateScene("Bare").Start();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_FALSE(camera->Render());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Camera.Render: no render system in this world"));
}

TEST_F(RenderComponents, ScreenCaptureToFileWritesThisFramesImage)
{
    RenderSystem& system = UseRenderer(std::make_unique<NullRenderer>(16, 32));
    Camera* camera = MakeCamera(Vector3::zero());
    camera->SetBackgroundColor(Color(1, 0, 1, 1));
    const std::string path = (std::filesystem::path(dataPath()) / "capture.png").string();
    bool written = false;
    system.CaptureScreenshot(path, [&](bool ok) { written = ok; });
    Step();
    ASSERT_TRUE(written);
    std::optional<Image> image = ImageCodec::ReadFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width, 16);
    EXPECT_EQ(image->Height, 32);
    // Rgba holds four bytes per pixel, so entries 0 to 2 are the first pixel's red, green and
    // blue: magenta.
    EXPECT_EQ(image->Rgba[0], 255);
    EXPECT_EQ(image->Rgba[1], 0);
    EXPECT_EQ(image->Rgba[2], 255);

    // A swapped backend brings its own screen.
    system.SetRenderer(std::make_unique<NullRenderer>(20, 30));
    EXPECT_EQ(camera->pixelWidth(), 20);
    EXPECT_EQ(camera->pixelHeight(), 30);
}

TEST_F(GlesRenderComponents, LitCubeFacingTheLightIsBrighterThanAmbientAlone)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -4));
    auto target = std::make_shared<RenderTexture>(64, 64);
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    auto material = std::make_shared<Material>(ShaderLibrary::Lit);
    material->SetMainColor(Color(1, 0, 0, 1));
    MakeRenderer("Cube", PrimitiveMeshes::Cube(), material, Vector3::zero());
    // The first frame has no light in the scene. Its centre pixel is kept by value because the
    // second frame draws into the same target.
    Step();
    const Color32 ambientOnly = _system->renderer().ReadTexture(target.get())->GetPixel32(32, 32);

    GameObject* sun = Create("Sun");
    sun->transform()->SetForward(Vector3::forward()); // shining onto the face the camera sees
    sun->AddComponent<Light>();
    Step();
    std::shared_ptr<Texture2D> lit = _system->renderer().ReadTexture(target.get());
    EXPECT_GT(lit->GetPixel32(32, 32).r, ambientOnly.r + 100);
    EXPECT_LT(lit->GetPixel32(32, 32).b, 20); // a red surface, only a faint specular tint
    EXPECT_EQ(lit->GetPixel32(1, 1), Color32(0, 0, 0, 255)); // background around the cube
}

// The panel uses the shared material itself, so changing its floats between steps is enough for
// the next frame to show them. At 2 units the view is about 2.3 units high, so the 4 x 4 panel
// fills the target and pixel (8, 8) is well inside it.
TEST_F(GlesRenderComponents, LitSurfaceHighlightFollowsSmoothnessAndMetallicTintsIt)
{
    // Light and view head-on: the centre of the panel is where a highlight would be.
    Camera* camera = MakeCamera(Vector3(0, 0, -2));
    auto target = std::make_shared<RenderTexture>(16, 16);
    camera->SetTargetTexture(target);
    GameObject* sun = Create("Sun");
    sun->transform()->SetForward(Vector3::forward());
    sun->AddComponent<Light>();
    auto material = std::make_shared<Material>(ShaderLibrary::Lit);
    material->SetMainColor(Color(1, 0, 0, 1));
    MakeRenderer("Panel", PrimitiveMeshes::Quad(4, 4), material, Vector3::zero());
    struct Case {
        const char* What;
        float Metallic;
        float Smoothness;
        bool WhiteHighlight; // green and blue lit up besides the red
        bool RedShows;
    };
    // A plastic highlight takes the light's own colour, so green and blue rise along with red. A
    // metal tints its reflection with the surface colour, here pure red, so green and blue stay
    // low even when it is glossy.
    const Case cases[] = {
        {"rough plastic", 0.0f, 0.0f, false, true},
        {"glossy plastic", 0.0f, 1.0f, true, true},
        {"glossy metal: a highlight in its own colour", 1.0f, 1.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        material->SetFloat("_Metallic", c.Metallic);
        material->SetFloat("_Smoothness", c.Smoothness);
        Step();
        const Color32 centre = _system->renderer().ReadTexture(target.get())->GetPixel32(8, 8);
        // The channels are bytes and would stream as characters, so the failure message turns them
        // into int.
        EXPECT_EQ(centre.g > 200 && centre.b > 200, c.WhiteHighlight) << int(centre.g) << "," << int(centre.b);
        EXPECT_EQ(centre.r > 200, c.RedShows) << int(centre.r);
        // Staying under the 200 mark is not enough: green at 150 would pass the check above and
        // still be a visible pale highlight.
        if (!c.WhiteHighlight) {
            EXPECT_LT(centre.g, 40);
        }
    }
}

TEST_F(GlesRenderComponents, OnScreenMaskCoverageThroughTheMainCameraWithDepthAndReadBackNextFrame)
{
    // The on-screen coverage measurement as the car does it: the main camera's matrices, a
    // screen-sized target with depth, one recorded command list with per-draw mask values,
    // then an asynchronous read-back counted at a byte threshold of 128.
    Camera* camera = MakeCamera(Vector3(0, 0, -4));
    camera->gameObject()->SetTag(Camera::MainCameraTag);
    camera->SetAspect(1.0f);
    IRenderer& renderer = _system->renderer();
    auto target = std::make_shared<RenderTexture>(renderer.screenWidth(), renderer.screenHeight(), 24);
    auto maskOf = [](Color32 texel) {
        auto mask = std::make_shared<RenderTexture>(4, 4, 0); // a painted mask: CPU pixels
        mask->FillCpuPixels(texel);
        return mask;
    };
    struct Element {
        const char* Name;
        Vector3 Position;
        float Scale;
        Color32 Mask;
    };
    // The clean front panel is recorded first; only depth keeps the dirty one behind it away.
    const Element elements[] = {{"Front, clean", Vector3(0, 0, 0), 1.0f, Color32(0, 0, 0, 255)},
                                {"Back, dirty", Vector3(0, 0, 1), 2.0f, Color32(255, 0, 0, 255)}};
    auto material = std::make_shared<Material>(ShaderLibrary::MaskCoverage);
    auto quad = PrimitiveMeshes::Quad(1, 1);
    CommandBuffer commands("MasksRatioOnScreenCalculator");
    commands.SetRenderTarget(target);
    commands.ClearRenderTarget(true, true, Color(0, 0, 0, 1));
    commands.SetViewProjectionMatrices(camera->worldToCameraMatrix(), camera->projectionMatrix());
    for (const Element& element : elements) {
        GameObject* object = Create(element.Name);
        object->transform()->SetPosition(element.Position);
        object->transform()->SetLocalScale(Vector3::one() * element.Scale);
        // The set is a local of the loop body and is gone before Execute runs. Each draw shows its
        // own mask only if the values were taken while recording.
        MaterialPropertySet properties;
        properties.SetTexture("_Mask", maskOf(element.Mask));
        properties.SetFloat("_InvertMask", 2.0f); // done where not dirty
        properties.SetVector("_Channel", Vector4(1, 0, 0, 0));
        const Transform* t = object->transform();
        commands.DrawMesh(quad, Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale()), material, 0, &properties);
    }
    renderer.Execute(commands);

    ASSERT_TRUE(renderer.SupportsAsyncReadback());
    // -1 means the callback has not run, which a count of 0 could not tell. A failed ASSERT inside
    // the callback leaves just the callback, so the -1 stays and the checks at the end fail as
    // well.
    int red = -1;
    int green = -1;
    renderer.RequestAsyncReadback(target, [&](const AsyncReadback& result) {
        ASSERT_FALSE(result.hasError());
        red = 0;
        green = 0;
        for (Color32 p : result.GetData()) {
            red += p.r >= 128 ? 1 : 0;
            green += p.g >= 128 ? 1 : 0;
        }
    });
    EXPECT_EQ(red, -1);
    Step();
    // Each panel covers (its size / the view's height at its distance) of the target's side.
    const float side = static_cast<float>(renderer.screenHeight());
    // The 30 is half of the camera's 60 degree view. On a side of 64 pixels the front panel is
    // about 13.9 wide, 192 in area, and the back one about 22.2 wide, 492 in area.
    auto covered = [&](float size, float distance) {
        const float pixels = side * size / (2.0f * distance * Mathf::Tan(30.0f * Mathf::Deg2Rad));
        return pixels * pixels;
    };
    // Green counts the clean panel alone. Red counts what either panel covers, and since the front
    // one lies inside the back one's outline, that is the back one's full area. Were the dirty
    // panel drawn over the clean one, green would fall to 0.
    EXPECT_NEAR(green, covered(1.0f, 4.0f), covered(1.0f, 4.0f) * 0.15f);
    EXPECT_NEAR(red, covered(2.0f, 5.0f), covered(2.0f, 5.0f) * 0.15f);
}

// Takes one picture in its first update, the way a photo or a preview is taken: a temporary
// target of the wanted size, one manual render of a camera that does not draw by itself, the
// pixels read into a texture, the target given back.
class TakesAPhoto final : public Component {
public:
    void Update() override
    {
        // A photo already taken ends the update, so later frames do nothing. Whoever adds the
        // component has to set camera before the first update, in a world that has a render
        // system.
        if (photo != nullptr)
            return;
        RenderSystem& system = *world()->GetSystem<RenderSystem>();
        std::shared_ptr<RenderTexture> target = system.temporaryTargets().GetTemporary(Width, Height);
        camera->SetTargetTexture(target);
        rendered = camera->Render();
        // The camera lets go of the target before it returns to the pool. A released target is
        // handed out again for a later request of the same size, and a camera still holding it
        // would draw into someone else's image.
        camera->SetTargetTexture(nullptr);
        photo = std::make_shared<Texture2D>(target->width(), target->height());
        // The pixels have to be read before the release, since afterwards the target may belong to
        // another user. The texture was made at the target's size, so the whole image fits.
        read = system.renderer().ReadPixels(target.get(), 0, 0, target->width(), target->height(), *photo);
        photo->Apply();
        system.temporaryTargets().ReleaseTemporary(target);
    }

    static constexpr int Width = 48;
    static constexpr int Height = 96;
    Camera* camera = nullptr;
    std::shared_ptr<Texture2D> photo;
    bool rendered = false;
    bool read = false;
};

TEST_F(GlesRenderComponents, CameraPhotoIntoATemporaryTargetKeepsWhatIsInFront)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -4));
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    camera->SetEnabled(false); // drawn only when asked
    auto red = std::make_shared<Material>(ShaderLibrary::Unlit);
    red->SetMainColor(Color(1, 0, 0, 1));
    auto blue = std::make_shared<Material>(ShaderLibrary::Unlit);
    blue->SetMainColor(Color(0, 0, 1, 1));
    // The near quad is drawn first: only the depth test keeps the far one behind it.
    MakeRenderer("Near", PrimitiveMeshes::Quad(1, 1), red, Vector3::zero());
    MakeRenderer("Far", PrimitiveMeshes::Quad(4, 4), blue, Vector3(0, 0, 2));
    auto* taker = Create("Photo taker")->AddComponent<TakesAPhoto>();
    taker->camera = camera;
    Step();

    ASSERT_TRUE(taker->rendered);
    ASSERT_TRUE(taker->read);
    const Texture2D& photo = *taker->photo;
    EXPECT_EQ(photo.width(), TakesAPhoto::Width);
    EXPECT_EQ(photo.height(), TakesAPhoto::Height);
    // In this 96 pixel high image a unit is about 20.8 pixels at a distance of 4 and 13.9 at 6.
    // The near quad reaches about 10 pixels from the centre and the far one 28, so 20 pixels off
    // the centre shows blue, and the corner, 48 rows away, shows the background.
    EXPECT_EQ(photo.GetPixel32(24, 48), Color32(255, 0, 0, 255));
    EXPECT_EQ(photo.GetPixel32(24, 48 + 20), Color32(0, 0, 255, 255)); // the far quad around it
    EXPECT_EQ(photo.GetPixel32(0, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(_system->temporaryTargets().inUseCount(), 0u);
}

TEST(TestScene, ScreenshotCommandWritesAPngOfTheRequestedSize)
{
    std::string error;
    // This 1 x 1 renderer is made just to learn whether a device is there, and is destroyed at the
    // end of the condition. Without the check, a missing device would show up as a failed
    // RenderToPng.
    if (GlesRenderer::CreateHeadless(1, 1, &error) == nullptr)
        GTEST_SKIP() << "No EGL device for headless OpenGL ES 3.0: " << error;
    LogCapture log;
    TestSupport::TempFolder folder;
    const std::string path = folder.File("test_scene.png");
    ASSERT_TRUE(TestScene::RenderToPng(path, 90, 160));
    std::optional<Image> image = ImageCodec::ReadFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width, 90);
    EXPECT_EQ(image->Height, 160);
    // Something besides the background was drawn: count pixels far from its colour.
    int drawn = 0;
    for (std::size_t i = 0; i < image->Rgba.size(); i += 4)
        if (image->Rgba[i] > 80 || image->Rgba[i + 1] > 80 || image->Rgba[i + 2] > 80)
            ++drawn;
    // A quarter of the 14400 pixels, so 3600, has to stand out from the background.
    EXPECT_GT(drawn, 90 * 160 / 4);
}

} // namespace
} // namespace Engine
