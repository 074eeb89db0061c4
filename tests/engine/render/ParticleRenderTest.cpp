// Particle systems drawn as instanced batches: what the null backend counts, and what the GLES
// backend puts on screen (found by pixel counts).
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace Engine {
namespace {

// Pixels of one colour and the box around them.
struct Footprint {
    // The box starts inside out, with huge minimums and maximums of -1, so the first matching
    // pixel sets all four edges. While Count is 0, width() and height() answer 0 instead of a
    // nonsense span; centreX() has no such check and means something only after a match.
    int Count = 0;
    int MinX = 1 << 30, MaxX = -1, MinY = 1 << 30, MaxY = -1;
    int width() const { return Count == 0 ? 0 : MaxX - MinX + 1; }
    int height() const { return Count == 0 ? 0 : MaxY - MinY + 1; }
    float centreX() const { return (MinX + MaxX) * 0.5f; }
};

// Scans the whole image and asks match about each pixel. The result is one box around everything
// that matched, so two separate shapes come back as a single wide footprint, which the material
// fallback test below relies on.
template <typename Match>
Footprint Find(const Texture2D& image, Match match)
{
    Footprint f;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.GetPixel32(x, y))) {
                ++f.Count;
                f.MinX = std::min(f.MinX, x);
                f.MaxX = std::max(f.MaxX, x);
                f.MinY = std::min(f.MinY, y);
                f.MaxY = std::max(f.MaxY, y);
            }
    return f;
}

// Full-strength red or blue, with some room for rounding. A shade in between, such as red at 100,
// is neither but still passes IsDrawn, which wants more than 40 in one channel and so leaves the
// black background out.
bool IsRed(Color32 p) { return p.r > 200 && p.g < 40 && p.b < 40; }
bool IsBlue(Color32 p) { return p.b > 200 && p.r < 40 && p.g < 40; }
bool IsDrawn(Color32 p) { return p.r > 40 || p.g > 40 || p.b > 40; }

class ParticleRendering : public Testing::FrameDriver {
protected:
    RenderSystem& UseRenderer(std::unique_ptr<IRenderer> renderer)
    {
        return world().AddSystem(std::make_unique<RenderSystem>(world(), std::move(renderer)));
    }

    Camera* MakeCamera(const Vector3& position, const Vector3& forward = Vector3::forward())
    {
        GameObject* object = Create("Camera");
        object->transform()->SetPosition(position);
        object->transform()->SetForward(forward);
        auto* camera = object->AddComponent<Camera>();
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
        return camera;
    }

    // A system that only shows what the test emits: no emission, particles that stay put.
    ParticleSystem* MakeSystem(ParticleRenderMode mode, ParticleAlignment alignment, std::shared_ptr<Material> material)
    {
        auto* ps = Create("Particles")->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = 0.0f;
        ps->renderer.renderMode = mode;
        ps->renderer.alignment = alignment;
        ps->renderer.sharedMaterial = std::move(material);
        return ps;
    }

    // Describes a particle that stays put and outlives the test: zero velocity keeps it where it
    // was emitted, and a lifetime of 100 covers the few frames a test steps.
    static ParticleEmitParams At(Vector3 position, float size, Color tint)
    {
        return ParticleEmitParams().Position(position).Velocity(Vector3::zero()).StartLifetime(100.0f).StartSize(size).StartColor(tint);
    }

    static std::shared_ptr<Material> ParticleMaterial()
    {
        return std::make_shared<Material>(ShaderLibrary::Particles);
    }
};

TEST_F(ParticleRendering, NullRendererCountsOneBatchPerSystemAndMesh)
{
    // The raw pointer stays behind to read the counters. The render system takes ownership on the
    // next line, so the pointer is valid as long as that system lives and must not be deleted
    // here.
    auto* renderer = new NullRenderer(64, 64);
    UseRenderer(std::unique_ptr<IRenderer>(renderer));
    Camera* camera = MakeCamera(Vector3(0, 0, -5));
    camera->SetCullingMask(~(1 << 12));

    ParticleSystem* meshes = MakeSystem(ParticleRenderMode::Mesh, ParticleAlignment::World, ParticleMaterial());
    meshes->renderer.meshes = {PrimitiveMeshes::Cube(), PrimitiveMeshes::Quad()};
    std::vector<Particle> three(3);
    // An index past the mesh list wraps around: with two meshes, 2 picks entry 0. Three particles
    // thus make two batches, the cube with two instances and the quad with one.
    for (int i = 0; i < 3; ++i) {
        three[i].meshIndex = i; // 0 and 2 share the cube
        three[i].remainingLifetime = three[i].startLifetime = 100.0f;
    }
    meshes->SetParticles(three);
    ParticleSystem* billboards = MakeSystem(ParticleRenderMode::Billboard, ParticleAlignment::View, ParticleMaterial());
    billboards->Emit(At(Vector3::zero(), 1.0f, Color::white()), 4);

    Step();
    // Two batches from the mesh system and one from the billboards; 3 + 4 particles make 7
    // instances.
    EXPECT_EQ(renderer->particleBatchCount(), 3);
    EXPECT_EQ(renderer->particleInstanceCount(), 7);
    EXPECT_EQ(renderer->drawCount(), 0); // no meshes drawn besides the particles
    billboards->gameObject()->SetActive(false);

    // The lambdas capture the billboards pointer by reference, so each acts on the system the loop
    // has just made, not on the one that was current when the table was built.
    struct Case {
        const char* name;
        std::function<void()> hide;
    } cases[] = {
        {"renderer disabled", [&] { billboards->renderer.enabled = false; }},
        {"no material", [&] { billboards->renderer.sharedMaterial = nullptr; }},
        {"component disabled", [&] { billboards->SetEnabled(false); }},
        {"layer outside the camera's mask", [&] { billboards->gameObject()->SetLayer(12); }},
        {"behind the camera", [&] { billboards->transform()->SetPosition(Vector3(0, 0, -50)); }},
        {"no particles", [&] { billboards->Clear(); }},
    };
    // Each round makes a system that would draw one batch, hides it in a single way and steps one
    // frame. The counter runs on over frames, so the difference is taken; deactivating the object
    // at the end keeps it out of later rounds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        billboards = MakeSystem(ParticleRenderMode::Billboard, ParticleAlignment::View, ParticleMaterial());
        billboards->Emit(At(Vector3::zero(), 1.0f, Color::white()), 4);
        c.hide();
        const int before = renderer->particleBatchCount();
        Step();
        EXPECT_EQ(renderer->particleBatchCount() - before, 2); // the mesh system's two only
        billboards->gameObject()->SetActive(false);
    }
}

class GlesParticleRendering : public ParticleRendering {
protected:
    void SetUp() override
    {
        std::string error;
        auto renderer = GlesRenderer::CreateHeadless(64, 64, &error);
        if (renderer == nullptr)
            GTEST_SKIP() << "No EGL device for headless OpenGL ES 3.0: " << error;
        _system = &UseRenderer(std::move(renderer));
    }

    // Draws one frame into a fresh 64 x 64 target and reads it back. The step runs the whole
    // world, so other active cameras draw too, and the camera keeps this target until the next
    // shot replaces it.
    std::shared_ptr<Texture2D> Shoot(Camera* camera)
    {
        auto target = std::make_shared<RenderTexture>(64, 64);
        camera->SetTargetTexture(target);
        Step();
        return _system->renderer().ReadTexture(target.get());
    }

    RenderSystem* _system = nullptr;
};

TEST_F(GlesParticleRendering, BillboardsAreSizedAndTintedPerParticle)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -4));
    ParticleSystem* ps = MakeSystem(ParticleRenderMode::Billboard, ParticleAlignment::View, ParticleMaterial());
    ps->Emit(At(Vector3(-1, 0, 0), 0.5f, Color(1, 0, 0, 1)), 1);
    ps->Emit(At(Vector3(1, 0, 0), 1.0f, Color(0, 0, 1, 1)), 1);
    std::shared_ptr<Texture2D> image = Shoot(camera);

    const Footprint red = Find(*image, IsRed);
    const Footprint blue = Find(*image, IsBlue);
    // 60 degrees over 64 pixels at 4 units: about 13.9 pixels per unit.
    EXPECT_NEAR(blue.width(), 14, 2);
    // Half a unit is about 7 pixels and a whole one about 14, so the areas are near 49 and 196, a
    // ratio of 4.
    EXPECT_NEAR(red.width(), 7, 2);
    EXPECT_NEAR(static_cast<float>(blue.Count) / static_cast<float>(red.Count), 4.0f, 1.0f);
    EXPECT_LT(red.centreX(), 32.0f); // left of the centre, the blue one right of it
    EXPECT_GT(blue.centreX(), 32.0f);
    // Together the two colours account for all that was drawn, so no pixel has a mixed or faded
    // shade.
    EXPECT_EQ(Find(*image, IsDrawn).Count, red.Count + blue.Count);
}

TEST_F(GlesParticleRendering, CameraFacingBillboardsTurnWithTheCameraWorldAlignedOnesDoNot)
{
    // One particle sits above the other, so they overlap from neither side. Both camera positions
    // see them at a depth of 4, which makes the pixel counts comparable.
    ParticleSystem* facing = MakeSystem(ParticleRenderMode::Billboard, ParticleAlignment::View, ParticleMaterial());
    facing->Emit(At(Vector3(0, 1, 0), 1.0f, Color(1, 0, 0, 1)), 1);
    ParticleSystem* fixed = MakeSystem(ParticleRenderMode::Billboard, ParticleAlignment::World, ParticleMaterial());
    fixed->Emit(At(Vector3(0, -1, 0), 1.0f, Color(0, 0, 1, 1)), 1);

    Camera* front = MakeCamera(Vector3(0, 0, -4));
    std::shared_ptr<Texture2D> image = Shoot(front);
    const int redFront = Find(*image, IsRed).Count;
    const int blueFront = Find(*image, IsBlue).Count;
    EXPECT_GT(redFront, 150);
    EXPECT_NEAR(blueFront, redFront, redFront / 5);

    // From the side the world-aligned quad is edge-on; the camera-facing one looks the same.
    front->gameObject()->SetActive(false);
    Camera* side = MakeCamera(Vector3(-4, 0, 0), Vector3::right());
    image = Shoot(side);
    EXPECT_NEAR(Find(*image, IsRed).Count, redFront, redFront / 5);
    EXPECT_LT(Find(*image, IsBlue).Count, 10);
}

TEST_F(GlesParticleRendering, MeshParticlesTurnWithTheirRotationAndFollowTheObject)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -4));
    auto bar = PrimitiveMeshes::Quad(1.0f, 0.2f);
    ParticleSystem* ps = MakeSystem(ParticleRenderMode::Mesh, ParticleAlignment::World, ParticleMaterial());
    ps->renderer.meshes = {bar};
    ps->transform()->SetPosition(Vector3(1, 0, 0)); // local space: particles move with it
    ps->Emit(At(Vector3::zero(), 2.0f, Color(1, 0, 0, 1)), 1);
    std::shared_ptr<Texture2D> image = Shoot(camera);
    Footprint lying = Find(*image, IsRed);
    // The bar is 1 x 0.2 scaled by the particle's size of 2, so 2 x 0.4 units or about 28 x 6
    // pixels. The particle was emitted at zero, so the shift of 13.9 pixels can come only from the
    // object's place at x = 1.
    EXPECT_GT(lying.width(), 3 * lying.height());
    EXPECT_NEAR(lying.centreX(), 32 + 13.9f, 2.0f);

    // Reading the live particle first and writing it back keeps its size, colour and position, so
    // the quarter turn about Z is the one thing that changes.
    std::vector<Particle> particles(1);
    ps->GetParticles(particles);
    particles[0].rotation3D = Vector3(0, 0, 90);
    ps->SetParticles(particles);
    image = Shoot(camera);
    Footprint standing = Find(*image, IsRed);
    EXPECT_GT(standing.height(), 3 * standing.width());
    EXPECT_NEAR(standing.height(), lying.width(), 2);
}

TEST_F(GlesParticleRendering, LitParticlesTurnTheirNormalsWithThem)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -4));
    GameObject* sun = Create("Sun");
    sun->transform()->SetForward(Vector3::forward()); // onto the quad's front
    sun->AddComponent<Light>();
    auto lit = ParticleMaterial();
    lit->SetFloat("_Lit", 1.0f);
    ParticleSystem* ps = MakeSystem(ParticleRenderMode::Mesh, ParticleAlignment::World, lit);
    ps->renderer.meshes = {PrimitiveMeshes::Quad()};
    ps->Emit(At(Vector3::zero(), 2.0f, Color(1, 0, 0, 1)), 1);
    // The centre pixel lies on the quad in both shots: it is 2 units wide when facing the camera
    // and about 1 unit wide when turned by 60 degrees.
    const int facing = Shoot(camera)->GetPixel32(32, 32).r;

    std::vector<Particle> particles(1);
    ps->GetParticles(particles);
    particles[0].rotation3D = Vector3(0, 60, 0); // half the light falls on it
    ps->SetParticles(particles);
    const int turned = Shoot(camera)->GetPixel32(32, 32).r;
    // The cosine of 60 degrees is 0.5. A normal that did not turn would give the same brightness
    // twice, and the lower limit rules out a quad gone dark.
    EXPECT_GT(facing, 180);
    EXPECT_LT(turned, facing - 50);
    EXPECT_GT(turned, 60);
}

TEST_F(GlesParticleRendering, AMaterialWithoutInstancingFallsBackToTheParticleShader)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -4));
    auto unlit = std::make_shared<Material>(ShaderLibrary::Unlit);
    unlit->SetMainColor(Color(1, 0, 0, 1));
    ParticleSystem* ps = MakeSystem(ParticleRenderMode::Billboard, ParticleAlignment::View, unlit);
    ps->Emit(At(Vector3(-1, 0, 0), 1.0f, Color::white()), 1);
    ps->Emit(At(Vector3(1, 0, 0), 1.0f, Color::white()), 1);
    std::shared_ptr<Texture2D> image = Shoot(camera);
    const Footprint red = Find(*image, IsRed);
    // The pair spans x from -1.5 to 1.5, which is 3 units or about 42 pixels, where a lone quad
    // would give 14.
    EXPECT_GT(red.width(), 40); // both particles, not one quad at the origin
    EXPECT_NEAR(red.Count, 2 * 14 * 14, 80);
}

TEST_F(GlesParticleRendering, BlendedParticlesDrawOverOpaqueMeshes)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -4));
    GameObject* wall = Create("Wall");
    wall->transform()->SetPosition(Vector3(0, 0, 1));
    wall->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Quad(10, 10));
    auto blue = std::make_shared<Material>(ShaderLibrary::Unlit);
    blue->SetMainColor(Color(0, 0, 1, 1));
    wall->AddComponent<MeshRenderer>()->SetSharedMaterial(blue);

    auto glass = ParticleMaterial();
    glass->SetTransparent(true);
    ParticleSystem* ps = MakeSystem(ParticleRenderMode::Billboard, ParticleAlignment::View, glass);
    ps->Emit(At(Vector3::zero(), 1.0f, Color(1, 0, 0, 0.5f)), 1);
    std::shared_ptr<Texture2D> image = Shoot(camera);
    const Color32 middle = image->GetPixel32(32, 32);
    // Alpha 0.5 takes half of 255 from the red particle and half from the blue wall. Drawn before
    // the wall, the particle would have had only the black clear colour to mix with, and the even
    // blend could not appear.
    EXPECT_NEAR(middle.r, 128, 8);
    EXPECT_NEAR(middle.b, 128, 8);
    EXPECT_EQ(image->GetPixel32(2, 2), Color32(0, 0, 255, 255));
}

} // namespace
} // namespace Engine
