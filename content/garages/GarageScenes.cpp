/*
 * Registers a scene for each garage that names one and builds its contents when the scene is
 * loaded. BuildGarageScene puts the room and decorations under one root, then BuildSceneData
 * creates the car slots, cameras and photo corner and collects them in a GarageSceneData. That
 * data goes last to a GarageSceneInfoRegisterer on the root, through which the career code gets at
 * it. Slot effects, cameras and show clips are placed in the slot's local frame, so they follow
 * when the slot is moved or turned.
 */
#include "content/garages/GarageScenes.h"

#include "career/garages/CompletedCameraAnimationController.h"
#include "career/garages/GarageCarSlot.h"
#include "career/garages/GarageSceneInfoRegisterer.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/NextCameraViewChecker.h"
#include "career/garages/UnderCarFoamEmitterController.h"
#include "career/garages/WetGroundController.h"
#include "content/garages/GarageDecorations.h"
#include "content/garages/GarageKit.h"
#include "content/garages/GarageRoom.h"
#include "core/AppConstants.h"
#include "core/cameras/VirtualCameraCarViewStatic.h"
#include "core/cameras/VirtualCameraCleaningCarMats.h"
#include "core/cameras/VirtualCameraStatic.h"
#include "engine/animation/Animation.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "ui/gameplay/LookAtCamera.h"

#include <cmath>
#include <memory>

namespace Content {

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// The name under which the shader is registered and by which BuildWetGround's material asks for
// it; both use this constant.
constexpr const char* WetGroundShader = "WetGround";
// Where a car's body sits above its slot: what the cameras look at.
constexpr float CarCentreHeight = 0.65f;

// Wet patches over the floor: alpha is "Visibility" times puddle shapes drawn from the UVs.
void RegisterWetGroundShader()
{
    Engine::World* world = Engine::World::Current();
    auto* render = world ? world->GetSystem<Engine::RenderSystem>() : nullptr;
    // Without a world or a render system there is nowhere to register, and the scene is still
    // built. The Contains test lets the next garage scene reuse the shader already there.
    if (!render || render->renderer().shaders().Contains(WetGroundShader)) return;
    // The sine product lies between -1 and 1 and is moved to 0 to 1. The resulting wet factor runs
    // from 0.25 to 0.8, so the ground between puddles keeps a thin film. With the material's alpha
    // of 0.85, full visibility gives at most 0.68.
    render->renderer().shaders().Register(
        {WetGroundShader, Engine::ShaderLibrary::StandardVertexSource(),
         Engine::ShaderLibrary::FragmentPrelude() + R"(
uniform vec4 _BaseColor;
uniform float Visibility;

void main()
{
    vec2 p = v_UV0 * vec2(6.0, 3.2);
    float puddles = sin(p.x * 1.7 + sin(p.y * 2.3)) * sin(p.y * 1.9 + sin(p.x * 1.3)) * 0.5 + 0.5;
    float wet = smoothstep(0.25, 0.55, puddles) * 0.55 + 0.25;
    vec3 shaded = ShadeSurface(_BaseColor.rgb, 0.0, 0.95, v_Normal, v_WorldPosition);
    o_Color = vec4(shaded, _BaseColor.a * wet * clamp(Visibility, 0.0, 1.0));
}
)"});
}

Engine::VirtualCamera* AddVirtualCamera(Engine::GameObject* go, float fieldOfView, int priority = -1)
{
    // All cameras here share the clip range and the default priority of -1, so none outranks
    // another when created. A far plane of 80 covers the room, whose floor diagonal is about 24.
    auto* camera = go->AddComponent<Engine::VirtualCamera>();
    camera->lens.FieldOfView = fieldOfView;
    camera->lens.NearClipPlane = 0.1f;
    camera->lens.FarClipPlane = 80.0f;
    camera->SetPriority(priority);
    return camera;
}

// A camera object placed at a local position, looking at a local point.
Engine::GameObject* CameraAt(const std::string& name, Engine::Transform* parent, Vector3 position, Vector3 lookAt)
{
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    // Both points are in the parent's frame, so the aim holds when the parent is turned. They must
    // differ, since a zero direction has no heading.
    go->transform()->SetLocalRotation(Quaternion::LookRotation(lookAt - position));
    return go;
}

// One camera move of the finished-car show: keys along the positions, each looking at the car.
Engine::AnimationClip ShowClip(const std::string& name, const std::vector<Vector3>& positions, float seconds)
{
    std::vector<Engine::TransformKey> keys;
    const Vector3 target(0.0f, CarCentreHeight, 0.0f);
    for (size_t i = 0; i < positions.size(); ++i) {
        // Spreads the keys evenly from 0 to the full length: three positions over 3.0 seconds give
        // 0, 1.5 and 3.0. At least two positions are needed, as the divisor is their count less
        // one.
        const float time = seconds * static_cast<float>(i) / static_cast<float>(positions.size() - 1);
        keys.push_back({time, positions[i], Quaternion::LookRotation(target - positions[i])});
    }
    return Engine::AnimationClip(name, std::move(keys));
}

// Points on a circle around the car, from one angle to another (degrees, 0 = in front).
std::vector<Vector3> Arc(float radius, float height, float fromDegrees, float toDegrees, int steps)
{
    std::vector<Vector3> points;
    // Both ends are included, so steps gives steps + 1 points and must be above zero. From -50 to
    // 50 in 8 steps there are 9 points, 12.5 degrees apart.
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
                        3.14159265f / 180.0f;
        // Angle 0 lies on +Z and 90 on +X, all in the slot's frame.
        points.emplace_back(std::sin(a) * radius, height, std::cos(a) * radius);
    }
    return points;
}

Career::CompletedCameraAnimationController* BuildCarShow(Engine::Transform* slot)
{
    Engine::GameObject* show = Engine::GameObject::Create("CompletedCameraShow", slot);
    // The camera has its own child object because the clips animate a transform; the controller
    // stays on the parent, which does not move.
    Engine::GameObject* cameraObject = Engine::GameObject::Create("ShowCamera", show->transform());
    Engine::VirtualCamera* camera = AddVirtualCamera(cameraObject, 45.0f);
    camera->SetBlendIn(0.6f);
    auto* animation = cameraObject->AddComponent<Engine::Animation>();
    // Clip positions are relative to the slot, with the car at the origin, so one set of numbers
    // serves both slots.
    animation->AddClip(ShowClip("FrontSweep", Arc(5.6f, 1.3f, -50.0f, 50.0f, 8), 3.0f));
    animation->AddClip(ShowClip("LowSidePass", {{-4.6f, 0.5f, 4.2f}, {-5.0f, 0.55f, 0.0f}, {-4.6f, 0.6f, -4.2f}}, 3.0f));
    animation->AddClip(ShowClip("HighRearOrbit", Arc(6.2f, 3.4f, 140.0f, 230.0f, 8), 3.2f));
    animation->AddClip(ShowClip("WheelCloseUp", {{2.6f, 0.5f, 2.8f}, {2.2f, 0.6f, 1.9f}, {2.4f, 0.9f, 0.6f}}, 2.6f));
    auto* controller = show->AddComponent<Career::CompletedCameraAnimationController>();
    controller->SetVirtualCamera(camera);
    controller->SetAnimation(animation);
    // Clips are named by string here, so each entry has to match a name given to ShowClip above.
    controller->SetClips({"FrontSweep", "LowSidePass", "HighRearOrbit", "WheelCloseUp"});
    return controller;
}

Career::GarageCarSlot* BuildCarSlot(const std::string& name, Engine::Transform* parent, Vector3 position, float yaw)
{
    Engine::GameObject* slotObject = Engine::GameObject::Create(name, parent);
    // Turning the slot object turns its car position, static view and show with it; the second
    // slot relies on this for its -8 degrees.
    slotObject->transform()->SetLocalPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
    Engine::Transform* t = slotObject->transform();
    auto* slot = slotObject->AddComponent<Career::GarageCarSlot>();
    slot->CarPosition = Engine::GameObject::Create("CarPosition", t)->transform();

    // The view's camera component and its VirtualCamera sit on this same object, which CameraAt
    // has already aimed at the car's centre.
    Engine::GameObject* view = CameraAt("StaticCarView", t, {-3.6f, 1.9f, -4.6f}, {0.0f, CarCentreHeight, 0.0f});
    auto* staticView = view->AddComponent<Cameras::VirtualCameraCarViewStatic>();
    staticView->SetVirtualCamera(AddVirtualCamera(view, 50.0f));
    slot->StaticCarViewCamera = staticView;
    slot->CompletedCameraAnimationController = BuildCarShow(t);
    return slot;
}

// Four foam drippers under the car's corners; the one nearest a foam hit plays.
void BuildUnderCarFoam(Engine::Transform* slot)
{
    Engine::GameObject* root = Engine::GameObject::Create("UnderCarFoamEmitters", slot);
    auto foam = GarageKit::Unlit("UnderCarFoam", Color(0.97f, 0.97f, 1.0f, 0.9f));
    // The foam colour's alpha of 0.9 needs a transparent material to take effect. All four
    // emitters share this one.
    foam->SetTransparent(true);
    for (int i = 0; i < 4; ++i) {
        // Even indices go to -X and odd to +X, the first pair at +Z and the second at -Z, so each
        // corner gets one emitter.
        const float x = i % 2 == 0 ? -0.75f : 0.75f;
        const float z = i < 2 ? 1.5f : -1.5f;
        Engine::GameObject* go = Engine::GameObject::Create("FoamEmitter" + std::to_string(i), root->transform());
        go->transform()->SetLocalPosition({x, 0.35f, z});
        auto* particles = go->AddComponent<Engine::ParticleSystem>();
        // A burst emits about 30 * 1.5 = 45 particles, so one play stays within the cap of 60.
        particles->main.maxParticles = 60;
        particles->main.duration = 1.5f;
        // With looping and play on awake both off, an emitter stays idle until something plays it,
        // and then stops by itself.
        particles->main.loop = false;
        particles->main.playOnAwake = false;
        particles->main.startLifetime = {0.6f, 1.1f};
        particles->main.startSpeed = {0.1f, 0.4f};
        particles->main.startSize = {0.06f, 0.14f};
        // In world space, drops already released stay on their own path if the emitter moves.
        particles->main.simulationSpace = Engine::ParticleSimulationSpace::World;
        particles->emission.rateOverTime = 30.0f;
        particles->renderer.sharedMaterial = foam;
    }
    // The controller comes after the loop, when all four emitters exist beneath the root. The
    // call's return value is not used.
    root->AddComponent<Career::UnderCarFoamEmitterController>()->GetParticleSystems();
}

void BuildWetGround(Engine::Transform* slot)
{
    // Has to come before the material below, which refers to the shader by name.
    RegisterWetGroundShader();
    Engine::GameObject* root = Engine::GameObject::Create("WetGround", slot);
    auto material = std::make_shared<Engine::Material>(WetGroundShader);
    material->SetName("WetGround");
    material->SetMainColor(Color(0.16f, 0.2f, 0.26f, 0.85f));
    material->SetTransparent(true);
    // The ground starts dry: at zero visibility the shader's alpha is zero.
    material->SetFloat(Career::WetGroundController::VisibilityProperty, 0.0f);
    // Lies flat, face up, at 0.012, just over the bay paint and drain, whose tops are at 0.011. At
    // 3.3 by 6.1 it fits the 3.4 by 6.2 frame drawn in GarageRoom.cpp.
    GarageKit::Panel("WetFloor", root->transform(), {0.0f, 0.012f, 0.0f}, 3.3f, 6.1f, Quaternion::Euler(90.0f, 0.0f, 0.0f),
                     material);
    auto* wet = root->AddComponent<Career::WetGroundController>();
    // The controller gets the same material instance as the panel, so a value set on it shows on
    // the floor.
    wet->SetMaterial(material);
    wet->GetMeshRenderers();
}

std::shared_ptr<Career::GarageSceneData> BuildSceneData(Engine::Transform* root)
{
    auto data = std::make_shared<Career::GarageSceneData>();
    // Kept in a variable because the foam emitters and wet ground belong to this slot alone. It
    // goes in first, so it is index 0 of CarSlots.
    Career::GarageCarSlot* washBay = BuildCarSlot("CarSlot0", root, {0.0f, 0.0f, 0.0f}, 0.0f);
    data->CarSlots.emplace_back(washBay);
    // X 5.8 is midway between the parking lines at 4.3 and 7.3, and Z 0.6 is their centre too.
    data->CarSlots.emplace_back(BuildCarSlot("CarSlot1", root, {5.8f, 0.0f, 0.6f}, -8.0f));
    BuildUnderCarFoam(washBay->transform());
    BuildWetGround(washBay->transform());

    // The hub's view: the wash bay from the front left, the shelves behind.
    Engine::GameObject* hub = CameraAt("GarageView", root, {-4.2f, 2.5f, -7.4f}, {0.3f, 0.8f, 0.4f});
    auto* garageView = hub->AddComponent<Cameras::VirtualCameraStatic>();
    garageView->SetVirtualCamera(AddVirtualCamera(hub, 62.0f));
    data->GarageView = garageView;

    // Interior stages put the seat on the front workbench and the mats on the floor beside it.
    data->CarSeatsCleaningPosition = Engine::GameObject::Create("CarSeatsCleaningPosition", root)->transform();
    // The height is 0.01 above the workbench top at 0.94, so a change to the bench's height has to
    // be carried over here.
    data->CarSeatsCleaningPosition->SetLocalPosition({-6.9f, 0.95f, -3.0f});
    data->CarMatsCleaningPosition = Engine::GameObject::Create("CarMatsCleaningPosition", root)->transform();
    data->CarMatsCleaningPosition->SetLocalPosition({-5.0f, 0.02f, -5.6f});
    Engine::GameObject* matsRig = Engine::GameObject::Create("CleaningCarMatsCamera", root);
    std::vector<Engine::Ref<Engine::VirtualCamera>> matsCameras;
    // Repeats the mats position set above; the two have to change together or the cameras aim
    // beside the mats.
    const Vector3 mats(-5.0f, 0.02f, -5.6f);
    // Each offset has a sideways part as well as the height, so no camera looks straight down,
    // where LookRotation has no clear heading.
    for (const Vector3& offset : {Vector3(0.0f, 2.1f, 1.3f), Vector3(1.2f, 1.9f, 0.9f), Vector3(-1.0f, 2.0f, 1.1f)})
        matsCameras.emplace_back(AddVirtualCamera(CameraAt("MatsCamera", matsRig->transform(), mats + offset, mats), 50.0f));
    auto* matsView = matsRig->AddComponent<Cameras::VirtualCameraCleaningCarMats>();
    // The list is moved into the view and is not to be used after this.
    matsView->SetCameras(std::move(matsCameras));
    data->CleaningCarMatsCamera = matsView;

    // The photo corner is the second bay, with its own orbit camera.
    Engine::GameObject* photo = Engine::GameObject::Create("PhotoMode", root);
    // The same position and yaw as CarSlot1, written out a second time, so moving the bay means
    // changing both, and the parking lines in GarageRoom.cpp.
    photo->transform()->SetLocalPositionAndRotation({5.8f, 0.0f, 0.6f}, Quaternion::Euler(0.0f, -8.0f, 0.0f));
    data->PhotoMode.CarPosition = Engine::GameObject::Create("PhotoCarPosition", photo->transform())->transform();
    Engine::GameObject* orbit = Engine::GameObject::Create("PhotoOrbit", photo->transform());
    Engine::GameObject* orbitCamera = Engine::GameObject::Create("PhotoCamera", orbit->transform());
    auto* lookAt = orbit->AddComponent<UI::LookAtCamera>();
    lookAt->SetVirtualCamera(AddVirtualCamera(orbitCamera, 45.0f));
    lookAt->SetOrbit(-35.0f, 14.0f, 5.6f, 0.7f);
    data->PhotoMode.Camera = lookAt;
    return data;
}

} // namespace

// The lookup table and the catalogue both take their addresses from here, which keeps them in
// step.
std::string GarageSceneAddress(const std::string& sceneId) { return "Scenes/" + sceneId; }

Core::Scenes::ScenesLookUp GarageScenesLookUp()
{
    Core::Scenes::ScenesLookUp lookUp;
    // A garage with an empty SceneInfo gets no entry, matching the skip in RegisterGarageScenes,
    // so the table lists no address that was left unregistered.
    for (const Career::GarageInfo& garage : Career::GaragesCollection::Load().Garages)
        if (!garage.SceneInfo.empty()) lookUp.Scenes.push_back({garage.SceneInfo, GarageSceneAddress(garage.SceneInfo)});
    return lookUp;
}

void RegisterGarageScenes(Engine::AssetCatalogue& catalogue)
{
    for (const Career::GarageInfo& garage : Career::GaragesCollection::Load().Garages) {
        if (garage.SceneInfo.empty()) continue;
        // The garage is captured by value because the callback runs later, when the loop variable
        // is gone. Nothing is built until then.
        catalogue.AddScene(GarageSceneAddress(garage.SceneInfo), [garage](Engine::Scene&) { BuildGarageScene(garage); });
    }
}

void BuildGarageScene(const Career::GarageInfo& garage)
{
    // Created without a parent, as the root under which everything else in the garage is placed.
    Engine::GameObject* root = Engine::GameObject::Create("Garage_" + garage.Id);
    // Lives for this call only; the builders take it by reference, so they must not keep it.
    const GarageStyle style = GarageStyle::For(garage.Id);
    BuildGarageRoom(style, root->transform());
    BuildGarageDecorations(style, root->transform());
    std::shared_ptr<Career::GarageSceneData> data = BuildSceneData(root->transform());

    // Measures foam in the view while a stage switches it on.
    Engine::GameObject* checker = Engine::GameObject::Create("NextCameraViewChecker", root->transform(), false);
    auto* viewChecker = checker->AddComponent<Career::NextCameraViewChecker>();
    // Layer indices become bit masks: an index of 5, say, would give 1 << 5 = 32. Foam comes
    // first, the car's colliders second.
    viewChecker->SetLayers(1 << Core::AppConstants::CarFoamLayerIndex, 1 << Core::AppConstants::CarColliderLayerIndex);
    viewChecker->SetMainCamera(Engine::Camera::main());
    checker->SetActive(true);

    // Comes last, when the slots and cameras in the data are complete. The data is moved, so this
    // function holds no share of it afterwards.
    root->AddComponent<Career::GarageSceneInfoRegisterer>()->SetGarageSceneData(std::move(data));
}

} // namespace Content
