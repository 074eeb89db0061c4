#include "content/cars/FenderGameBuilder.h"

#include "car/elements/CarFenderMud.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "detailing/minigames/ArcPath.h"
#include "detailing/minigames/FenderCleaningMiniGame.h"
#include "detailing/minigames/FollowArc.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ShaderLibrary.h"

#include <algorithm>
#include <cmath>

namespace Content {

namespace {

using Engine::Vector3;

constexpr float BandThickness = 0.05f;
constexpr float ArcLift = 0.06f;   // off the fender, towards the viewer
constexpr float BrushLift = 0.02f; // the brush rides on the mud
constexpr float EndMargin = 6.0f;  // degrees kept free at each end of the mud

std::shared_ptr<Engine::Material> GuideMaterial(const char* name, const Engine::Color& color)
{
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Unlit);
    material->SetName(name);
    material->SetMainColor(color);
    material->SetTransparent(color.a < 1.0f);
    material->SetCullMode(Engine::CullMode::Off);
    return material;
}

Engine::GameObject* Marker(const char* name, Engine::Transform* parent, const Vector3& scale,
                           const std::shared_ptr<Engine::Material>& material)
{
    Engine::GameObject* marker = Engine::GameObject::Create(name, parent);
    marker->transform()->SetLocalScale(scale);
    marker->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Sphere(0.5f, 16, 10));
    marker->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return marker;
}

// The arch of the mud around the wheel's centre, in the car's own frame.
struct Arch {
    float Radius = 0.0f;    // middle of the mud band
    float Start = 0.0f;     // degrees above the wheel's centre line where the mud ends
    float OutwardX = 0.0f;  // the car's side the wheel is on (-1 left, +1 right)
    float SideX = 0.0f;     // where the fender's face is, across the car
};

bool MeasureArch(const Engine::Transform& root, const Cars::CarElements::CarFenderMud& mud, const Vector3& centre, Arch& arch)
{
    const Engine::MeshFilter* filter = mud.GetComponent<Engine::MeshFilter>();
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertices().empty())
        return false;
    const Engine::Transform* own = mud.transform();
    float top = 0.0f, bottom = 1e9f, side = 0.0f;
    for (const Vector3& v : filter->sharedMesh()->vertices()) {
        const Vector3 p = root.InverseTransformPoint(own->TransformPoint(v)) - centre;
        top = std::max(top, std::sqrt(p.y * p.y + p.z * p.z));
        bottom = std::min(bottom, p.y);
        side = std::abs(p.x) > std::abs(side) ? p.x : side;
    }
    arch.Radius = top - BandThickness;
    arch.OutwardX = side < 0.0f ? -1.0f : 1.0f;
    arch.SideX = centre.x + side;
    const float low = std::clamp(bottom / top, -0.9f, 0.9f);
    arch.Start = std::asin(low) * Engine::Mathf::Rad2Deg + EndMargin;
    return arch.Radius > 0.0f;
}

} // namespace

void FenderGameBuilder::Build(Engine::GameObject& root) const
{
    const auto fill = GuideMaterial("FenderArcFill", Engine::Color(1.0f, 0.72f, 0.16f, 0.9f));
    const auto outline = GuideMaterial("FenderArcOutline", Engine::Color(1.0f, 1.0f, 1.0f, 0.85f));
    const auto marker = GuideMaterial("FenderArcMarker", Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    const auto finger = GuideMaterial("FenderHoldIndicator", Engine::Color(0.22f, 0.72f, 0.42f, 1.0f));
    Engine::Transform* car = root.transform();
    for (auto* wheel : root.GetComponentsInChildren<Cars::CarElements::CarWheel>(true)) {
        Cars::CarElements::CarWheelRim* rim = wheel->CarWheelRim();
        Cars::CarElements::CarFenderMud* mud = wheel->Mud();
        if (!rim || !mud)
            continue;
        const Vector3 centre = car->InverseTransformPoint(rim->GetWorldCenter());
        Arch arch;
        if (!MeasureArch(*car, *mud, centre, arch))
            continue;
        const Vector3 outward = car->TransformDirection(Vector3(arch.OutwardX, 0.0f, 0.0f));
        const Vector3 up = car->TransformDirection(Vector3::up());
        const Vector3 face = car->TransformPoint(Vector3(arch.SideX, centre.y, centre.z));

        Engine::GameObject* gameObject = Engine::GameObject::Create("FenderGame", wheel->transform(), false);
        // Facing the car's +X keeps the arc's first point at the mud's first column on both sides.
        gameObject->transform()->SetPositionAndRotation(face, Engine::Quaternion::LookRotation(car->TransformDirection(Vector3::right()), up));
        auto* game = gameObject->AddComponent<Detailing::Tools::FenderCleaningMiniGame>();

        Engine::GameObject* arcObject = Engine::GameObject::Create("Arc", gameObject->transform(), false);
        arcObject->transform()->SetPosition(face + outward * ArcLift);
        arcObject->transform()->SetRotation(gameObject->transform()->rotation());
        auto* arc = arcObject->AddComponent<Detailing::Tools::FollowArc>();
        arc->_startAngle = arch.Start;
        arc->_endAngle = 180.0f - arch.Start;
        arc->_radius = arch.Radius + BandThickness / 2.0f;
        arc->_thickness = BandThickness;
        arc->_outlineGap = 0.04f;
        arc->_outlineThickness = 0.01f;
        arc->_fillMaterial = fill;
        arc->_outlineMaterial = outline;
        arc->_circle = Marker("NextPoint", arcObject->transform(), Vector3(0.07f, 0.07f, 0.01f), marker)->transform();
        // Woken by the first game, so a car shown before it never draws the guide.

        // The brush faces into the fender, its path's object facing out of it.
        Engine::GameObject* pathObject = Engine::GameObject::Create("BrushPath", gameObject->transform());
        pathObject->transform()->SetPositionAndRotation(face + outward * BrushLift, Engine::Quaternion::LookRotation(outward, up));
        auto* path = pathObject->AddComponent<Detailing::Tools::ArcPath>();
        path->_radius = arch.Radius;
        // On the left the path's frame is turned round against the arc's: keep t = 0 at one end.
        const bool mirrored = arch.OutwardX < 0.0f;
        path->_minAngle = mirrored ? 180.0f - arch.Start : arch.Start;
        path->_maxAngle = mirrored ? arch.Start : 180.0f - arch.Start;

        Engine::GameObject* indicator = Marker("HoldIndicator", gameObject->transform(), Vector3::one() * 0.05f, finger);
        indicator->SetActive(false);

        game->_followArc = arc;
        game->_mud = mud;
        game->_brushCleaningPath = path;
        game->_holdIndicator = indicator->transform();
        rim->SetFenderCleaningMiniGame(game);
        gameObject->SetActive(true);
    }
}

} // namespace Content
