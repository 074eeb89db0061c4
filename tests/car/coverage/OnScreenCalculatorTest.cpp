// The on-screen coverage calculator: its timing, what it counts, providers that come and go,
// and the same scene drawn on the CPU and by OpenGL ES.
#include "car/coverage/GpuReadbackTextureAsyncPixelsCalculator.h"
#include "car/coverage/MasksRatioOnScreenCalculator.h"
#include "car/elements/IScreenMaskCalculatorProvider.h"
#include "car/elements/ScreenMaskCalculationInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/car/coverage/CoverageFixture.h"

#include <gtest/gtest.h>

namespace {

using Cars::CarElements::IScreenMaskCalculatorProvider;
using Cars::CarElements::ScreenMaskCalculationInfo;
using Cars::Coverage::DefaultTextureAsyncPixelsCalculator;
using Cars::Coverage::GpuReadbackTextureAsyncPixelsCalculator;
using Cars::Coverage::MasksRatioOnScreenCalculator;
using Cars::Masks::MaskInfo;
using CoverageTesting::CoverageFixture;

// Info is returned as it stands at the moment of asking, so a test can change it between two
// registrations. Asked counts how often the calculator came for it.
class FakeProvider : public Engine::Component, public IScreenMaskCalculatorProvider {
public:
    ScreenMaskCalculationInfo Info;
    int Asked = 0;
    ScreenMaskCalculationInfo ProvideCalculationInfo() override
    {
        ++Asked;
        return Info;
    }
};

template <typename Counter>
class OnScreenFixture : public CoverageFixture<Counter> {
protected:
    // A main camera 2 m in front of the quad, looking at it; the calculator made after it.
    void SetUpScene()
    {
        // The camera stands on the side the quad faces, -Z, and looks towards +Z. At a larger Z
        // the quad would be behind the camera and cover no pixels.
        auto* cameraObject = this->Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        cameraObject->transform()->SetPosition(Engine::Vector3(0, 0, -2));
        camera = cameraObject->template AddComponent<Engine::Camera>();
        // The object is created inactive so that the scale, the material and the injected counter
        // are in place before activation lets the component run.
        auto* go = this->Create("MasksRatioOnScreenCalculator", nullptr, false);
        onScreen = go->template AddComponent<MasksRatioOnScreenCalculator>();
        // A scale of 0.05 turns the 1080 x 1920 screen into a 54 x 96 target. That is 5184 texels,
        // few enough for the CPU counter to finish in about a dozen frames.
        onScreen->SetReadTextureScale(0.05f);
        onScreen->SetDrawMaskMaterial(std::make_shared<Engine::Material>(Engine::ShaderLibrary::MaskCoverage));
        this->container.Inject(*onScreen);
        go->SetActive(true);
        onScreen->OnCalculated().Add([this](float ratio) { results.push_back(ratio); });
    }

    // The quad with a mask whose left `dirtyShare` of columns has R set.
    FakeProvider* MakeProvider(float dirtyShare, bool invert, Engine::Vector4 channel, Engine::Vector3 position = {})
    {
        Engine::PaintableMesh* element = this->MakeElement("Element", 1.0f, position);
        auto mask = this->MakeMask(*element, 32);
        // The provider's info holds only a raw pointer to the texture. Keeping the mask record
        // here keeps the texture's owner alive for the whole test.
        masks.push_back(mask);
        auto pixels = mask->Texture->current()->MutablePixels();
        // The columns are filled from the left in row-major order. A share of 0.25 gives 0.25 * 32
        // = 8, so columns 0 to 7 are red and 8 to 31 are black.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                pixels[static_cast<std::size_t>(y * 32 + x)] =
                    x < static_cast<int>(dirtyShare * 32.0f) ? Engine::Color32(255, 0, 0, 255) : Engine::Color32(0, 0, 0, 255);
        mask->Texture->current()->Apply();
        auto* provider = element->gameObject()->template AddComponent<FakeProvider>();
        provider->Info.MeshFilter = element->template GetComponent<Engine::MeshFilter>();
        provider->Info.PaintableTextures = {mask->Texture.get()};
        // With inversion the done share is the part where no watched channel is set, as for dirt;
        // without it, the part where one is set, as for foam.
        provider->Info.InvertMask = invert;
        provider->Info.Channel = channel;
        return provider;
    }

    Engine::Camera* camera = nullptr;
    MasksRatioOnScreenCalculator* onScreen = nullptr;
    std::vector<float> results;
    std::vector<std::shared_ptr<MaskInfo>> masks;
};

class OnScreenCpu : public OnScreenFixture<DefaultTextureAsyncPixelsCalculator> {
protected:
    OnScreenCpu() { SetUpScene(); }
};

TEST_F(OnScreenCpu, TheFirstResultComesAboutOneAndAHalfSecondsAfterRegistrationAndNoPlaceholderBefore)
{
    // Two seconds would run the one-second timer out twice if it ran without a registered
    // provider.
    StepSeconds(2.0); // nobody registered: the timer is held
    EXPECT_FLOAT_EQ(onScreen->calculateRatioTimer(), 1.0f);
    FakeProvider* provider = MakeProvider(0.5f, true, Engine::Vector4(1, 0, 0, 0));
    onScreen->Register(provider);
    // The provider is asked during Register itself, before any frame has passed.
    EXPECT_EQ(provider->Asked, 1);
    int frames = 0;
    while (results.empty() && frames < 400) {
        Step();
        ++frames;
    }
    ASSERT_EQ(results.size(), 1u);
    // At 60 frames a second the 1.5 seconds take 90 frames. The count adds about 12: the copy,
    // texel 0 and ten full batches of 512 out of the remaining 5183. The result is due near frame
    // 102, inside both bounds.
    EXPECT_GE(frames, 90); // 1 s of timer, 0.5 s before the count
    EXPECT_LT(frames, 120); // and the count of a 54 x 96 target at 512 texels a frame
    EXPECT_NEAR(results[0], 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(onScreen->Ratio(), results[0]);
    // The next one starts a second after this one ended.
    StepSeconds(0.9);
    EXPECT_FALSE(onScreen->calculating());
    StepSeconds(0.2);
    // 0.9 s plus 0.2 s is just over the one-second timer. The measurement has only begun at this
    // point, and its result would need more than half a second longer.
    EXPECT_TRUE(onScreen->calculating());
}

TEST_F(OnScreenCpu, CountsTheDoneShareOfTheVisibleElementPixels)
{
    struct Case {
        const char* name;
        float dirtyShare;
        bool invert;
        Engine::Vector4 channel;
        float expected;
    };
    // The green case shows that only the channels in the vector count: the mask is wholly red, yet
    // nothing watched is set, so the clean share is 1. In the last case red alone marks half the
    // pixels as dirty; averaging the two channels would give 0.25 dirty and 0.75 clean.
    const Case cases[] = {
        {"body, a quarter dirty: clean share", 0.25f, true, Engine::Vector4(1, 0, 0, 0), 0.75f},
        {"body, all clean", 0.0f, true, Engine::Vector4(1, 0, 0, 0), 1.0f},
        {"foam on three quarters: covered share", 0.75f, false, Engine::Vector4(1, 0, 0, 0), 0.75f},
        {"watching a channel nobody set", 1.0f, true, Engine::Vector4(0, 1, 0, 0), 1.0f},
        {"dirt and water both watched", 0.5f, true, Engine::Vector4(1, 1, 0, 0), 0.5f},
    };
    for (const Case& c : cases) {
        FakeProvider* provider = MakeProvider(c.dirtyShare, c.invert, c.channel);
        results.clear();
        onScreen->Register(provider);
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 400)) << c.name;
        // The tolerance allows for the coarse target, where one column of pixels along the dirt's
        // edge already shifts the share noticeably.
        EXPECT_NEAR(results[0], c.expected, 0.04f) << c.name;
        // The next case puts its quad in the same place, so this one is unregistered and hidden
        // first. Otherwise the two would be drawn over each other.
        onScreen->UnRegister(provider);
        provider->gameObject()->SetActive(false);
    }
}

TEST_F(OnScreenCpu, NothingRegisteredInViewCountsAsNoneDone)
{
    FakeProvider* provider = MakeProvider(0.0f, true, Engine::Vector4(1, 0, 0, 0), Engine::Vector3(0, 0, -5)); // behind
    onScreen->Register(provider);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 400));
    // The mask is entirely clean, which in view would give 1. With no element pixels to divide by,
    // the calculator reports 0 instead, and it still reports rather than staying silent.
    EXPECT_FLOAT_EQ(results[0], 0.0f);
}

TEST_F(OnScreenCpu, ASecondRegistrationAddsAnEntryWithItsOwnInfoAndUnregisterRemovesBoth)
{
    FakeProvider* body = MakeProvider(0.0f, true, Engine::Vector4(1, 0, 0, 0));
    onScreen->Register(body);
    // The info changes between the two registrations. The first entry must keep the channels it
    // was given, because each entry stores the info it received when it was registered.
    body->Info.Channel = Engine::Vector4(1, 1, 0, 0);
    onScreen->Register(body);
    ASSERT_EQ(onScreen->entries().size(), 2u);
    EXPECT_EQ(onScreen->entries()[0].CalculationInfo.Channel, Engine::Vector4(1, 0, 0, 0));
    EXPECT_EQ(onScreen->entries()[1].CalculationInfo.Channel, Engine::Vector4(1, 1, 0, 0));
    EXPECT_EQ(onScreen->entries()[1].SubMeshesData.size(), 1u);

    FakeProvider* empty = MakeProvider(0.0f, true, Engine::Vector4(1, 0, 0, 0));
    empty->Info.PaintableTextures.clear();
    onScreen->Register(empty); // nothing to draw: not registered
    EXPECT_EQ(onScreen->entries().size(), 2u);

    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 400));
    const float last = onScreen->Ratio();
    onScreen->UnRegister(body);
    EXPECT_TRUE(onScreen->entries().empty());
    // Three seconds would be enough for another full measurement. The timer is back at its full
    // second and held there, so no new result arrives and Ratio keeps the last one.
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(onScreen->calculateRatioTimer(), 1.0f);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FLOAT_EQ(onScreen->Ratio(), last);
}

TEST_F(OnScreenCpu, AMeasurementStartedReportsEvenIfEveryProviderLeft)
{
    FakeProvider* provider = MakeProvider(0.0f, true, Engine::Vector4(1, 0, 0, 0));
    onScreen->Register(provider);
    ASSERT_TRUE(RunUntil([&] { return onScreen->calculating(); }, 200));
    // The provider leaves during the half second between the start and the count. A view without
    // elements would report 0, so the 1 expected below shows that the clean quad was already
    // drawn.
    onScreen->UnRegister(provider);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 200));
    EXPECT_FLOAT_EQ(results[0], 1.0f);
}

TEST_F(OnScreenCpu, AProviderDestroyedWhileRegisteredIsDroppedNotRead)
{
    FakeProvider* gone = MakeProvider(1.0f, true, Engine::Vector4(1, 0, 0, 0));
    FakeProvider* kept = MakeProvider(0.0f, true, Engine::Vector4(1, 0, 0, 0));
    onScreen->Register(gone);
    onScreen->Register(kept);
    // The object is destroyed without a call to UnRegister, so the calculator has to notice by
    // itself that the provider is gone and drop its entry.
    Engine::Destroy(gone->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 400));
    EXPECT_EQ(onScreen->entries().size(), 1u);
    EXPECT_NEAR(results[0], 1.0f, 0.01f); // only the clean one was drawn
}

class OnScreenFailingReadback : public OnScreenFixture<GpuReadbackTextureAsyncPixelsCalculator> {
protected:
    OnScreenFailingReadback()
    {
        // The render system is added before the scene is set up, so the camera and the calculator
        // come into a world that already has its renderer.
        world().AddSystem(std::make_unique<Engine::RenderSystem>(world(), std::make_unique<CoverageTesting::ReadbackRenderer>()));
        SetUpScene();
    }
};

TEST_F(OnScreenFailingReadback, ATargetThatCannotBeReadGivesNoResultRatherThanZero)
{
    // This renderer draws nothing into its targets and cannot read them back.
    onScreen->Register(MakeProvider(0.0f, true, Engine::Vector4(1, 0, 0, 0)));
    // Five seconds leaves room for several attempts of about a second and a half each, and none of
    // them may report a number. Ratio stays at its starting value of 0.
    StepSeconds(5.0);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "GPUReadback error"));
    EXPECT_FLOAT_EQ(onScreen->Ratio(), 0.0f);
}

class OnScreenGles : public OnScreenFixture<GpuReadbackTextureAsyncPixelsCalculator> {
protected:
    // The renderer is made in SetUp because GTEST_SKIP returns from the function it stands in, and
    // a skip there also keeps the test body from running on machines without a device.
    void SetUp() override
    {
        std::string error;
        auto renderer = Engine::GlesRenderer::CreateHeadless(1080, 1920, &error);
        if (renderer == nullptr)
            GTEST_SKIP() << "No EGL device for headless OpenGL ES 3.0: " << error;
        world().AddSystem(std::make_unique<Engine::RenderSystem>(world(), std::move(renderer)));
        SetUpScene();
    }
};

TEST_F(OnScreenGles, TheGpuDrawsTheSameShareAsTheCpuPath)
{
    onScreen->Register(MakeProvider(0.25f, true, Engine::Vector4(1, 0, 0, 0)));
    // The limit is half of what the CPU tests allow, since a read-back doesn't spread the count
    // over many frames. The timer and the wait before the count take about 90 of the 200.
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 200));
    EXPECT_NEAR(results[0], 0.75f, 0.04f);
}

} // namespace
