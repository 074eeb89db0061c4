// The consent windows of the boot scene drawn headless: the age question with dark text on its
// light panel, and the banner with its two answers.
#include "content/scenes/BootScene.h"
#include "core/boot/Bootstrap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenCapture.h"
#include "services/consent/AgePopup.h"
#include "services/consent/ConsentLayerDialog.h"
#include "tests/services/consent/ConsentTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace {

// Counts the pixels whose red, green and blue each lie within the tolerance, ends included; alpha
// is not looked at. With the default 24, a red of 51 accepts 27 to 75.
int CountNear(const Engine::Image& image, int r, int g, int b, int tolerance = 24)
{
    int count = 0;
    for (size_t i = 0; i + 3 < image.Rgba.size(); i += 4)
        if (std::abs(image.Rgba[i] - r) <= tolerance && std::abs(image.Rgba[i + 1] - g) <= tolerance && std::abs(image.Rgba[i + 2] - b) <= tolerance)
            ++count;
    return count;
}

class ConsentWindowsRenderTest : public ::testing::Test {
protected:
    // The consent state is static and outlives the fixture, so it is reset for whichever test runs
    // next in this process.
    ~ConsentWindowsRenderTest() override { ConsentTesting::ResetConsentState(); }

    std::optional<Engine::Image> Render(const std::string& file, const std::function<void(Content::BootSceneObjects&)>& show)
    {
        std::string error;
        // Tries a one-pixel context first, so a machine without OpenGL ES yields an empty result,
        // which the tests turn into a skip.
        if (Engine::GlesRenderer::CreateHeadless(1, 1, &error) == nullptr)
            return std::nullopt;
        const std::string path = ::testing::TempDir() + file;
        const bool written = Engine::OffscreenCapture::RenderToPng(path, 540, 960, file, [&](Engine::World& world) {
            Content::BootSceneObjects objects = Content::BuildBootScene();
            // This has to come before the Step below, or the bootstrap would run along with the
            // windows.
            Engine::DestroyImmediate(objects.bootstrap->gameObject()); // only the windows are drawn
            show(objects);
            world.Step();
        });
        if (!written)
            return std::nullopt;
        return Engine::ImageCodec::ReadFile(path);
    }
};

TEST_F(ConsentWindowsRenderTest, AgeQuestionIsDarkTextOnItsLightPanel)
{
    auto image = Render("age_question.png", [](Content::BootSceneObjects& objects) { objects.agePopup->Show(17, [](int) {}); });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    // The tight tolerance of 6 accepts only 236 to 248 for red and green. 40000 pixels are about
    // 8% of the 540 by 960 frame.
    EXPECT_GT(CountNear(*image, 242, 242, 247, 6), 40000) << "the light panel";
    // The range for red is 1 to 61, so pure black pixels do not count as text.
    EXPECT_GT(CountNear(*image, 31, 33, 41, 30), 300) << "the question and the age in dark text";
    EXPECT_GT(CountNear(*image, 51, 166, 77), 2000) << "the OK button";
}

TEST_F(ConsentWindowsRenderTest, BannerOffersAcceptAllAndDenyAll)
{
    auto image = Render("consent_banner.png", [](Content::BootSceneObjects& objects) {
        objects.consentDialog->ShowLayer(Platform::Consent::EConsentLayer::First, [](bool) {});
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_GT(CountNear(*image, 242, 242, 247, 6), 40000) << "the light panel";
    EXPECT_GT(CountNear(*image, 31, 33, 41, 30), 300) << "the text";
    EXPECT_GT(CountNear(*image, 51, 166, 77), 2000) << "Accept all";
    // Grey within 24 leaves out the green button, whose red of 51 is below the 116 needed here.
    EXPECT_GT(CountNear(*image, 140, 140, 153), 2000) << "Deny all";
}

} // namespace
