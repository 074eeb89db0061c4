// Every tool kind's model drawn headless beside a car's flank, mid-stroke with its effect on:
// the model shows (the picture differs from the car alone), and skins of one kind differ
// from each other. Set DETAILER_TOOL_VIEWS to a folder to keep the pictures.
#include "content/cars/CarTemplates.h"
#include "content/tools/ToolModelTemplates.h"
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/LampDetailingToolVisual.h"
#include "detailing/tools/ToolVisualsInterfaces.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/OffscreenCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using namespace Detailing::Tools;
using Engine::Vector3;

// Draws a car with and without a tool and measures how much the pictures differ. Render has
// BuildScene fill the capture's world, writes a PNG into the folder given here and reads it back;
// DifferentShare then compares two such pictures. Both tests draw their reference first and skip
// when that gives no picture, so a picture that fails later counts as a real failure.
std::string ViewsFolder()
{
    if (const char* folder = std::getenv("DETAILER_TOOL_VIEWS")) {
        std::filesystem::create_directories(folder);
        return std::string(folder) + "/";
    }
    return ::testing::TempDir();
}

// The result points into the caller's vector, so it is valid only while that vector lives and is
// not changed. An unknown address gives nullptr.
const Engine::Template* Find(const std::vector<Engine::Template>& templates, const std::string& address)
{
    for (const Engine::Template& t : templates)
        if (t.address == address) return &t;
    return nullptr;
}

// The car's right flank seen from ahead and above, the tool pushed against it seen side on.
void BuildScene(const Engine::Template* model, float toolScale)
{
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->transform()->SetPosition({2.9f, 1.35f, 2.1f});
    cameraObject->transform()->LookAt({0.9f, 0.75f, 0.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(40.0f);
    camera->SetNearClipPlane(0.05f);
    camera->SetBackgroundColor(Engine::Color(0.55f, 0.62f, 0.7f, 1.0f));
    // Each row is pitch and yaw in degrees, then intensity. The yaws are 185 degrees apart, so the
    // weaker light fills the side that the main one leaves dark.
    const float lights[2][3] = {{50.0f, -35.0f, 1.05f}, {25.0f, 150.0f, 0.45f}};
    for (const auto& l : lights) {
        Engine::GameObject* light = Engine::GameObject::Create("Light");
        light->transform()->SetRotation(Engine::Quaternion::Euler(l[0], l[1], 0.0f));
        light->AddComponent<Engine::Light>()->SetIntensity(l[2]);
    }
    const std::vector<Engine::Template> cars = Content::CarTemplates::All();
    // The first car stands in for them all; with no car templates the scene is still built, just
    // without one.
    if (!cars.empty()) cars.front().build(nullptr)->SetActive(true);
    // Without a model the scene ends here, which gives the picture of the car alone.
    if (!model) return;
    Engine::GameObject* tool = model->build(nullptr);
    tool->transform()->SetLocalScale(Vector3::one() * toolScale);
    const Vector3 forward = Vector3(-1.0f, -0.2f, -0.35f).normalized();
    // Backs the tool off by 0.25 along its own direction from the point (1.05, 0.8, 0). The
    // normalised forward is about (-0.93, -0.19, -0.32), which puts the tool near (1.28, 0.85,
    // 0.08), pointing at the flank.
    tool->transform()->SetPositionAndRotation(Vector3(1.05f, 0.8f, 0.0f) - forward * 0.25f,
                                              Engine::Quaternion::LookRotation(forward));
    tool->SetActive(true);
    // Mid-stroke: the effect running for a moment.
    auto* visuals = tool->GetComponent<ADetailingToolVisuals>();
    // Each cast gives null when the visuals lack that interface, so a tool gets just the effects
    // it supports.
    if (auto* shooting = dynamic_cast<IToolVisualsShooting*>(visuals)) shooting->SetShooting(true);
    if (auto* shot = dynamic_cast<IToolVisualsCanShoot*>(visuals)) shot->Shoot();
    if (auto* lamp = dynamic_cast<LampDetailingToolVisual*>(visuals)) lamp->SetLightVolumeVisibility(true);
    for (Engine::ParticleSystem* system : tool->GetComponentsInChildren<Engine::ParticleSystem>(false)) {
        if (!system->isPlaying()) system->Play();
        // Advances the particles by 24 steps of 1/60, or 0.4 seconds, so the effect has had time
        // to spread before the picture is taken.
        for (int i = 0; i < 24; ++i) system->Simulate(1.0f / 60.0f);
    }
}

// Gives no picture when there is no headless context or the capture fails; the callers tell the
// two apart by whether an earlier picture succeeded.
std::optional<Engine::Image> Render(const std::string& name, const Engine::Template* model, float toolScale = 1.6f)
{
    std::string error;
    // A one by one renderer serves as a probe for a context; the picture itself is made by
    // OffscreenCapture.
    if (Engine::GlesRenderer::CreateHeadless(1, 1, &error) == nullptr) return std::nullopt;
    const std::string path = ViewsFolder() + name + ".png";
    if (!Engine::OffscreenCapture::RenderToPng(path, 480, 360, name, [&](Engine::World&) { BuildScene(model, toolScale); }))
        return std::nullopt;
    return Engine::ImageCodec::ReadFile(path);
}

// Both pictures must have the same size and not be empty: a's width and height are used to index b
// and to divide the count.
float DifferentShare(const Engine::Image& a, const Engine::Image& b)
{
    int different = 0;
    const int total = a.Width * a.Height;
    for (int i = 0; i < total; ++i) {
        int d = 0;
        // Sums the red, green and blue differences and leaves alpha out. Three channels off by 10
        // each give 30 and do not count; one step more does.
        for (int k = 0; k < 3; ++k) d += std::abs(a.Rgba[static_cast<size_t>(i * 4 + k)] - b.Rgba[static_cast<size_t>(i * 4 + k)]);
        if (d > 30) ++different;
    }
    return static_cast<float>(different) / static_cast<float>(total);
}

class ToolModelsRender : public ::testing::Test {
protected:
    ToolsSkinsRegistry registry = ToolsSkinsRegistry::Load();
    std::vector<Engine::Template> models = Content::Tools::ToolModelTemplates::All(registry);
};

TEST_F(ToolModelsRender, EveryToolKindShowsOnTheCarMidStroke)
{
    const auto alone = Render("tool_none", nullptr);
    if (!alone) GTEST_SKIP() << "no headless OpenGL ES context";
    for (const ToolSkinDefinition* skin : registry.DefaultSkins().Skins) {
        const Engine::Template* model = Find(models, skin->VisualsAsset);
        ASSERT_NE(model, nullptr) << skin->Id;
        const auto picture = Render("tool_" + skin->Id, model);
        ASSERT_TRUE(picture);
        // Of 480 by 360, or 172800 pixels, more than 518 must change, so a tool hidden by the car
        // or out of view fails.
        EXPECT_GT(DifferentShare(*alone, *picture), 0.003f) << skin->Id;
    }
}

TEST_F(ToolModelsRender, SkinsOfOneKindLookDifferent)
{
    const auto classic = Render("brush_classic", Find(models, "tools/brush/classic"));
    if (!classic) GTEST_SKIP() << "no headless OpenGL ES context";
    for (const char* other : {"tools/brush/neon", "tools/brush/timber", "tools/brush/vexmor"}) {
        // "tools/brush/" is 12 characters long, so the neon skin is saved as "brush_neon".
        // Addresses of another length of prefix need another offset.
        const auto picture = Render(std::string("brush_") + (other + 12), Find(models, other));
        ASSERT_TRUE(picture);
        EXPECT_GT(DifferentShare(*classic, *picture), 0.003f) << other;
    }
}

} // namespace
