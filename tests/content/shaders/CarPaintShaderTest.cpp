// The car paint as drawn: the paint colour, dirt from the mask, droplets and wetness.
#include "content/ContentCatalogue.h"
#include "content/shaders/CarPaintShader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderComponents.h"

#include <gtest/gtest.h>

#include <memory>

namespace Content {
namespace {

using namespace Engine;

// The game's shaders registered, as the executable does.
class CarPaintShaderTest : public Testing::GlesRenderComponents {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because _system is read straight after it. When there
        // is no _system, registration is skipped rather than reached through a null pointer.
        GlesRenderComponents::SetUp();
        if (_system) RegisterShaders(_system->renderer().shaders());
    }
};

// One frame holds both samples: the two-texel mask makes one half of the panel dirty and leaves
// the other half as paint, so both are read under the same light and camera.
TEST_F(CarPaintShaderTest, CarPaintShowsDirtFromItsMask)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -2));
    auto target = std::make_shared<RenderTexture>(32, 32);
    camera->SetTargetTexture(target);
    GameObject* sun = Create("Sun");
    // The light travels along +z, from the camera's side of the panel towards it.
    sun->transform()->SetForward(Vector3::forward());
    sun->AddComponent<Light>();

    auto paint = std::make_shared<Material>(CarPaintShader::Name);
    // Blue paint and brown dirt order red and blue the opposite way round, so comparing r with b
    // tells which of them covers a pixel without fixing exact shaded values.
    paint->SetColor("BaseColor", Color(0, 0, 1, 1));
    paint->SetColor("DirtColor", Color(0.4f, 0.3f, 0.1f, 1));
    paint->SetFloat("DirtLevel", 1.0f);
    auto mask = std::make_shared<Texture2D>(2, 1);
    // Point filtering keeps the border between the two texels sharp; blending them would spread
    // partial dirt into the areas sampled below.
    mask->SetFilterMode(FilterMode::Point);
    mask->SetPixel32(0, 0, Color32(255, 0, 0, 255)); // left half dirty
    mask->SetPixel32(1, 0, Color32(0, 0, 0, 255));
    mask->Apply();
    paint->SetTexture("Mask", mask);
    MakeRenderer("Panel", PrimitiveMeshes::Quad(4, 4), paint, Vector3::zero());
    Step();
    std::shared_ptr<Texture2D> image = _system->renderer().ReadTexture(target.get());
    // In the 32 pixel wide target, x = 8 and x = 24 are the middles of the two halves, well away
    // from the mask's border at 16.
    const Color32 dirty = image->GetPixel32(8, 16);
    const Color32 clean = image->GetPixel32(24, 16);
    EXPECT_GT(dirty.r, dirty.b);
    EXPECT_GT(clean.b, clean.r + 50);
}

// The cases share one panel, material and target. Each pass sets the mask and all three levels
// again, so nothing carries over from the case before except the reference pixel in dry.
TEST_F(CarPaintShaderTest, CarPaintShowsPaintDirtDropletsAndWetness)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -2));
    auto target = std::make_shared<RenderTexture>(16, 16);
    camera->SetTargetTexture(target);
    // Light from the side, so no highlight reaches the camera and wet paint shows darker.
    GameObject* sun = Create("Sun");
    sun->transform()->SetForward(Vector3(1, 0, 1));
    sun->AddComponent<Light>();
    auto paint = std::make_shared<Material>(CarPaintShader::Name);
    MakeRenderer("Panel", PrimitiveMeshes::Quad(4, 4), paint, Vector3::zero());

    struct Case {
        const char* What;
        bool Masked;          // a dirt mask (else the shader's default, as on a rim)
        Color32 MaskTexel;    // R dirt, G droplets
        float DirtLevel;
        float DropletsVisibility;
        float WetLevel;
    };
    // DarkerPaint means the hue is still the paint's but the blue is clearly below that of the dry
    // panel.
    enum class Look { Paint, Dirt, DarkerPaint };
    struct Expectation {
        Case Setup;
        Look Expected;
    };
    // The clean and dry case must stay first: its pixel becomes the reference that the later Paint
    // and DarkerPaint rows are measured against.
    const Expectation cases[] = {
        {{"clean and dry", true, Color32(0, 0, 0, 255), 1.0f, 1.0f, 0.0f}, Look::Paint},
        {{"dirty", true, Color32(255, 0, 0, 255), 1.0f, 1.0f, 0.0f}, Look::Dirt},
        {{"dirt hidden by its level", true, Color32(255, 0, 0, 255), 0.0f, 1.0f, 0.0f}, Look::Paint},
        {{"droplets", true, Color32(0, 255, 0, 255), 1.0f, 1.0f, 0.0f}, Look::DarkerPaint},
        {{"droplets not shown", true, Color32(0, 255, 0, 255), 1.0f, 0.0f, 0.0f}, Look::Paint},
        {{"wet without a mask", false, Color32(), 0.0f, 0.0f, 1.0f}, Look::DarkerPaint},
    };
    // The body's set-up: white base colour, the car's colour in the paint texture (cleared
    // with alpha 0 before it is first painted).
    paint->SetColor("BaseColor", Color(1, 1, 1, 1));
    auto paintTexture = std::make_shared<Texture2D>(2, 2);
    paintTexture->Fill(Color32(20, 60, 230, 0));
    paintTexture->Apply();
    paint->SetTexture("PaintTexture", paintTexture);
    paint->SetColor("DirtColor", Color(0.5f, 0.35f, 0.1f, 1));
    auto mask = std::make_shared<Texture2D>(1, 1);

    Color32 dry{};
    for (const Expectation& c : cases) {
        SCOPED_TRACE(c.Setup.What);
        // The same texture object is refilled for each case, so Apply has to follow Fill before
        // the frame is drawn.
        mask->Fill(c.Setup.MaskTexel);
        mask->Apply();
        // Passing null takes the previous case's mask off the material, so the shader falls back
        // to its default.
        paint->SetTexture("Mask", c.Setup.Masked ? mask : nullptr);
        paint->SetFloat("DirtLevel", c.Setup.DirtLevel);
        paint->SetFloat("WaterDropletsVisibility", c.Setup.DropletsVisibility);
        paint->SetFloat("WetLevel", c.Setup.WetLevel);
        Step();
        const Color32 pixel = _system->renderer().ReadTexture(target.get())->GetPixel32(8, 8);
        // Alpha 0 marks the reference as not yet taken. This relies on the drawn panel having a
        // non-zero alpha; otherwise a later case would replace the reference.
        if (dry.a == 0)
            dry = pixel; // the first case is the reference
        switch (c.Expected) {
        case Look::Paint:
            EXPECT_GT(pixel.b, pixel.r + 60);
            // A tolerance of 3 steps allows for rounding but not for leftover dirt or darkening.
            EXPECT_NEAR(pixel.b, dry.b, 3);
            break;
        case Look::Dirt:
            EXPECT_GT(pixel.r, pixel.b);
            break;
        case Look::DarkerPaint:
            EXPECT_GT(pixel.b, pixel.r + 30);
            // With a dry blue of 200, for example, the pixel must be below 170.
            EXPECT_LT(pixel.b, dry.b * 0.85f);
            break;
        }
    }
}

// Needs no renderer: a fresh library lacks the shader, so finding it afterwards shows that
// RegisterShaders added it.
TEST(CarPaintShader, IsRegisteredWithTheGamesShaders)
{
    ShaderLibrary shaders;
    EXPECT_FALSE(shaders.Contains(CarPaintShader::Name));
    RegisterShaders(shaders);
    // Stops the test here when the shader is missing, because the next line dereferences the
    // result of Find.
    ASSERT_TRUE(shaders.Contains(CarPaintShader::Name));
    EXPECT_EQ(shaders.Find(CarPaintShader::Name)->Vertex, ShaderLibrary::StandardVertexSource());
}

} // namespace
} // namespace Content
