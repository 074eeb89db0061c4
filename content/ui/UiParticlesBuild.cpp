/*
 * Assembles two particle layers for the main UI canvas and returns their controlling components.
 * The gold rain is a UI particle system inside a nested canvas. The sparkles are ordinary
 * particles on a separate stage, seen by their own camera and shown through a full-screen raw
 * image. Both builders wire everything while the objects are inactive and activate them last. The
 * sparkle canvas sorts at 700, above the rain at 600.
 */
#include "content/ui/UiParticlesBuild.h"

#include "content/ui/UiArt.h"
#include "engine/ui/UiBuild.h"
#include "core/ui/particles/ParticlesOverUI.h"
#include "core/ui/particles/ParticlesUI2d.h"
#include "core/ui/particles/UIParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace Content {

using namespace Engine::UiBuild;

namespace {

// Where the over-UI camera and its particles live: far from everything the main camera sees.
const Engine::Vector3 OverUiStage(0.0f, -1000.0f, 0.0f);

// Overriding the sorting makes the canvas order by its own number instead of its place under the
// parent canvas.
Engine::GameObject* NestedCanvas(const std::string& name, Engine::Transform* parent, int sortingOrder, bool active = true)
{
    Engine::GameObject* go = Node(name, parent, active);
    Rect(go)->Stretch();
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    return go;
}

} // namespace

UI::ParticlesUI2d* BuildParticlesUI2d(Engine::Transform* canvas)
{
    // Built inactive so every component wakes with its settings in place.
    Engine::GameObject* root = NestedCanvas("ParticlesUI2d", canvas, 600, false);

    // Gold rain: coins falling from a band above the top edge, tumbling as they go.
    Engine::GameObject* rain = Node("GoldRain", root->transform());
    Engine::RectTransform* rect = Rect(rain);
    // Anchored along the whole top edge, so the zero width below means as wide as the parent. With
    // a height of 60 centred 40 above the edge, the band spans 10 to 70 units above it and coins
    // appear out of sight.
    rect->SetAnchors(Engine::Vector2(0.0f, 1.0f), Engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(Engine::Vector2(0.0f, 60.0f));
    rect->SetAnchoredPosition(Engine::Vector2(0.0f, 40.0f));
    auto* system = rain->AddComponent<UI::UIParticleSystem>();
    UI::UIParticleSystem::Settings settings;
    // Enough for the steady state: 24 coins a second living 2.6 seconds is about 62 at once.
    settings.MaxParticles = 64;
    settings.UseRectToDetermineSpawnPos = true;
    settings.EmissionPerSecond = 24.0f;
    settings.EmissionDirection = Engine::Vector2(0.0f, -1.0f);
    settings.EmissionAngle = 20.0f;
    // Sets how far coins fall: at a steady 700 to 1000 units a second they cover 1820 to 2600. The
    // fade begins at 80 percent, after about 2.1 seconds.
    settings.LifeTime = 2.6f;
    settings.SpeedMinMax = Engine::Vector2(700.0f, 1000.0f);
    settings.ScaleMinMax = Engine::Vector2(0.7f, 1.3f);
    settings.RotationMinMax = Engine::Vector2(0.0f, 360.0f);
    settings.ColorOverTime.Keys = {{0.0f, Engine::Color::white()}, {0.8f, Engine::Color::white()},
                                   {1.0f, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f)}};
    system->SetSettings(settings);
    system->SetSprites({UiArt::GoldCoin()});

    auto* particles = root->AddComponent<UI::ParticlesUI2d>();
    particles->SetCanvas(root->GetComponent<Engine::Canvas>());
    UI::ParticlesUI2d::Effect goldRain;
    goldRain.Id = UI::ParticlesUI2d::EEffectId::GoldRain;
    goldRain.ParticleSystems = {system};
    particles->SetEffects({goldRain});
    root->SetActive(true);
    return particles;
}

UI::ParticlesOverUI* BuildParticlesOverUI(Engine::Transform* canvas)
{
    // The component stays active; only its canvas comes and goes.
    Engine::GameObject* root = Node("ParticlesOverUI", canvas, false);
    Rect(root)->Stretch();
    Engine::GameObject* overCanvas = NestedCanvas("Canvas", root->transform(), 700);
    Engine::GameObject* display = Node("Display", overCanvas->transform());
    Rect(display)->Stretch();
    auto* image = display->AddComponent<Engine::RawImage>();
    // The image covers the whole screen and would otherwise catch the taps meant for the UI
    // beneath.
    image->SetRaycastTarget(false);

    // Has no parent, so the canvas's scale does not affect it. It also does not go away with the
    // canvas.
    Engine::GameObject* stage = Engine::GameObject::Create("ParticlesOverUIStage", nullptr, false);
    stage->transform()->SetPosition(OverUiStage);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("ParticlesOverUICamera", stage->transform());
    // Ten units back along z, so the sparkles at the stage's origin lie in front of the camera.
    cameraObject->transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetDepth(-1.0f); // drawn before the UI shows its texture
    Engine::GameObject* sparklesObject = Engine::GameObject::Create("Sparkles", stage->transform());
    auto* sparkles = sparklesObject->AddComponent<Engine::ParticleSystem>();
    // Activating the stage must not start the sparkles; that is left to the component that
    // receives them below.
    sparkles->main.playOnAwake = false;
    sparkles->main.loop = true;
    sparkles->main.duration = 1.0f;
    sparkles->main.startLifetime = {0.6f, 1.0f};
    sparkles->main.startSpeed = {2.0f, 4.0f};
    sparkles->main.startSize = {0.15f, 0.35f};
    sparkles->main.startColor = Engine::Color(1.0f, 0.85f, 0.3f);
    sparkles->emission.rateOverTime = 60.0f;

    auto* overUi = root->AddComponent<UI::ParticlesOverUI>();
    overUi->SetCanvas(overCanvas);
    overUi->SetCamera(camera);
    overUi->SetParticleSystems({sparkles});
    overUi->SetRawImage(image);
    overUi->SetRenderTextureScale(0.5f);
    // The stage goes first, so the camera and the particle system are awake by the time the
    // component using them wakes.
    stage->SetActive(true);
    root->SetActive(true);
    return overUi;
}

} // namespace Content
