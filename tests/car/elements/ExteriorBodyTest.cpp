/*
 * Checks how an exterior body turns the job into materials and paintable textures, and how it
 * measures their state. A test typically sets the job, builds a body from paint and trim entries
 * over a row of quads, starts the car, then paints or calls the body and compares an immediate
 * count or a running ratio. In the dirt masks red holds dirt and green holds water, while scratch
 * marks are counted in alpha. A running ratio reads -1 until a first count has come in, so tests
 * that need one step frames first.
 */
#include "car/elements/CarExteriorBody.h"
#include "car/elements/ScreenMaskCalculationInfo.h"
#include "car/masks/MaskInfo.h"
#include "core/catalogues/MaterialSettings.h"
#include "core/save/SavedCarInfo.h"
#include "tests/car/elements/ElementsFixture.h"

#include <gtest/gtest.h>

namespace {

using Body = Cars::CarElements::CarExteriorBody;
using Cars::Coverage::CarPaintableMaskRatioCalculator;
using Career::TaskState;

class ExteriorBodyTest : public ElementsTesting::ElementsFixture {
protected:
    // IsCarPaint keeps its default, and the tests rely on that default meaning paint.
    static Body::MeshElementInfo PaintEntry(int index)
    {
        Body::MeshElementInfo entry;
        entry.MaterialIndex = index;
        entry.ScratchesUVChannel = Engine::PaintableUv::Second;
        return entry;
    }
    // Trim carries its own colour, metallic and smoothness, chosen unlike the paint's so that a
    // test can tell whose values a material received.
    static Body::MeshElementInfo TrimEntry(int index)
    {
        Body::MeshElementInfo entry;
        entry.MaterialIndex = index;
        entry.IsCarPaint = false;
        auto settings = std::make_shared<Core::Catalogues::MaterialSettings>();
        settings->BaseColor = Engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
        settings->Metallic = 0.2f;
        settings->Smoothness = 0.3f;
        entry.MaterialSettings = settings;
        return entry;
    }

    // A body of three quads: paint, trim, paint unless told otherwise; UV islands of 0.6.
    Body* AddBody(std::vector<Body::MeshElementInfo> elements = {PaintEntry(0), TrimEntry(1), PaintEntry(2)}, const std::string& name = "Body")
    {
        // The mesh has three quads however many entries are passed, so a body built from
        // PaintEntry(0) alone leaves quads 1 and 2 without an entry.
        auto* go = MeshObject(name, ElementsTesting::QuadRow(3, 0.6f));
        auto* body = go->AddComponent<Body>();
        body->GetMeshComponents();
        body->SetElements(std::move(elements));
        body->SetCarBody(bodyMaterial);
        body->SetPaintSphere(painter);
        return body;
    }

    // Counts at once, without waiting for the running measurement. The result is a share of the
    // whole texture, so a fully dirty panel reads about 0.6 here, not 1.
    static Cars::Coverage::Ratios Now(const Cars::Masks::MaskInfo& mask) { return CarPaintableMaskRatioCalculator::CalculateNow(*mask.Texture); }

    // Serves as a template: after the start each entry holds a material of its own, not this one.
    std::shared_ptr<Engine::Material> bodyMaterial = std::make_shared<Engine::Material>(Content::CarPaintShader::Name);
    // Handed to the body as its paint sphere and kept apart from the fixture's tool, which makes
    // the test's strokes.
    Engine::SpherePainter* painter = Create("PaintSphere")->AddComponent<Engine::SpherePainter>();
};

// In both task states the first value says that the task belongs to the job and the second that it
// is done.
struct StartCase {
    const char* Name;
    TaskState PressureWasher;
    TaskState WipeWater;
    bool Dirty;
    bool Wet;
    float DropletsVisibility;
};

class BodyStartTest : public ExteriorBodyTest, public testing::WithParamInterface<StartCase> {};

// Compares the masks with the state the job implies: dirt while washing is still to come, water
// once washing is done and wiping is still to come.
TEST_P(BodyStartTest, StartsWithTheDirtAndWaterTheJobCallsFor)
{
    const StartCase& c = GetParam();
    job->PressureWasher = c.PressureWasher;
    job->WipeWaterExterior = c.WipeWater;
    Body* body = AddBody();
    StartCar();
    ASSERT_EQ(body->dirtMasks().size(), 3u);
    for (const auto& mask : body->dirtMasks()) {
        // The islands cover 0.6 of the texture width. On 128 texels that is 76.8 columns, so the
        // count cannot hit 0.6 exactly; 77 columns would give 0.6016.
        EXPECT_NEAR(mask->MaxRatio, 0.6f, 0.02f);
        const Cars::Coverage::Ratios now = Now(*mask);
        // A full mask is compared with MaxRatio rather than 1, because texels outside the island
        // do not count as dirt.
        EXPECT_NEAR(now.RatioR, c.Dirty ? mask->MaxRatio : 0.0f, 0.02f);
        EXPECT_NEAR(now.RatioG, c.Wet ? mask->MaxRatio : 0.0f, 0.02f);
    }
    // Visibility depends on wiping being in the job, not on water being present: the washed and
    // wiped case is dry and still expects 1.
    for (const auto& entry : body->elements())
        EXPECT_EQ(entry.Material->GetFloat("WaterDropletsVisibility"), c.DropletsVisibility);
}

// Washing comes before wiping, so the first case starts dirty but dry although both tasks are
// open.
INSTANTIATE_TEST_SUITE_P(
    JobStages, BodyStartTest,
    testing::Values(StartCase{"WashingToComeWipingToo", {true, false}, {true, false}, true, false, 1.0f},
                    StartCase{"WashingToComeNoWiping", {true, false}, {false, false}, true, false, 0.0f},
                    StartCase{"WashedWipingToCome", {true, true}, {true, false}, false, true, 1.0f},
                    StartCase{"WashedAndWiped", {true, true}, {true, true}, false, false, 1.0f},
                    StartCase{"NeitherInTheJob", {false, false}, {false, false}, false, false, 0.0f}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.Name); });

TEST_F(ExteriorBodyTest, MaterialsAndMasksFollowTheEntries)
{
    job->Car.PaintColor = Engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    Body* body = AddBody();
    StartCar();
    const auto& entries = body->elements();
    // The level is drawn from a range, so only its bounds can be checked; the loop then holds
    // every entry to this first value.
    const float dirtLevel = entries[0].Material->GetFloat("DirtLevel");
    EXPECT_GE(dirtLevel, Body::MinDirtLevel);
    EXPECT_LE(dirtLevel, Body::MaxDirtLevel);
    for (const auto& entry : entries) {
        ASSERT_NE(entry.Material, nullptr);
        EXPECT_NE(entry.Material, bodyMaterial);
        EXPECT_EQ(entry.Material->GetFloat("DirtLevel"), dirtLevel); // one draw per body
        // The renderer must show the very material the entry holds, in the slot named by
        // MaterialIndex, or later changes to the entry would not be visible.
        EXPECT_EQ(body->GetComponent<Engine::MeshRenderer>()->sharedMaterials()[static_cast<std::size_t>(entry.MaterialIndex)],
                  entry.Material);
    }
    // The paint colour sits in the paint texture, checked further down, so the material's own base
    // colour stays white.
    EXPECT_EQ(entries[0].Material->GetColor("BaseColor"), Engine::Color(1, 1, 1, 1));
    // PaintableUv::Second reaches the material as channel 1.
    EXPECT_EQ(entries[0].Material->GetFloat("ScratchesUVChannel"), 1.0f);
    EXPECT_EQ(entries[1].Material->GetColor("BaseColor"), Engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_FLOAT_EQ(entries[1].Material->GetFloat("BaseMetallic"), 0.2f);

    // Medium quality: 128 dirt, 256 paint, 512 scratches; paint and scratches on paint only.
    ASSERT_EQ(body->paintTextures().size(), 2u);
    ASSERT_EQ(body->scratchesTextures().size(), 2u);
    EXPECT_EQ(body->dirtMasks()[0]->Texture->Width, 128);
    EXPECT_EQ(body->paintTextures()[0]->Texture->Width, 256);
    EXPECT_EQ(body->paintTextures()[0]->Texture->Coord, Engine::PaintableUv::Second);
    EXPECT_EQ(body->scratchesTextures()[0]->Texture->Width, 512);
    // Unlike the dirt masks, a scratch layer is measured against its whole texture, so its maximum
    // is 1 and not 0.6.
    EXPECT_EQ(body->scratchesTextures()[0]->MaxRatio, 1.0f);
    const auto paint = body->paintTextures()[0]->Texture->GetReadableCopy();
    // The texture stores bytes, so the expected colour is converted the same way: 0.2, 0.4 and 0.6
    // become 51, 102 and 153.
    EXPECT_EQ(paint->GetPixels32().front(), Engine::Color32(Engine::Color(0.2f, 0.4f, 0.6f, 1.0f)));
    EXPECT_TRUE(log().Contains("Initializing: Body"));
}

class ScratchColourTest : public ExteriorBodyTest, public testing::WithParamInterface<std::pair<float, Engine::Color>> {};

TEST_P(ScratchColourTest, MarksAreDarkOnLightPaintAndLightOnDark)
{
    const float grey = GetParam().first;
    job->Car.PaintColor = Engine::Color(grey, grey, grey, 1.0f); // luminance == grey
    Body* body = AddBody({PaintEntry(0)});
    StartCar();
    EXPECT_EQ(body->elements()[0].Material->GetColor("ScratchesColor"), GetParam().second);
}

// The two greys sit on either side of the limit: 0.7 already counts as light and gets black marks,
// 0.69 still gets white ones.
INSTANTIATE_TEST_SUITE_P(AroundTheLightPaintLuminance, ScratchColourTest,
                         testing::Values(std::pair{0.7f, Engine::Color(0, 0, 0, 1)}, std::pair{0.69f, Engine::Color(1, 1, 1, 1)}));

TEST_F(ExteriorBodyTest, AnEntryWithoutDirtIsClearedAndNeverCounted)
{
    job->PressureWasher = TaskState{true, false};
    // The clean entry sits in the middle, so its texture has to be found by slot index and not by
    // its place in a list.
    Body::MeshElementInfo clean = PaintEntry(1);
    clean.DisableDirt = true;
    Body* body = AddBody({PaintEntry(0), clean, PaintEntry(2)});
    StartCar();
    ASSERT_EQ(body->dirtMasks().size(), 2u);
    // The texture of an entry with DisableDirt still exists on the paintable mesh; it is only left
    // out of dirtMasks.
    const auto textures = body->Paintable()->textures();
    const auto cleared = std::find_if(textures.begin(), textures.end(), [](Engine::PaintableTexture* t) {
        return t->Slot.Index == 1 && t->Slot.Name == "Mask";
    });
    // Must stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(cleared, textures.end());
    EXPECT_EQ(CarPaintableMaskRatioCalculator::CalculateNow(**cleared).RatioR, 0.0f);

    body->SetExteriorDirtCalculations(true);
    const Cars::CarElements::CarExteriorRatioInfo none = body->GetDirtRatio();
    // No stroke has been made, so neither of the two masks has delivered a count: two
    // contributors, none active, and -1 instead of a misleading 0.
    EXPECT_EQ(none.Ratio, -1.0f);
    EXPECT_EQ(none.TotalContributors, 2);
    EXPECT_EQ(none.ActiveContributors, 0);
}

TEST_F(ExteriorBodyTest, WashingAStrokeMovesTheDirtRatioFromNoneCleanTowardsAllClean)
{
    job->PressureWasher = TaskState{true, false};
    Body* body = AddBody({PaintEntry(0)});
    StartCar();
    body->SetExteriorDirtCalculations(true);
    ASSERT_EQ(onScreen.Registered.size(), 1u);
    EXPECT_EQ(body->GetDirtRatio().Ratio, -1.0f);

    // The washer sweeps across the panel, a step a frame, as a tool does.
    const Engine::Vector3 start = body->transform()->position() + Engine::Vector3(-0.5f, 0, 0);
    std::vector<float> seen;
    for (int frame = 0; frame <= 240; ++frame) {
        // The tool moves 0.005 m a frame and reaches the far edge at frame 200. It stays there for
        // the last 40 frames, which gives late counts time to arrive.
        const float t = std::min(1.0f, static_cast<float>(frame) / 200.0f);
        // Black sets red to 0 and so removes dirt. The radius of 0.6 exceeds the panel's half
        // height of 0.5, so one pass covers it from top to bottom.
        Paint(Core::AppConstants::PaintableGroupCarBodyMask, Engine::Color(0, 0, 0, 1), start + Engine::Vector3(t, 0, 0), 0.6f);
        Step();
        const float ratio = body->GetDirtRatio().Ratio;
        // Keeps only changes, so the list holds the steps of the ratio and not one value per
        // frame.
        if (seen.empty() || seen.back() != ratio)
            seen.push_back(ratio);
    }
    // Counting runs behind the painting, so the final value may still be on its way when the loop
    // ends.
    ASSERT_TRUE(RunUntil([&] { return body->GetDirtRatio().Ratio > 0.99f; }, 300));
    EXPECT_EQ(seen.front(), -1.0f);
    // The ratio may only rise. A dip would mean that a stale or partial count had replaced a newer
    // one.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << testing::PrintToString(seen);
    // Three values are the starting -1 and at least two different counts.
    EXPECT_GE(seen.size(), 3u); // counted while the stroke went on, not only at its end

    body->SetExteriorDirtCalculations(false);
    EXPECT_TRUE(onScreen.Registered.empty());
}

TEST_F(ExteriorBodyTest, DropletsAreCountedAsTheWetShareAndRippleWhileMeasured)
{
    // Washed but not yet wiped, so the body starts wet and without dirt.
    job->PressureWasher = TaskState{true, true};
    job->WipeWaterExterior = TaskState{true, false};
    Body* body = AddBody({PaintEntry(0)});
    StartCar();
    body->SetWaterDropletsCalculations(true);
    // A radius of 2 covers the whole quad, whose corners are about 0.71 m from its centre.
    Paint(Core::AppConstants::PaintableGroupCarBodyMask, Engine::Color(0, 0, 0, 1), body->transform()->position(), 2.0f);
    ASSERT_TRUE(RunUntil([&] { return body->GetWaterDropletsRatio().Ratio >= 0.0f; }, 300));
    // Here 0 means dry, because this ratio is the share still wet. The dirt ratio runs the other
    // way and nears 1 as the panel gets clean.
    EXPECT_EQ(body->GetWaterDropletsRatio().Ratio, 0.0f);
    StepSeconds(0.3);
    const float t = static_cast<float>(world().time().time);
    // The sine is mapped from -1..1 to 0..1. The value changes by at most 2 per second, so the
    // tolerance of 0.05 allows the material to lag the clock by about 0.025 s.
    EXPECT_NEAR(body->elements()[0].Material->GetFloat("WaterMaskT"), (std::sin(4.0f * t) + 1.0f) / 2.0f, 0.05f);
    body->SetWaterDropletsCalculations(false);
    // Ending the measurement resets the ripple instead of freezing it at its last value.
    EXPECT_EQ(body->elements()[0].Material->GetFloat("WaterMaskT"), 0.0f);

    body->AddWaterDroplets();
    EXPECT_NEAR(Now(*body->dirtMasks()[0]).RatioG, 0.6f, 0.02f);
    EXPECT_EQ(Now(*body->dirtMasks()[0]).RatioR, 0.0f); // only the water came back
    body->RemoveWaterDroplets();
    EXPECT_EQ(Now(*body->dirtMasks()[0]).RatioG, 0.0f);
}

// The entries are paint, trim, paint. The change stops at the trim, so entry 2 keeps 0 although it
// is paint.
TEST_F(ExteriorBodyTest, DropletVisibilityStopsAtTheFirstSurfaceThatIsNotPaint)
{
    Body* body = AddBody();
    StartCar();
    body->SetDropletsVisibility(true);
    EXPECT_EQ(body->elements()[0].Material->GetFloat("WaterDropletsVisibility"), 1.0f);
    EXPECT_EQ(body->elements()[1].Material->GetFloat("WaterDropletsVisibility"), 0.0f);
    EXPECT_EQ(body->elements()[2].Material->GetFloat("WaterDropletsVisibility"), 0.0f);
}

TEST_F(ExteriorBodyTest, ScratchVisibilityIsClampedAndReachesPaintOnly)
{
    Body* body = AddBody();
    StartCar();
    body->AddScratchesVisibility(0.7f);
    body->AddScratchesVisibility(0.7f);
    // Two steps of 0.7 would add up to 1.4; the sum is held at 1.
    EXPECT_EQ(body->ScratchesVisibility, 1.0f);
    EXPECT_EQ(body->elements()[0].Material->GetFloat("ScratchesVisibility"), 1.0f);
    EXPECT_FALSE(body->elements()[1].Material->HasProperty("ScratchesVisibility"));

    // Marks painted into a scratch layer read at once; a restart takes them away.
    auto& layer = *body->scratchesTextures()[0]->Texture;
    // Marks live in alpha, so clearing to an alpha of 1 makes the whole layer one big mark.
    layer.ClearColor = Engine::Color(0, 0, 0, 1);
    layer.Clear();
    const auto now = body->GetScratchesCoverageRatioNow();
    EXPECT_NEAR(now.Ratio, 0.5f, 0.01f); // one of the two layers is all marks
    EXPECT_EQ(now.TotalContributors, 2);
    body->RestartScratchesMask();
    // Reads 0 even though the layer's ClearColor was left at full marks above.
    EXPECT_EQ(body->GetScratchesCoverageRatioNow().Ratio, 0.0f);
}

// Scratch marks are lines a texel wide. The reading taken when the scratch is painted on is the
// baseline the running measurement (every texel) is later compared with, so it counts every
// texel too: a line in odd columns only must not read as no scratch at all.
TEST_F(ExteriorBodyTest, AScratchLineATexelWideReadsAtOnceAsTheRunningMeasurementCountsIt)
{
    Body* body = AddBody();
    StartCar();
    auto& layer = *body->scratchesTextures()[0]->Texture;
    const int width = layer.Width;
    // Texels are written directly between BeginPaint and EndPaint, row by row, because a round
    // brush could not draw exact single columns.
    const auto pixels = layer.BeginPaint(false);
    for (int row = 0; row < layer.Height; ++row)
        for (int column : {1, 3})
            pixels[static_cast<std::size_t>(row * width + column)].a = 255;
    layer.EndPaint(false);
    const auto now = body->GetScratchesCoverageRatioNow();
    // Two columns of one layer, the other layer clean.
    EXPECT_FLOAT_EQ(now.Ratio, 2.0f / static_cast<float>(width) / 2.0f);
    // The same layer counted alone gives 2 / 512, about 0.0039, twice the average over both
    // layers.
    EXPECT_FLOAT_EQ(CarPaintableMaskRatioCalculator::CalculateNow(layer, 1).RatioA, 2.0f / static_cast<float>(width));
}

TEST_F(ExteriorBodyTest, ANewPaintColourFillsThePaintTextures)
{
    Body* body = AddBody({PaintEntry(0)});
    StartCar();
    body->SetCarPaintColor(Engine::Color(1, 0, 0, 1));
    // The last texel lies near u = 1, outside the island that ends at 0.6, so this also shows that
    // the fill covers the whole texture and not just the surface.
    EXPECT_EQ(body->paintTextures()[0]->Texture->GetReadableCopy()->GetPixels32().back(), Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(body->paintColor(), Engine::Color(1, 0, 0, 1));
}

TEST_F(ExteriorBodyTest, TheOnScreenShareIsTheVisibleBodyThatIsNeitherDirtyNorWet)
{
    Body* body = AddBody();
    StartCar();
    body->SetExteriorDirtCalculations(true);
    Cars::CarElements::ScreenMaskCalculationInfo info = body->ProvideCalculationInfo();
    // The masks hold dirt, while the share wanted is the clean part, hence the inversion.
    EXPECT_TRUE(info.InvertMask);
    EXPECT_EQ(info.PaintableTextures.size(), 3u);
    EXPECT_EQ(info.Channel, Engine::Vector4(1, 0, 0, 0));
    body->SetWaterDropletsCalculations(true);
    // The vector selects channels: x is dirt and y is water. With both measurements on, a texel
    // has to be free of both.
    EXPECT_EQ(body->ProvideCalculationInfo().Channel, Engine::Vector4(1, 1, 0, 0));
    EXPECT_EQ(onScreen.Registered.size(), 2u); // one entry per kind
}

TEST_F(ExteriorBodyTest, AWholeBodyFillStaysOnItsOwnCar)
{
    job->PressureWasher = TaskState{true, false};
    Body* body = AddBody({PaintEntry(0)});
    // Another car's dirty panel close by, in the same paint group.
    auto* other = MeshObject("OtherCar", ElementsTesting::QuadRow(1, 0.6f), nullptr);
    // MeshObject placed it under the car root; without this step it would be part of the same car.
    other->transform()->SetParent(nullptr);
    auto* otherPaintable = other->AddComponent<Engine::PaintableMesh>();
    auto* otherMask = other->AddComponent<Engine::PaintableTexture>();
    otherMask->Slot = {0, "Mask"};
    // With equal groups, the group alone cannot keep the fill off this panel.
    otherMask->Group = Core::AppConstants::PaintableGroupCarBodyMask;
    otherMask->Width = otherMask->Height = 64;
    otherMask->ClearColor = Engine::Color(1, 0, 0, 1);
    otherPaintable->Register(otherMask);
    otherPaintable->Activate();
    StartCar();
    body->RemoveDirtExterior();
    EXPECT_EQ(Now(*body->dirtMasks()[0]).RatioR, 0.0f);
    // The mask starts fully red. A fill reaching its island would clear about 0.6 of it and leave
    // 0.4, so a value above 0.5 shows that it was spared.
    EXPECT_GT(CarPaintableMaskRatioCalculator::CalculateNow(*otherMask).RatioR, 0.5f);
}

TEST_F(ExteriorBodyTest, ADestroyedBodyLeavesTheCalculator)
{
    Body* body = AddBody();
    StartCar();
    EXPECT_EQ(calculator->entries().size(), 7u); // three dirt masks, two paint textures, two scratch layers
    // Destroys within the call, so the calculator can be checked without stepping a frame.
    Engine::DestroyImmediate(body->gameObject());
    EXPECT_TRUE(calculator->entries().empty());
}

} // namespace
