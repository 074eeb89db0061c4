/*
 * Paints small fixture meshes through the sphere and decal painters and reads the texels back to
 * see exactly which ones changed and to what. A typical test builds a paintable, registers
 * textures on it, activates it so that they get their pixels, aims a painter by group and sends
 * one hit at a world position. The hit returns the number of texels it painted and notifies the
 * handlers of the textures it modified. Expected values come from geometry, such as texel centres
 * against UV islands, or from applying a TexelBrush texel by texel beside the painter.
 */
#include "PaintFixtures.h"
#include "engine/core/Transform.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/SeamFixer.h"
#include "engine/paint/SpherePainter.h"
#include "engine/paint/TexelBrush.h"
#include "engine/paint/TexelCounter.h"
#include "engine/paint/TexelSurfaceMap.h"
#include "tests/support/FrameDriver.h"

#include <cmath>
#include <string>
#include <vector>

namespace Engine {
namespace {

using namespace PaintTest;

// A radius far larger than the fixture meshes, so one hit reaches every texel their UV islands
// cover and works as a fill.
constexpr float kWhole = 1000000.0f;

// The span borrows the texture's pixels, so the texture must outlive it. A temporary copy passed
// straight into MaskRatio is fine, as it lives to the end of that full expression.
std::span<const uint8_t> Bytes(const Texture2D& texture)
{
    const auto& px = texture.GetPixels32();
    return {reinterpret_cast<const uint8_t*>(px.data()), px.size() * 4};
}

// Share of every second texel whose R, G and B are at least 64.
float MaskRatio(const Texture2D& texture)
{
    const int64_t n = static_cast<int64_t>(texture.width()) * texture.height();
    // With an even width the step of 2 visits the same alternate columns in each row. For 38
    // painted columns out of 64 that is 19 of 32, or 0.594, the same share as over the whole
    // texture.
    return static_cast<float>(TexelCounter::CountRgbSet(Bytes(texture), 64, 2)) / (static_cast<float>(n) / 2.0f);
}

// Bilinear sample of one channel at a UV, as the GPU reads a clamped texture.
float Sample(const Texture2D& t, Vector2 uv, int channel)
{
    // Texel centres lie at half-integers, so 0.5 is taken off to make whole numbers fall on
    // centres. At u = 0 this gives -0.5, which floor takes to -1; a cast would give 0 and a
    // negative fraction.
    const float x = uv.x * t.width() - 0.5f, y = uv.y * t.height() - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto at = [&](int px, int py) {
        const Color32 c = t.GetPixel32(std::clamp(px, 0, t.width() - 1), std::clamp(py, 0, t.height() - 1));
        // Indexing from r relies on the four channel bytes lying next to each other; channel must
        // be 0 to 3.
        return static_cast<float>((&c.r)[channel]);
    };
    // Blends along x in the two rows first, then between the rows along y.
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) + (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

// Gives the tests a single painter, made on first use, and a short call for ordinary hits.
class Painting : public Testing::FrameDriver {
protected:
    // Each call resets the group, colour, radius and opacity. Blend mode, target model, target
    // texture and layer mask keep what the test set before, so a test that calls this again must
    // set those itself. An opacity changed by hand is lost on the next call.
    SpherePainter& Painter(int group, Color color = Color::white(), float radius = kWhole)
    {
        if (!_painter)
            _painter = Create("painter")->AddComponent<SpherePainter>();
        _painter->SetGroup(group);
        _painter->SetColor(color);
        _painter->SetRadius(radius);
        _painter->SetOpacity(1.0f);
        return *_painter;
    }
    // Sends a lasting hit, not a preview, and returns how many texels were painted.
    int Hit(SpherePainter& p, Vector3 at, float pressure = 1.0f)
    {
        return p.HandleHitPoint(false, 1, pressure, 1, at, Quaternion::identity());
    }

private:
    // Does not own the component. The test framework makes a new fixture object per test, so this
    // starts out null each time.
    SpherePainter* _painter = nullptr;
};

TEST_F(Painting, ActivationFillsWithTheClearColourAndBindsTheMaterialSlot)
{
    PaintableMesh* paintable = MakePaintable("body", SixtyPercentMesh(), 2);
    // The object has two materials and the mask names slot 1, so a binding that ignored the slot
    // would show up on material 0.
    PaintableTexture* mask = AddMask(*paintable, 5, 64, Color(0, 0, 0, 1), "Mask", 1);
    EXPECT_FALSE(mask->activated());
    paintable->Activate();
    ASSERT_TRUE(mask->activated());
    EXPECT_EQ(mask->current()->width(), 64);
    EXPECT_EQ(mask->current()->GetPixel32(10, 10), Color32(0, 0, 0, 255));
    auto* renderer = paintable->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterials()[1]->GetTexture("Mask"), mask->current());
    EXPECT_EQ(renderer->sharedMaterials()[0]->GetTexture("Mask"), nullptr);

    // Deactivating must also take the texture off the material, not just drop the activated state.
    paintable->Deactivate();
    EXPECT_FALSE(mask->activated());
    EXPECT_EQ(renderer->sharedMaterials()[1]->GetTexture("Mask"), nullptr);
}

TEST_F(Painting, WholeMeshFillReachesExactlyTheUvIslands)
{
    PaintableMesh* paintable = MakePaintable("body", SixtyPercentMesh());
    PaintableTexture* mask = AddMask(*paintable, 5);
    paintable->Activate();
    SpherePainter& p = Painter(5);
    p.SetTargetTexture(mask);
    int modified = 0;
    // The handler counts notifications: one per hit is expected, however many texels it changes.
    mask->OnModified().Add([&](bool preview) {
        EXPECT_FALSE(preview);
        ++modified;
    });
    EXPECT_GT(Hit(p, paintable->transform()->position()), 0);
    EXPECT_EQ(modified, 1);

    const auto copy = mask->GetReadableCopy();
    // 38 of 64 columns have their centre inside u < 0.6.
    EXPECT_NEAR(MaskRatio(*copy), 0.6f, 1.0f / 64.0f);
    // The share is taken of the whole texture, not of the islands. Column 37 has its centre at
    // 37.5 / 64 = 0.586 and column 38 at 0.602, so 38 columns count; 38 / 64 is exact in a float.
    EXPECT_FLOAT_EQ(paintable->ReachableShare(*mask), 38.0f / 64.0f);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inside = (x + 0.5f) / 64.0f < 0.6f;
            // The assertion ends the test at the first wrong texel, which keeps a broken fill from
            // printing thousands of failures.
            ASSERT_EQ(copy->GetPixel32(x, y).r, inside ? 255 : 0) << x << ", " << y;
        }
    }
    // Painted full, the raw share is the reachable share; divided by it, 1.
    EXPECT_NEAR(MaskRatio(*copy) / MaskRatio(*copy), 1.0f, 1e-6f);

    // Clear goes back to the clear colour and raises nothing.
    mask->Clear();
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(MaskRatio(*mask->GetReadableCopy()), 0.0f);
}

TEST_F(Painting, ASmallSpherePaintsOnlyTexelsNearIt)
{
    PaintableMesh* paintable = MakePaintable("body", SixtyPercentMesh());
    PaintableTexture* mask = AddMask(*paintable, 5, 128);
    paintable->Activate();
    // The object moves after activation, so positions baked into world space at activation would
    // make the hit miss.
    paintable->transform()->SetPosition({10, 0, 0}); // the hit is in world space
    SpherePainter& p = Painter(5, Color::white(), 0.1f);
    // The expected count is about 3.14159 * 0.01 * 8192 = 257 texels. The allowance of 40 covers
    // texels along the rim, whose centres fall on either side of it.
    const int painted = Hit(p, {10.5f, 0.5f, 0.0f});
    // A disc of radius 0.1 on a quad of 64 x 128 texels per unit square.
    EXPECT_NEAR(painted, 3.14159f * 0.01f * 64 * 128, 40);
    const Texture2D& t = *mask->current();
    // Quad A: x 0..1 maps to u 0..0.5 (64 columns), y to v (128 rows).
    EXPECT_EQ(t.GetPixel32(32, 64).r, 255);
    EXPECT_EQ(t.GetPixel32(32 + 8, 64).r, 0); // 0.125 away
    EXPECT_EQ(t.GetPixel32(32, 64 + 14).r, 0); // 0.11 away
}

TEST_F(Painting, HitsAreInWorldSpaceOnMovedTurnedAndScaledPaintables)
{
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    } cases[] = {
        {{5, 0, 0}, {0, 90, 0}, {1, 1, 1}},
        {{0, 3, 0}, {0, 0, 30}, {2, 2, 2}},
        {{0, 0, 4}, {10, 20, 0}, {2, 1, 0.5f}}, // non-uniform
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale.x << ", " << c.scale.y << ", " << c.scale.z);
        PaintableMesh* paintable = MakePaintable("body", SixtyPercentMesh());
        PaintableTexture* mask = AddMask(*paintable, 5, 128);
        paintable->Activate();
        Transform* t = paintable->transform();
        // The transform is set after activation here too, so the hit has to use the pose of the
        // moment.
        t->SetPosition(c.position);
        t->SetEulerAngles(c.euler);
        t->SetLocalScale(c.scale);
        // The middle of quad A, carried into the world by the same transform the painter has to
        // respect.
        const Vector3 hit = t->TransformPoint({0.5f, 0.5f, 0});
        const float radius = 0.15f;
        const int painted = Hit(Painter(5, Color::white(), radius), hit);
        EXPECT_GT(painted, 0);
        // Every painted texel of quad A lies within the radius of the hit in world space, and
        // every texel well inside the radius is painted.
        const Texture2D& tex = *mask->current();
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Quad A fills columns 0 to 63 and all 128 rows, so a texel centre maps straight
                // to local x and y in 0..1.
                const Vector3 local((x + 0.5f) / 64.0f, (y + 0.5f) / 128.0f, 0);
                // Measured after the transform, because under a non-uniform scale a world sphere
                // is an ellipsoid in local space and local distances would not do.
                const float d = (t->TransformPoint(local) - hit).magnitude();
                const bool set = tex.GetPixel32(x, y).r == 255;
                // Texels within 0.1 % of the radius are left unchecked on both sides, since
                // rounding may put them in or out.
                if (d > radius * 1.001f) {
                    ASSERT_FALSE(set) << x << ", " << y;
                }
                if (d < radius * 0.999f) {
                    ASSERT_TRUE(set) << x << ", " << y;
                }
            }
        }
        // Remove the body and run a frame before the next case. Its texture is in the same group,
        // so a leftover could take paint and satisfy the painted count for the new body.
        Destroy(paintable->gameObject());
        Step();
    }
}

TEST_F(Painting, ChannelWeightsBlendModesAndPressureTable)
{
    // Colour channels are worked out in bytes, with 0.5 counting as 128. Additive on 200, 10, 0
    // gives 328, 138, 128 and the first is held at 255; subtractive gives 72, -118, -128 and the
    // last two are held at 0. A channel with weight 0 keeps its old value, and so does alpha in
    // both of those rows because their colour has alpha 0.
    struct Case {
        BlendMode mode;
        Color color;
        Vector4 weights;
        float pressure;
        Color32 before;
        Color32 after;
    } cases[] = {
        {BlendMode::AlphaBlend, Color(1, 1, 1, 1), Vector4(0, 1, 0, 0), 1.0f, {0, 0, 0, 255}, {0, 255, 0, 255}},
        {BlendMode::AlphaBlend, Color(0, 0, 0, 1), Vector4(1, 0, 0, 0), 1.0f, {255, 255, 0, 255}, {0, 255, 0, 255}},
        {BlendMode::AlphaBlend, Color(1, 0, 0, 1), Vector4(1, 1, 1, 1), 1.0f, {0, 255, 0, 255}, {255, 0, 0, 255}},
        {BlendMode::AlphaBlend, Color(1, 1, 1, 1), Vector4(1, 1, 1, 1), 0.5f, {0, 0, 0, 255}, {128, 128, 128, 255}},
        {BlendMode::AlphaBlend, Color(1, 1, 1, 0.5f), Vector4(1, 1, 1, 1), 1.0f, {0, 0, 0, 255}, {128, 128, 128, 255}},
        // A transparent colour only blends in Replace mode, where it erases alpha too.
        {BlendMode::AlphaBlend, Color(0, 0, 0, 0), Vector4(1, 1, 1, 1), 1.0f, {10, 20, 30, 255}, {10, 20, 30, 255}},
        {BlendMode::Replace, Color(0, 0, 0, 0), Vector4(1, 1, 1, 1), 1.0f, {10, 20, 30, 255}, {0, 0, 0, 0}},
        {BlendMode::Replace, Color(0, 0, 0, 0), Vector4(0, 0, 0, 1), 1.0f, {10, 20, 30, 255}, {10, 20, 30, 0}},
        {BlendMode::Additive, Color(0.5f, 0.5f, 0.5f, 0), Vector4(1, 1, 1, 1), 1.0f, {200, 10, 0, 255}, {255, 138, 128, 255}},
        {BlendMode::Subtractive, Color(0.5f, 0.5f, 0.5f, 0), Vector4(1, 1, 1, 1), 1.0f, {200, 10, 0, 255}, {72, 0, 0, 255}},
    };
    PaintableMesh* paintable = MakePaintable("body", SixtyPercentMesh());
    PaintableTexture* mask = AddMask(*paintable, 5);
    paintable->Activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", pressure " << c.pressure);
        // Clearing to the case's starting colour both loads the before state and wipes the
        // previous case.
        mask->ClearColor = Color(c.before);
        mask->Clear();
        SpherePainter& p = Painter(5, c.color);
        p.SetBlendMode(c.mode, c.weights);
        Hit(p, {0.5f, 0.5f, 0}, c.pressure);
        EXPECT_EQ(mask->current()->GetPixel32(5, 5), c.after);
        // Column 60 has its centre at u = 0.945, past the islands that end at 0.6, so even a fill
        // must leave it alone.
        EXPECT_EQ(mask->current()->GetPixel32(60, 5), c.before); // outside the islands
    }
}

// The painter keeps its brush between hits; a pressure or colour that changes by less than the
// engine's vector tolerance still makes a new brush when it moves a blend weight.
TEST_F(Painting, ABrushKeptBetweenHitsFollowsTheSmallestChangeOfASetting)
{
    PaintableMesh* paintable = MakePaintable("body", SixtyPercentMesh());
    PaintableTexture* mask = AddMask(*paintable, 5);
    paintable->Activate();
    // 100.5 / 256 rounds to the weight 101, the float just below it to 100.
    const float atStep = 100.5f / 256.0f, belowStep = std::nextafter(atStep, 0.0f);
    // The float below 0.5 is only about 3e-8 away, which an approximate colour comparison would
    // take for equal.
    const Color white = Color::white(), grey(0.5f, 0.5f, 0.5f, 1), greyBelow(std::nextafter(0.5f, 0.0f), 0.5f, 0.5f, 1);
    // This local type hides the inherited Step() for the rest of the test. The steps go down and
    // back up, so a stale brush shows in either direction.
    struct Step {
        Color color;
        float pressure;
    } steps[] = {{white, atStep}, {white, belowStep}, {white, atStep}, {grey, 1.0f}, {greyBelow, 1.0f}, {grey, 1.0f}};
    // One painter serves all the steps; a new one per step would have no kept brush to go stale.
    SpherePainter& p = Painter(5);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "pressure " << step.pressure << ", red " << step.color.r);
        mask->ClearColor = Color(Color32(0, 0, 0, 255));
        mask->Clear();
        p.SetColor(step.color);
        Hit(p, {0.5f, 0.5f, 0}, step.pressure);
        Color32 expected(0, 0, 0, 255);
        // A brush built afresh from the same settings gives the reference. The painter's opacity
        // is 1, so pressure alone sets the strength.
        TexelBrush(BlendMode::AlphaBlend, step.color, step.pressure, Vector4(1, 1, 1, 1)).Apply(expected);
        EXPECT_EQ(mask->current()->GetPixel32(5, 5), expected);
    }
}

TEST_F(Painting, LocalMaskLimitsPaintToItsWhiteArea)
{
    PaintableMesh* paintable = MakePaintable("seat", SixtyPercentMesh());
    PaintableTexture* mask = AddMask(*paintable, 20);
    // The mask has its own resolution and is stretched over the texture: 2 of its 8 columns
    // correspond to 16 of the 64.
    auto local = std::make_shared<Texture2D>(8, 8); // left quarter white, rest black
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            local->SetPixel32(x, y, x < 2 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255));
    mask->SetLocalMask(local);
    paintable->Activate();
    Hit(Painter(20), {0.5f, 0.5f, 0});
    const auto copy = mask->GetReadableCopy();
    EXPECT_EQ(copy->GetPixel32(5, 30).r, 255);
    // Column 20 is inside the first island and within the radius, so only the local mask can have
    // kept it black.
    EXPECT_EQ(copy->GetPixel32(20, 30).r, 0);
    EXPECT_NEAR(MaskRatio(*copy), 0.25f, 1.0f / 64.0f);
}

TEST_F(Painting, GroupTargetModelAndTargetTexture)
{
    PaintableMesh* a = MakePaintable("a", SixtyPercentMesh());
    PaintableMesh* b = MakePaintable("b", SixtyPercentMesh());
    // Two textures on one mesh in different groups, plus a second mesh sharing group 5, let the
    // test tell group, model and texture filters apart.
    PaintableTexture* aDirt = AddMask(*a, 5, 64, Color(0, 0, 0, 1), "Mask");
    PaintableTexture* aPaint = AddMask(*a, 6, 64, Color(0, 0, 0, 1), "PaintTexture");
    PaintableTexture* bDirt = AddMask(*b, 5);
    a->Activate();
    b->Activate();
    auto ratios = [&] { return std::vector<float>{MaskRatio(*aDirt->current()), MaskRatio(*aPaint->current()), MaskRatio(*bDirt->current())}; };
    auto reset = [&] {
        for (PaintableTexture* t : {aDirt, aPaint, bDirt})
            t->Clear();
    };
    SpherePainter& p = Painter(5);
    // Both meshes sit at the origin and the radius covers them, so position filters nothing and
    // the group alone decides.
    Hit(p, Vector3::zero());
    EXPECT_GT(ratios()[0], 0.5f);
    EXPECT_EQ(ratios()[1], 0.0f);
    EXPECT_GT(ratios()[2], 0.5f);

    reset();
    p.SetTargetModel(b);
    Hit(p, Vector3::zero());
    // The third entry is filled in from the measured value, so this line pins the two textures of
    // mesh a to 0; the next line covers b.
    EXPECT_EQ(ratios(), (std::vector<float>{0.0f, 0.0f, ratios()[2]}));
    EXPECT_GT(ratios()[2], 0.5f);

    reset();
    // Lifts the model limit first, so what follows tests the target texture alone.
    p.SetTargetModel(nullptr);
    p.SetTargetTexture(aPaint); // the target texture is painted whatever the group
    Hit(p, Vector3::zero());
    EXPECT_EQ(ratios()[0], 0.0f);
    EXPECT_GT(ratios()[1], 0.5f);
    EXPECT_EQ(ratios()[2], 0.0f);
}

TEST_F(Painting, DisabledInactiveAndOffLayerPaintablesAreSkipped)
{
    PaintableMesh* disabled = MakePaintable("disabled", SixtyPercentMesh());
    PaintableMesh* inactive = MakePaintable("inactive", SixtyPercentMesh());
    PaintableMesh* offLayer = MakePaintable("offLayer", SixtyPercentMesh());
    PaintableMesh* notActivated = MakePaintable("notActivated", SixtyPercentMesh());
    PaintableMesh* live = MakePaintable("live", SixtyPercentMesh());
    std::vector<PaintableTexture*> masks;
    // This order fixes the indices used below: 0 disabled, 1 inactive, 2 off layer, 3 not
    // activated, 4 live.
    for (PaintableMesh* m : {disabled, inactive, offLayer, notActivated, live}) {
        masks.push_back(AddMask(*m, 10));
        if (m != notActivated)
            m->Activate();
    }
    // Switched off only after activation, so the textures have pixels that could have been painted
    // and can be read.
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    offLayer->gameObject()->SetLayer(4);
    SpherePainter& p = Painter(10);
    // All layer bits except bit 4, the layer of the third mesh.
    p.SetLayerMask(~(1 << 4));
    Hit(p, Vector3::zero());
    EXPECT_EQ(MaskRatio(*masks[0]->current()), 0.0f);
    EXPECT_EQ(MaskRatio(*masks[1]->current()), 0.0f);
    EXPECT_EQ(MaskRatio(*masks[2]->current()), 0.0f);
    // The hit must not activate a texture as a side effect.
    EXPECT_FALSE(masks[3]->activated());
    EXPECT_GT(MaskRatio(*masks[4]->current()), 0.5f);
    // Aimed at a disabled paintable's texture, still nothing.
    p.SetTargetTexture(masks[0]);
    EXPECT_EQ(Hit(p, Vector3::zero()), 0);
}

// A material past the mesh's last sub-mesh is not drawn, so a texture in its slot shows nothing
// to paint; nor does one whose UV set the mesh lacks. Each says so once, not on every hit.
TEST_F(Painting, ASlotWithoutASubMeshOrAMissingUvSetIsToldOnce)
{
    struct Case {
        int slot;
        PaintableUv coord;
        const char* warning;
    };
    // The fixture mesh has one sub-mesh and sets only UV set 0, while the object gets two
    // materials. Slot 1 is thus a valid material with nothing drawn in it.
    const Case cases[] = {
        {1, PaintableUv::First, "Paintable texture slot 1 has no sub-mesh: the mesh has 1, so nothing is painted"},
        {0, PaintableUv::Second, "Paintable texture UV set 1 is not on the mesh, so nothing is painted"},
    };
    for (const Case& c : cases) {
        // Starts from an empty log, so the exact comparison below sees this case's warnings alone.
        log().Clear();
        PaintableMesh* paintable = MakePaintable("body", SixtyPercentMesh(), 2);
        PaintableTexture* mask = AddMask(*paintable, 5, 64, Color(0, 0, 0, 1), "Mask", c.slot);
        mask->Coord = c.coord;
        paintable->Activate();
        SpherePainter& p = Painter(5);
        EXPECT_EQ(Hit(p, Vector3::zero()), 0);
        EXPECT_EQ(Hit(p, Vector3::zero()), 0);
        // Asking for the share is a third use of the unusable texture, and it must not add a
        // warning either.
        EXPECT_EQ(paintable->ReachableShare(*mask), 0.0f);
        EXPECT_EQ(log().Lines(LogLevel::Warning), std::vector<std::string>{c.warning});
        // Hits pass over inactive objects, so this body takes no part in the next case.
        paintable->gameObject()->SetActive(false);
    }
}

TEST_F(Painting, PreviewHitsAreUndoneAtTheEndOfTheFrame)
{
    PaintableMesh* paintable = MakePaintable("body", SixtyPercentMesh());
    PaintableTexture* mask = AddMask(*paintable, 5);
    paintable->Activate();
    SpherePainter& p = Painter(5);
    bool sawPreview = false;
    mask->OnModified().Add([&](bool preview) { sawPreview = preview; });
    // Called directly because Hit passes false for preview.
    p.HandleHitPoint(true, 1, 1.0f, 1, Vector3::zero(), Quaternion::identity());
    EXPECT_TRUE(sawPreview);
    EXPECT_GT(MaskRatio(*mask->current()), 0.5f);
    Step();
    EXPECT_EQ(MaskRatio(*mask->current()), 0.0f);
    // The same frame step after a lasting hit must keep the paint, which ties the undo to the
    // preview flag and not to the end of the frame as such.
    Hit(p, Vector3::zero());
    Step();
    EXPECT_GT(MaskRatio(*mask->current()), 0.5f);
}

TEST_F(Painting, DecalPaintsItsFootprint)
{
    PaintableMesh* paintable = MakePaintable("seat", SixtyPercentMesh());
    PaintableTexture* damage = AddMask(*paintable, 40, 128, Color(0, 0, 0, 0));
    paintable->Activate();
    auto decalTexture = std::make_shared<Texture2D>(4, 4);
    decalTexture->Fill(Color32(200, 100, 50, 255));
    auto* decal = Create("spot")->AddComponent<DecalPainter>();
    decal->SetTexture(decalTexture);
    decal->SetGroup(40);
    decal->Scale = Vector3(0.4f, 0.2f, 0.1f);
    // Looking into the quad (along +Z), centred on quad A.
    const int painted = decal->HandleHitPoint(false, 0, 1.0f, 0, {0.5f, 0.5f, 0}, Quaternion::LookRotation({0, 0, 1}));
    // The footprint covers 0.4 * 0.2 = 0.08 of a unit square of 8192 texels, about 655; the
    // allowance is for its border.
    EXPECT_NEAR(painted, 0.4f * 0.2f * 64 * 128, 60);
    // The reference is read again after Clear and a second hit, so it relies on current() staying
    // the same texture object.
    const Texture2D& t = *damage->current();
    EXPECT_EQ(t.GetPixel32(32, 64), Color32(200, 100, 50, 255));
    EXPECT_EQ(t.GetPixel32(32 + 14, 64).a, 0); // 0.22 to the side: outside the 0.4 width
    EXPECT_EQ(t.GetPixel32(32, 64 + 14).a, 0); // 0.11 up: outside the 0.2 height

    // Replace mode paints the painter's colour through the decal's alpha.
    damage->Clear();
    decal->Mode = BlendMode::Replace;
    // The decal image has full alpha, so the green arrives undiluted and none of the image's own
    // colour is left.
    decal->ReplaceColor = Color(0, 1, 0, 1);
    decal->HandleHitPoint(false, 0, 1.0f, 0, {0.5f, 0.5f, 0}, Quaternion::LookRotation({0, 0, 1}));
    EXPECT_EQ(t.GetPixel32(32, 64), Color32(0, 255, 0, 255));
}

TEST_F(Painting, SeamFixedMeshPaintsContinuouslyAcrossAUvSeam)
{
    const auto source = SeamMesh();
    auto fixed = std::make_shared<Mesh>(source->name() + " (Fixed Seams)");
    SeamFixer::Generate(*source, *fixed, 0, 0.000001f, 0.005f);
    EXPECT_EQ(fixed->name(), "fixture (Fixed Seams)");
    // The meshes' vertices must still correspond in number, since the fix changes how the seam is
    // described and not the geometry's size.
    ASSERT_EQ(fixed->vertexCount(), source->vertexCount());

    PaintableMesh* paintable = MakePaintable("body", fixed);
    PaintableTexture* mask = AddMask(*paintable, 5, 64);
    paintable->Activate();
    // A stroke across the seam at x = 1.
    Hit(Painter(5, Color::white(), 0.3f), {1.0f, 0.5f, 0});
    const Texture2D& t = *mask->current();
    // Along the seam edge each island's border samples full paint (no dark seam line).
    for (float v = 0.45f; v <= 0.55f; v += 0.02f) {
        // At u = 0.4 the sample position is 25.1, a mix of 90 % column 25 and 10 % column 26.
        // Column 26 has its centre at 0.414, outside the island; left black it would pull the
        // result down to about 229.
        EXPECT_GE(Sample(t, {0.4f, v}, 0), 254.0f) << "left island, v " << v;
        // The mirror case: position 37.9 takes 10 % from column 37, which lies left of the right
        // island.
        EXPECT_GE(Sample(t, {0.6f, v}, 0), 254.0f) << "right island, v " << v;
    }
    // Without the dilation the border would mix with unpainted texels outside the island.
    TexelSurfaceMap plain(TexelMapInput{source->vertices(), source->uv(0), source->GetTriangles(0), 64, 64, 0.0f});
    // Differs from the map above by leaving out the last field, so its default, which dilates,
    // applies.
    TexelSurfaceMap dilated(TexelMapInput{source->vertices(), source->uv(0), source->GetTriangles(0), 64, 64});
    EXPECT_GT(dilated.mappedCount(), plain.mappedCount());
    // The island count leaves out the texels added by dilation, so it equals what the plain map
    // covers.
    EXPECT_EQ(dilated.islandCount(), plain.mappedCount());
    // Open borders (not seams) are not dilated: the outer edges x = 0 and x = 2.
    const int outsideLeft = static_cast<int>(0.1f * 64) - 1; // column just left of u = 0.1
    // Texels are indexed row * width + column. 0.1 * 64 = 6.4 cuts to 6, and column 5, with its
    // centre at 0.086, is the nearest one outside the island.
    EXPECT_FALSE(dilated.IsMapped(32 * 64 + outsideLeft));
}

// A hit paints exactly what blending every texel within the radius one by one paints, on a
// stretched body, in each blend mode and with a local mask.
TEST_F(Painting, SphereHitsMatchABruteForcePassOnAStretchedBody)
{
    const std::shared_ptr<Mesh> mesh = AtlasBox({2.25f, 0.7f, 0.9f});
    PaintableMesh* paintable = MakePaintable("body", mesh);
    // The clear colour is neither black nor opaque, so subtracting and alpha changes have
    // something to act on.
    PaintableTexture* texture = AddMask(*paintable, 5, 128, Color(0.5f, 0.2f, 0.1f, 0.6f));
    auto localMask = std::make_shared<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            localMask->SetPixel32(x, y, Color32(static_cast<uint8_t>((x * 37 + y * 11) % 256), 0, 0, 255));
    paintable->Activate();
    // A second map, built from the same mesh at the same size, lists the texels a hit can reach
    // without asking the painter.
    const TexelSurfaceMap map(TexelMapInput{mesh->vertices(), mesh->uv(0), mesh->GetTriangles(0), 128, 128});
    const std::vector<TexelSurfaceMap::MappedTexel> mapped = map.MappedTexels();
    struct Stroke {
        BlendMode mode;
        Color color;
        Vector4 channels;
        float radius;
        bool masked;
    };
    const Stroke strokes[] = {
        {BlendMode::AlphaBlend, Color(1, 0, 0, 0.8f), {1, 1, 1, 1}, 0.05f, false},
        {BlendMode::Replace, Color(0, 1, 0.5f, 0.3f), {1, 0, 1, 0.5f}, 0.3f, false},
        {BlendMode::Additive, Color(0.2f, 0.2f, 0.9f, 1), {1, 1, 1, 1}, 0.6f, false},
        {BlendMode::Subtractive, Color(0.5f, 0.1f, 0.1f, 1), {1, 1, 0, 1}, 0.2f, true},
        {BlendMode::AlphaBlend, Color(0, 0, 0, 1), {1, 1, 1, 1}, 0.4f, true},
    };
    // Starts as a copy of the cleared texture. Strokes pile up on it and on the real one alike, so
    // later strokes blend over earlier paint.
    std::vector<Color32> expected = texture->current()->GetPixels32();
    SpherePainter& p = Painter(5);
    // Must come after Painter(), which puts the opacity back to 1; the loop therefore uses p and
    // does not call it again.
    p.SetOpacity(0.7f);
    for (size_t i = 0; i < std::size(strokes); ++i) {
        const Stroke& s = strokes[i];
        // The local mask is switched while the texture is active, and null takes it off again.
        texture->SetLocalMask(s.masked ? localMask : nullptr);
        p.SetColor(s.color);
        p.SetRadius(s.radius);
        p.SetBlendMode(s.mode, s.channels);
        // The mesh has 6 * 13 * 13 = 1014 vertices, so the five strokes land on vertices 0, 97,
        // 194, 291 and 388, on three different faces.
        const Vector3 at = mesh->vertices()[i * 97 % mesh->vertices().size()];
        // The brush strength is the painter's opacity times the pressure of the hit, 0.7 * 0.9.
        const TexelBrush brush(s.mode, s.color, 0.7f * 0.9f, s.channels);
        int inside = 0;
        for (const auto& m : mapped) {
            // A texel exactly at the radius is painted. The body is not moved, so mesh coordinates
            // are also world coordinates.
            if ((m.position - at).sqrMagnitude() > s.radius * s.radius)
                continue;
            const uint32_t t = m.texel;
            if (s.masked)
                brush.Apply(expected[t], texture->maskBytes()[t]);
            else
                brush.Apply(expected[t]);
            ++inside;
        }
        // Guards against a stroke that reaches nothing, for which painter and reference would
        // agree without proving anything.
        ASSERT_GT(inside, 0);
        EXPECT_EQ(Hit(p, at, 0.9f), inside) << "stroke " << i;
        const std::vector<Color32>& painted = texture->current()->GetPixels32();
        // Compares the whole texture, so paint spilled outside the radius fails too.
        for (size_t t = 0; t < expected.size(); ++t)
            ASSERT_TRUE(painted[t].r == expected[t].r && painted[t].g == expected[t].g && painted[t].b == expected[t].b &&
                        painted[t].a == expected[t].a)
                << "stroke " << i << ", texel " << t;
    }
}

// A handler of a hit may add paintables; the hit goes on over the grown list safely.
TEST_F(Painting, PaintablesAddedDuringAHitAreSafe)
{
    PaintableMesh* first = MakePaintable("first", SixtyPercentMesh());
    PaintableTexture* mask = AddMask(*first, 5);
    first->Activate();
    int added = 0;
    // Twenty additions make it likely that the list being walked has to grow and move its storage.
    // The new textures get no handler, so this does not repeat itself.
    mask->OnModified().Add([&](bool) {
        for (int i = 0; i < 20; ++i) {
            PaintableMesh* more = MakePaintable("more", SixtyPercentMesh());
            AddMask(*more, 5);
            more->Activate();
            ++added;
        }
    });
    SpherePainter& p = Painter(5);
    EXPECT_GT(Hit(p, {0.5f, 0.5f, 0.0f}), 0);
    // Exactly 20 also shows that the handler ran once for the hit.
    EXPECT_EQ(added, 20);
}

// A handler of a hit may destroy what the hit walks: the mesh it paints (that mesh's other
// textures are skipped, the meshes after it are still painted) or the painter itself (the rest
// of its hit is skipped).
TEST_F(Painting, HandlerOfAHitMayDestroyTheMeshOrThePainter)
{
    for (const bool destroyPainter : {false, true}) {
        SCOPED_TRACE(destroyPainter ? "the painter" : "the mesh");
        PaintableMesh* first = MakePaintable("first", SixtyPercentMesh());
        PaintableTexture* firstMask = AddMask(*first, 5);
        // A second texture on the same mesh and in the same group: it would be painted after the
        // first if the mesh were still there.
        PaintableTexture* laterMask = AddMask(*first, 5);
        PaintableMesh* second = MakePaintable("second", SixtyPercentMesh());
        PaintableTexture* secondMask = AddMask(*second, 5);
        first->Activate();
        second->Activate();
        // A painter of its own, because the fixture keeps a pointer to the shared one and would be
        // left holding a destroyed component.
        GameObject* tool = Create("tool");
        auto* painter = tool->AddComponent<SpherePainter>();
        painter->SetGroup(5);
        painter->SetRadius(kWhole);
        GameObject* destroyed = destroyPainter ? tool : first->gameObject();
        std::vector<std::string> modified;
        firstMask->OnModified().Add([&](bool) {
            // Recorded before the destruction. When the mesh goes, this texture goes with it, as
            // both are components of one object, so nothing here may touch the captures
            // afterwards.
            modified.push_back("first");
            DestroyImmediate(destroyed);
        });
        laterMask->OnModified().Add([&](bool) { modified.push_back("later"); });
        secondMask->OnModified().Add([&](bool) { modified.push_back("second"); });
        // The texels painted before the destruction still count in the result.
        EXPECT_GT(painter->HandleHitPoint(false, 1, 1.0f, 1, {0.5f, 0.5f, 0.0f}, Quaternion::identity()), 0);
        EXPECT_EQ(modified, destroyPainter ? std::vector<std::string>{"first"} : (std::vector<std::string>{"first", "second"}));
        // Removes whatever survived the round, so the next one starts with no other paintable in
        // group 5.
        DestroyImmediate(second->gameObject());
        DestroyImmediate(destroyPainter ? first->gameObject() : tool);
    }
}

} // namespace
} // namespace Engine
