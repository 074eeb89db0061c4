// Paint masks: the texel counts, the record's text, and creating and preparing masks on a mesh.
#include "car/coverage/Ratios.h"
#include "car/elements/InteriorMasks.h"
#include "car/coverage/TexturePixelsCalculatorResult.h"
#include "car/masks/TextureUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/car/coverage/CoverageFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Cars::Masks::MaskInfo;
using Cars::Masks::MasksCreationUtils;
using Cars::Masks::TextureUtils;
using CoverageTesting::CoverageFixture;
using Engine::Color32;
using Engine::Texture2D;

// The threshold is inclusive and alpha is ignored. At 64, the texel (255, 255, 63) fails because
// blue is one short, while (64, 64, 64) with alpha 0 passes.
TEST(TextureUtils, TexelIsSetOnlyWhenRedGreenAndBlueReachTheThreshold)
{
    struct Case {
        Color32 texel;
        int threshold;
        bool set;
    };
    const Case cases[] = {
        {{255, 255, 63, 0}, 64, false}, {{64, 64, 64, 0}, 64, true},   {{63, 255, 255, 255}, 64, false},
        {{128, 128, 128, 0}, 128, true}, {{127, 255, 255, 255}, 128, false}, {{0, 0, 0, 255}, 1, false},
    };
    for (const Case& c : cases) {
        // Both texels hold the same colour and step 1 looks at both, so the ratio can only be
        // exactly 1 or exactly 0.
        Texture2D texture(2, 1);
        texture.Fill(c.texel);
        EXPECT_FLOAT_EQ(TextureUtils::GetMaskRatio(texture, static_cast<std::uint8_t>(c.threshold), 1), c.set ? 1.0f : 0.0f)
            << int(c.texel.r) << "," << int(c.texel.g) << "," << int(c.texel.b) << " at " << c.threshold;
    }
}

TEST(TextureUtils, StepTwoSamplesEvenTexelsAndDividesByHalfTheTexelCount)
{
    Texture2D texture(64, 64);
    auto pixels = texture.MutablePixels();
    // Odd texels set everywhere: never sampled. Even texels set below index 2048: half the samples.
    for (int i = 0; i < 4096; ++i)
        if (i % 2 == 1 || i < 2048)
            pixels[static_cast<std::size_t>(i)] = Color32(255, 255, 255, 255);
    // Step 2 looks at indices 0, 2, 4 up to 4094, which is 2048 samples, and 1024 of them lie
    // below index 2048. Looking at every texel would find 3072 of 4096 set and give 0.75, so this
    // value tells the two ways of sampling apart.
    EXPECT_FLOAT_EQ(TextureUtils::GetMaskRatio(texture, 64, 2), 1024.0f / 2048.0f);

    // An odd texel count: 5 texels / 2 = 2.5 samples (a real quotient), 3 looked at.
    Texture2D odd(5, 1);
    odd.Fill(Color32(255, 255, 255, 255));
    // Indices 0, 2 and 4 are all set, so the ratio is 3 / 2.5 = 1.2. With an odd texel count and
    // step 2 a ratio may therefore exceed 1, and callers can't take 1 as an upper bound.
    EXPECT_FLOAT_EQ(TextureUtils::GetMaskRatio(odd, 64, 2), 3.0f / 2.5f);
}

TEST(TextureUtils, ChannelsCountOnTheirOwn)
{
    Texture2D texture(4, 1);
    // Red is set in texels 0 and 1, green in 1, blue in 2 and alpha in 3, the last with exactly
    // the threshold value 64. Unlike GetMaskRatio, a texel needs only one channel at the threshold
    // to count for that channel.
    texture.SetPixels32(std::vector<Color32>{{255, 0, 0, 0}, {255, 255, 0, 0}, {0, 0, 200, 0}, {0, 0, 0, 64}});
    float r = 0, g = 0, b = 0, a = 0;
    TextureUtils::GetMaskRatios(texture, 64, 1, r, g, b, a);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    // The divisor is now 4 / 2 = 2, so the single red hit in texel 0 and the single blue hit in
    // texel 2 each give 0.5. Green and alpha sit in the odd texels, which this step passes over.
    TextureUtils::GetMaskRatios(texture, 64, 2, r, g, b, a); // texels 0 and 2
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST(TextureUtils, NoTexelsGiveNaN)
{
    Texture2D empty(0, 0);
    // The quotient is 0 / 0 in floating point, and no special case turns it into 0. Comparisons
    // with NaN such as less-than or equal are false, so a caller that may hold an empty texture
    // has to test for it explicitly.
    EXPECT_TRUE(std::isnan(TextureUtils::GetMaskRatio(empty, 64, 2)));
}

TEST(TextureUtils, CopyOfARenderTargetReadsItsCpuPixels)
{
    Engine::RenderTexture target(3, 2, 0);
    target.FillCpuPixels(Color32(10, 20, 30, 40));
    auto copy = TextureUtils::GetTexture2D(target);
    ASSERT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->GetPixel32(2, 1), Color32(10, 20, 30, 40));
    // A GPU target with nowhere to read it from gives an empty copy, never stale pixels.
    Engine::RenderTexture gpuOnly(3, 2, 0);
    EXPECT_EQ(TextureUtils::GetTexture2D(gpuOnly)->width(), 0);
}

TEST(MaskRecords, TextsListTheirFieldsInTheirOwnOrder)
{
    MaskInfo mask;
    mask.MaxRatio = 0.6f;
    mask.RatioR = 0.25f;
    mask.RatioG = 0.5f;
    mask.RatioB = 0.75f;
    mask.RatioA = 1.0f;
    EXPECT_EQ(mask.ToString(), "MaskInfo(MaxRatio: 0.6, RatioR: 0.25, RatioG: 0.5, RatioB: 0.75, RatioA: 1)");

    // Declared R, B, G, A; printed R, G, B, A.
    Cars::Coverage::Ratios ratios{0.1f, 0.3f, 0.2f, 0.4f};
    // The braces fill the members in declaration order, so the second value, 0.3, is blue and the
    // third, 0.2, is green. Reordering the members would silently swap the two wherever the struct
    // is built this way.
    EXPECT_EQ(ratios.RatioB, 0.3f);
    EXPECT_EQ(ratios.ToString(), "(0.1, 0.2, 0.3, 0.4)");

    Cars::Coverage::TexturePixelsCalculatorResult result;
    result.CountR = 1;
    result.CountG = 2;
    result.CountB = 3;
    result.CountA = 4;
    result.TotalPixelsCount = 8;
    // The text holds the four counts but not the total. The ratio on the next line does use the
    // total: 3 / 8 = 0.375.
    EXPECT_EQ(result.ToString(), "TexturePixelsCalculatorResult_Count(1, 2, 3, 4)");
    EXPECT_FLOAT_EQ(result.RatioB(), 0.375f);
    result.Reset();
    EXPECT_EQ(result.ToString(), "TexturePixelsCalculatorResult_Count(0, 0, 0, 0)");
}

using MaskCreation = CoverageFixture<>;

TEST_F(MaskCreation, CreatedMaskIsBoundToItsSlotWithTheSettingsAskedFor)
{
    Engine::PaintableMesh* element = MakeElement("Element", 1.0f);
    auto mask = std::make_shared<MaskInfo>();
    // Target and group are filled in before the routine starts, because its first step already
    // creates the texture and hands the group on to it.
    mask->Target = element->transform();
    mask->PaintGroup = 7;
    // Width and height differ here, and the clear colour and UV set are not the defaults, so
    // swapped or dropped arguments would show up in the checks below.
    runner->StartRoutine(MasksCreationUtils::Co_CreateMask(mask, *element, 32, 16, "ScratchesTexture", 0,
                                                           Engine::Color(0, 0, 0, 0), Engine::PaintableUv::Second));
    Engine::PaintableTexture* texture = mask->Texture.get();
    ASSERT_NE(texture, nullptr); // made in the first step, no frame waited
    EXPECT_EQ(texture->gameObject(), element->gameObject());
    EXPECT_EQ(texture->Slot.Name, "ScratchesTexture");
    EXPECT_EQ(texture->Group, 7);
    EXPECT_EQ(texture->Width, 32);
    EXPECT_EQ(texture->Height, 16);
    EXPECT_EQ(texture->Coord, Engine::PaintableUv::Second);
    EXPECT_EQ(element->textures(), std::vector<Engine::PaintableTexture*>{texture});

    // Activation comes after the mask is created. From then on the material's slot holds the
    // texture's current render target, already filled with the clear colour.
    element->Activate();
    auto* renderer = element->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterials()[0]->GetTexture("ScratchesTexture"), texture->current());
    EXPECT_EQ(texture->current()->GetPixel32(0, 0), Color32(0, 0, 0, 0));

    // The short form: opaque black, first UV set.
    auto dirt = std::make_shared<MaskInfo>();
    dirt->Target = element->transform();
    runner->StartRoutine(MasksCreationUtils::Co_CreateMask(dirt, *element, 8, 8, "Mask", 0));
    EXPECT_EQ(dirt->Texture->ClearColor, Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(dirt->Texture->Coord, Engine::PaintableUv::First);
}

TEST_F(MaskCreation, MaxRatioIsTheShareTheMeshReachesAndADividedFullMaskIsWhole)
{
    // The island covers 24 of 40 columns: 60 % of the texels, and of every second texel.
    Engine::PaintableMesh* element = MakeElement("Element", 0.6f);
    auto mask = MakeMask(*element, 40);
    // This form fills the mesh's island with white, measures the share of set texels as MaxRatio,
    // and registers the mask with the calculator. The last argument decides whether the mask is
    // cleared afterwards; with false the white fill stays.
    ASSERT_TRUE(RunToEnd(MasksCreationUtils::Co_InitializeMask(mask, *calculator, *painter, false)));
    EXPECT_FLOAT_EQ(mask->MaxRatio, 0.6f);
    // The routine releases the painter's target texture, so later strokes are no longer confined
    // to this mask.
    EXPECT_EQ(painter->targetTexture(), nullptr);
    EXPECT_EQ(mask->Texture->current()->GetPixel32(0, 0), Color32(255, 255, 255, 255));
    EXPECT_EQ(mask->Texture->current()->GetPixel32(39, 0), Color32(0, 0, 0, 255)); // outside the island

    // Registering leaves an entry inactive, and an inactive entry's timer doesn't run. Without
    // this call the fill below would never be measured.
    calculator->SetTextureActive(mask->Texture.get(), true);
    Fill(*mask, Engine::Color(1, 1, 1, 1));
    // CalculationsActive becomes true when a measurement is delivered to the record, so the tests
    // use it as the sign that the ratios have arrived.
    ASSERT_TRUE(RunUntil([&] { return mask->CalculationsActive; }));
    EXPECT_FLOAT_EQ(mask->RatioR, 0.6f);
    // A completely painted mask measures only 0.6 here, since the mesh can't reach the other 40 %
    // of the texture. Dividing by MaxRatio turns that into 1, the value that means whole.
    EXPECT_FLOAT_EQ(mask->RatioR / mask->MaxRatio, 1.0f);
}

TEST_F(MaskCreation, LeftClearTheMaskIsOpaqueBlackButKeepsTheWhiteFillsShare)
{
    Engine::PaintableMesh* element = MakeElement("Element", 0.6f);
    auto mask = MakeMask(*element, 40);
    ASSERT_TRUE(RunToEnd(MasksCreationUtils::Co_InitializeMask(mask, *calculator, *painter, true)));
    EXPECT_FLOAT_EQ(mask->MaxRatio, 0.6f);
    // Step 1 looks at each texel, so even one white texel left over from the measuring fill would
    // make this fail.
    EXPECT_FLOAT_EQ(TextureUtils::GetMaskRatio(*mask->Texture->GetReadableCopy(), 1, 1), 0.0f);
    EXPECT_EQ(mask->Texture->current()->GetPixel32(0, 0), Color32(0, 0, 0, 255));
    ASSERT_EQ(calculator->entries().size(), 1u);
}

TEST_F(MaskCreation, CalculatorOnlyInitialisationRegistersWithMaxRatioOne)
{
    Engine::PaintableMesh* element = MakeElement("Element", 0.6f);
    auto mask = MakeMask(*element, 16);
    // Without a painter nothing is filled or measured, and MaxRatio is set to 1 although the mesh
    // reaches only about 0.6 of the texture. The ratios of such a mask stay shares of the whole
    // texture.
    ASSERT_TRUE(RunToEnd(MasksCreationUtils::Co_InitializeMask(mask, *calculator)));
    EXPECT_FLOAT_EQ(mask->MaxRatio, 1.0f);
    ASSERT_EQ(calculator->entries().size(), 1u);
    EXPECT_EQ(calculator->entries()[0]->PaintableTexture.get(), mask->Texture.get());
    MasksCreationUtils::ShutdownMask(*mask, *calculator);
    EXPECT_TRUE(calculator->entries().empty());
}

TEST_F(MaskCreation, AMeshThatReachesNoTexelGetsMaxRatioZero)
{
    // All four corners get U = 0, so the triangles have no area in UV space and the white fill
    // touches no texel. Dividing a ratio by the resulting MaxRatio would be a division by zero.
    Engine::PaintableMesh* element = MakeElement("Element", 0.0f); // a degenerate island
    auto mask = MakeMask(*element, 16);
    ASSERT_TRUE(RunToEnd(MasksCreationUtils::Co_InitializeMask(mask, *calculator, *painter, true)));
    EXPECT_FLOAT_EQ(mask->MaxRatio, 0.0f);
}

TEST_F(MaskCreation, MeasurementOfAMaskWhoseOwnerIsGoneReachesNobody)
{
    Engine::PaintableMesh* element = MakeElement("Element", 1.0f);
    auto mask = MakeMask(*element, 16);
    ASSERT_TRUE(RunToEnd(MasksCreationUtils::Co_InitializeMask(mask, *calculator)));
    calculator->SetTextureActive(mask->Texture.get(), true);
    Fill(*mask, Engine::Color(1, 1, 1, 1));
    // The weak pointer shows that the calculator's registration doesn't keep the record alive. A
    // callback holding a shared pointer to it would keep it from expiring.
    std::weak_ptr<MaskInfo> weak = mask;
    mask.reset(); // the owner dropped its record without unregistering
    // Two seconds is well past the half second of settling, so the measurement of the fill comes
    // due while its record no longer exists.
    StepSeconds(2.0);
    EXPECT_TRUE(weak.expired());
}

TEST_F(MaskCreation, CalculatorGoneWhileAMaskIsMeasuredLeavesItUnregistered)
{
    Engine::PaintableMesh* element = MakeElement("Element", 0.6f);
    auto mask = MakeMask(*element, 40);
    // Starting the routine runs it up to its first wait. The fill is therefore done when the
    // calculator is destroyed, but the measurement and the registration are still ahead.
    Engine::RoutineHandle handle =
        runner->StartRoutine(MasksCreationUtils::Co_InitializeMask(mask, *calculator, *painter, true));
    Engine::DestroyImmediate(calculator->gameObject()); // its scene went while the fill was waited for
    calculator = nullptr;
    ASSERT_TRUE(RunUntil([&] { return handle.IsDone(); }));
    // Measuring the share doesn't need the calculator, so MaxRatio is still found. Only the
    // registration is skipped, which leaves CalculationsActive false.
    EXPECT_FLOAT_EQ(mask->MaxRatio, 0.6f);
    EXPECT_FALSE(mask->CalculationsActive);
}

TEST_F(MaskCreation, InteriorMasksStopAtThePainterThatWentMidway)
{
    Engine::PaintableMesh* element = MakeElement("Element", 0.6f);
    // Each mask has a paint group of its own, so a fill meant for one group doesn't paint the
    // other two on the same mesh.
    const std::vector<std::shared_ptr<MaskInfo>> masks = {MakeMask(*element, 40, 1), MakeMask(*element, 40, 2),
                                                          MakeMask(*element, 40, 3)};
    Engine::RoutineHandle handle =
        runner->StartRoutine(Cars::CarElements::InteriorMasks::Co_Initialize(masks, *calculator, *painter, false));
    Step(); // the first is measured and registered, the second filled
    ASSERT_EQ(calculator->entries().size(), 1u);
    Engine::DestroyImmediate(painter->gameObject());
    painter = nullptr;
    ASSERT_TRUE(RunUntil([&] { return handle.IsDone(); }));
    // The second mask had been filled when the painter went, yet it isn't registered, and the
    // routine still ends instead of waiting for ever. The first mask keeps what it had already
    // measured.
    EXPECT_EQ(calculator->entries().size(), 1u);
    EXPECT_FLOAT_EQ(masks[0]->MaxRatio, 0.6f);
    EXPECT_FLOAT_EQ(masks[2]->MaxRatio, 0.0f) << "the last one was never started";
}

} // namespace
