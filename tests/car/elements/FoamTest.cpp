/*
 * Checks the foam layer of a car: how the job decides whether it starts bare or covered, and how
 * its running ratio and on-screen information are obtained. A test sets the job, adds a layer
 * whose UV width fixes how much of the mask can be reached, and starts the car. Measuring then
 * takes a stroke and some frames, because the ratio stays at -1 until the changed mask has been
 * counted. Foam is held in the red channel.
 */
#include "car/elements/CarFoam.h"
#include "car/elements/ScreenMaskCalculationInfo.h"
#include "car/masks/MaskInfo.h"
#include "tests/car/coverage/CoverageFixture.h"
#include "tests/car/elements/ElementsFixture.h"

#include <gtest/gtest.h>

namespace {

using Cars::CarElements::CarFoam;

class FoamTest : public ElementsTesting::ElementsFixture {
protected:
    // A uWidth of 0.6 lets foam reach 0.6 of the mask; 0 leaves nothing to reach.
    void AddFoam(float uWidth = 0.6f)
    {
        auto* go = MeshObject("FoamLayer", CoverageTesting::PartialQuad(uWidth));
        // Switched off on purpose, so that a test can show that starting the layer turns it on.
        go->GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
        foam = go->AddComponent<CarFoam>();
        foam->GetMeshComponents();
        foamMaterial->SetName("Foam");
        foam->SetFoamMaterial(foamMaterial);
        foam->SetPaintSphere(Create("PaintSphere", root->transform())->AddComponent<Engine::SpherePainter>());
    }

    // Measurement on, one stroke, then the count.
    void MeasureAfterStroke(const Engine::Vector3& at, float radius)
    {
        foam->SetFoamCalculations(true);
        // Switching the measurement on does not count by itself; a change to the mask has to
        // follow.
        EXPECT_EQ(foam->GetFoamRatio(), -1.0f);
        Paint(Core::AppConstants::PaintableGroupCarBodyFoamMask, Engine::Color(1, 1, 1, 1), at, radius);
        ASSERT_TRUE(RunUntil([&] { return foam->GetFoamRatio() >= 0.0f; }, 300));
    }

    CarFoam* foam = nullptr;
    std::shared_ptr<Engine::Material> foamMaterial = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
};

TEST_F(FoamTest, AFoamStageStillToComeStartsTheLayerBareButReachable)
{
    job->ExteriorFoam = Career::TaskState{true, false};
    job->PressureWasher = Career::TaskState{true, false};
    AddFoam(0.6f);
    StartCar();
    const auto renderer = foam->GetComponent<Engine::MeshRenderer>();
    EXPECT_TRUE(renderer->enabled());
    // The layer renders with a material of its own, not the shared one it was given.
    EXPECT_NE(renderer->sharedMaterial(), foamMaterial);
    EXPECT_EQ(foam->foamMask()->Texture->Width, 64);
    EXPECT_NEAR(foam->foamMask()->MaxRatio, 0.6f, 0.02f);
    EXPECT_EQ(Cars::Coverage::CarPaintableMaskRatioCalculator::CalculateNow(*foam->foamMask()->Texture).RatioR, 0.0f);

    // A half disc of radius 0.5 on the unit layer: pi / 8 of what can hold foam.
    MeasureAfterStroke(foam->transform()->position() + Engine::Vector3(-0.5f, 0, 0), 0.5f);
    // The ratio is relative to MaxRatio: the half disc covers about 0.236 of the texture, and
    // 0.236 / 0.6 is about 0.39.
    EXPECT_NEAR(foam->GetFoamRatio(), 3.14159f / 8.0f, 0.05f);
    ASSERT_EQ(onScreen.Registered.size(), 1u);
    foam->SetFoamCalculations(false);
    EXPECT_TRUE(onScreen.Registered.empty());
    // Switching off also forgets the last result, so an old count cannot pass for a new one.
    EXPECT_EQ(foam->GetFoamRatio(), -1.0f);
}

TEST_F(FoamTest, ACarFoamedAndSavedBeforeWashingStartsCoveredAndMeasuresFull)
{
    job->ExteriorFoam = Career::TaskState{true, true};
    job->PressureWasher = Career::TaskState{true, false};
    AddFoam(0.6f);
    StartCar();
    // White on a layer that is already covered changes nothing visible; the small stroke is there
    // only to trigger a count.
    MeasureAfterStroke(foam->transform()->position(), 0.05f);
    EXPECT_NEAR(foam->GetFoamRatio(), 1.0f, 0.02f);
    foam->RemoveAllFoam();
    EXPECT_EQ(Cars::Coverage::CarPaintableMaskRatioCalculator::CalculateNow(*foam->foamMask()->Texture).RatioR, 0.0f);
}

TEST_F(FoamTest, ALayerPaintCannotReachCountsAsCoveredWithoutDividingByZero)
{
    job->ExteriorFoam = Career::TaskState{true, false};
    // With zero width every vertex has u = 0, so the island has no area and MaxRatio becomes 0.
    AddFoam(0.0f);
    StartCar();
    EXPECT_EQ(foam->foamMask()->MaxRatio, 0.0f);
    foam->SetFoamCalculations(true);
    // No stroke can land on this layer, so the change that starts a count is faked on its only
    // entry.
    calculator->entries().front()->OnModifiedCount = 1; // as a stroke would
    ASSERT_TRUE(RunUntil([&] { return foam->GetFoamRatio() >= 0.0f; }, 300));
    EXPECT_EQ(foam->GetFoamRatio(), 1.0f);
    EXPECT_EQ(foam->GetFoamRatio(), 1.0f);
    // The ratio has been read several times by now, yet the warning may appear only once.
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 1);
}

TEST_F(FoamTest, TheOnScreenShareIsTheVisibleLayerUnderFoam)
{
    AddFoam();
    StartCar();
    const Cars::CarElements::ScreenMaskCalculationInfo info = foam->ProvideCalculationInfo();
    EXPECT_EQ(info.MeshFilter.get(), foam->GetComponent<Engine::MeshFilter>());
    ASSERT_EQ(info.PaintableTextures.size(), 1u);
    EXPECT_EQ(info.PaintableTextures.front().get(), foam->foamMask()->Texture.get());
    // Foam is what the mask holds and also what is wanted, so nothing is inverted, unlike the dirt
    // on the body.
    EXPECT_FALSE(info.InvertMask);
    EXPECT_EQ(info.Channel, Engine::Vector4(1, 0, 0, 0));
}

TEST_F(FoamTest, ADestroyedLayerLeavesTheCalculator)
{
    AddFoam();
    StartCar();
    ASSERT_EQ(calculator->entries().size(), 1u);
    // The layer has a single mask, and destroying it must take that entry out of the calculator at
    // once.
    Engine::DestroyImmediate(foam->gameObject());
    EXPECT_TRUE(calculator->entries().empty());
}

} // namespace
