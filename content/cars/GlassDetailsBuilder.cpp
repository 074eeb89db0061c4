/*
 * Goes through the car geometry by part role, asks `part` for the tree object of each part's name,
 * and adds a lamp, mirror or window component tied to the sub-mesh of its lens or glass. Parts
 * with no object or no such sub-mesh are passed over. Camera offsets are picked in the car's axes,
 * with the sideways sign taken from where the part lies, then turned into the part's own axes.
 * Windows are also gathered by name, so that quarter windows can be linked once all the panes
 * exist. Two named panes get a crack mesh computed from a radius and a seed.
 */
#include "content/cars/GlassDetailsBuilder.h"

#include "car/elements/CarLight.h"
#include "car/elements/CarMirror.h"
#include "car/elements/CarWindow.h"
#include "content/cars/geometry/CarSurfaceLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

#include <cmath>
#include <limits>
#include <map>
#include <string_view>

namespace Content {

using Cars::CarPartGeometry;
using Cars::ECarPartRole;
using Cars::ECarSurface;
using Engine::Vector3;
namespace Elements = ::Cars::CarElements;

namespace {

constexpr float Pi = 3.14159265f;

// A small deterministic generator, so every car of a model cracks alike.
class CrackRandom {
public:
    // The shifts and xors in Next would turn a state of zero into zero for good; the + 1 gives
    // seed 0 a state of 1.
    explicit CrackRandom(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}
    float Next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // From 0 to 0.9999 in steps of 0.0001, never 1, so a test such as Next() < 0.45f holds for
        // about 45 draws in 100.
        return static_cast<float>(_state % 10000u) / 10000.0f;
    }

private:
    std::uint32_t _state;
};

// Which side of the car a part lies on: -1 left, 1 right, 0 on the middle line.
float SideOf(const Engine::GameObject& root, const Engine::GameObject& go)
{
    // The bounds' centre shows where the part really lies even if its pivot is elsewhere; the
    // pivot serves only when there is no renderer.
    const auto* renderer = go.GetComponent<Engine::MeshRenderer>();
    const Vector3 world = renderer ? renderer->bounds().center : go.transform()->position();
    const float x = root.transform()->InverseTransformPoint(world).x;
    // The band round zero keeps a nearly centred part from being pushed sideways: x = -0.03 gives
    // 0, x = -0.6 gives -1. Callers multiply their sideways offset by this.
    return std::abs(x) < 0.05f ? 0.0f : (x < 0.0f ? -1.0f : 1.0f);
}

// A car-space direction as the part's own, for offsets authored in the element's rotation.
Vector3 OwnDirection(const Engine::GameObject& root, const Engine::GameObject& go, const Vector3& carDirection)
{
    // Goes through world space: first out of the car's axes, then into the part's, so the result
    // holds however the part is turned within the car.
    return go.transform()->InverseTransformDirection(root.transform()->TransformDirection(carDirection));
}

// The point of the mesh nearest its bounds centre, with the normal there, in the part's space.
bool SurfacePoint(const Engine::Mesh& mesh, int subMesh, Vector3& point, Vector3& normal)
{
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<std::uint32_t> triangles = mesh.GetTriangles(subMesh);
    // The centre is that of the whole mesh while the triangles are of one sub-mesh, so the point
    // found lies on the glass even if a frame shifts the centre.
    const Vector3 centre = mesh.bounds().center;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]], c = vertices[triangles[i + 2]];
        const Vector3 mid = (a + b + c) / 3.0f;
        const Vector3 n = Vector3::Cross(b - a, c - a);
        const float distance = (mid - centre).sqrMagnitude();
        // The cross product is twice the triangle's area long, so slivers with no dependable
        // normal are dropped here before they are normalized. On a tie the earlier triangle stays.
        if (n.sqrMagnitude() < 1e-12f || distance >= best)
            continue;
        best = distance;
        point = mid;
        normal = n.normalized();
    }
    // False when no usable triangle was found; `point` and `normal` are then left as the caller
    // had them.
    return best < std::numeric_limits<float>::max();
}

std::shared_ptr<Engine::Material> CrackMaterial()
{
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Unlit);
    material->SetName("WindowCrack");
    material->SetMainColor(Engine::Color(0.93f, 0.96f, 1.0f, 0.9f));
    material->SetTransparent(true);
    // Drawn from both sides, so neither the winding of the line quads nor the way the decal is
    // turned can hide the crack.
    material->SetCullMode(Engine::CullMode::Off);
    return material;
}

} // namespace

// Only a reference is kept: the geometry must outlive the builder, so don't pass a temporary.
GlassDetailsBuilder::GlassDetailsBuilder(const Cars::CarModelGeometry& geometry) : _geometry(geometry) {}

void GlassDetailsBuilder::Build(Engine::GameObject& root, const PartLookup& part) const
{
    AddLights(root, part);
    AddMirrors(root, part);
    AddWindows(root, part);
}

void GlassDetailsBuilder::AddLights(Engine::GameObject& root, const PartLookup& part) const
{
    for (ECarPartRole role : {ECarPartRole::HeadLight, ECarPartRole::TailLight}) {
        const bool head = role == ECarPartRole::HeadLight;
        const ECarSurface lens = head ? ECarSurface::HeadLightLens : ECarSurface::TailLightLens;
        for (const CarPartGeometry* geometry : _geometry.PartsOf(role)) {
            Engine::GameObject* go = part(geometry->Name);
            // A negative index means the part has no such lens; it must not reach SetMeshRenderer
            // below.
            if (!go || geometry->SubMeshOf(lens) < 0)
                continue;
            auto* light = go->AddComponent<Elements::CarLight>();
            light->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), geometry->SubMeshOf(lens));
            light->SetBaseColor(Cars::CarSurfaceLooks::Of(lens).BaseColor);
            // Ahead of (or behind) the lamp, a little outward and above, to see the lens whole.
            const float side = SideOf(root, *go);
            // A right head lamp gets (0.35, 0.25, 0.95) and a left tail lamp (-0.35, 0.25, -0.95)
            // in car axes, then each is turned into the lamp's own. A lamp on the middle line gets
            // no sideways part.
            light->SetCameraOffset(OwnDirection(root, *go, Vector3(side * 0.35f, 0.25f, head ? 0.95f : -0.95f)));
        }
    }
}

void GlassDetailsBuilder::AddMirrors(Engine::GameObject& root, const PartLookup& part) const
{
    for (const CarPartGeometry* geometry : _geometry.PartsOf(ECarPartRole::Mirror)) {
        Engine::GameObject* go = part(geometry->Name);
        if (!go || geometry->SubMeshOf(ECarSurface::MirrorGlass) < 0)
            continue;
        auto* mirror = go->AddComponent<Elements::CarMirror>();
        mirror->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), geometry->SubMeshOf(ECarSurface::MirrorGlass));
        // The glass faces back: the camera stands behind it and out to the side, as the driver looks.
        const float side = SideOf(root, *go);
        // For a left mirror this is (-0.3, 0.12, -0.75) in car axes: outward, slightly up and
        // toward the rear.
        mirror->SetCameraOffset(OwnDirection(root, *go, Vector3(side * 0.3f, 0.12f, -0.75f)));
    }
}

void GlassDetailsBuilder::AddWindows(Engine::GameObject& root, const PartLookup& part) const
{
    // Holds plain pointers for the linking step at the end of this method. std::less<> lets the
    // names be looked up as character literals without building a string.
    std::map<std::string, Elements::CarWindow*, std::less<>> windows;
    for (ECarPartRole role : {ECarPartRole::Windscreen, ECarPartRole::RearWindow, ECarPartRole::SideWindow}) {
        for (const CarPartGeometry* geometry : _geometry.PartsOf(role)) {
            Engine::GameObject* go = part(geometry->Name);
            const int glass = geometry->SubMeshOf(ECarSurface::Glass);
            if (!go || glass < 0)
                continue;
            auto* window = go->AddComponent<Elements::CarWindow>();
            window->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), glass);
            const float side = SideOf(root, *go);
            // The side window's offset is the default, mirrored by side: a left pane gets (-1.7,
            // 0.25, 0). Front and rear glass replace it with one on the middle line, since they
            // are seen from ahead or behind.
            Vector3 offset(side * 1.7f, 0.25f, 0.0f);
            if (role == ECarPartRole::Windscreen)
                offset = Vector3(0.0f, 0.85f, 1.75f);
            else if (role == ECarPartRole::RearWindow)
                offset = Vector3(0.0f, 0.85f, -1.75f);
            window->SetCameraOffset(OwnDirection(root, *go, offset));
            // A cleaning pass rarely reaches the last corner of a pane.
            window->SetCompleteThreshold(0.95f);
            // Must come before the checks below, which leave the loop early for panes without a
            // crack; stored later, those panes would be missing when the quarter windows are
            // linked.
            windows[geometry->Name] = window;

            if (geometry->Name != "Windscreen" && geometry->Name != "SideWindow_FL")
                continue;
            Vector3 point, normal;
            // A pane whose glass has no usable triangle remains a working window, only without a
            // crack decal.
            if (!SurfacePoint(*geometry->Mesh, glass, point, normal))
                continue;
            // Both faces of a pane share its middle: the crack sits a hair outside the outer one.
            const Vector3 outward = Vector3::Dot(normal, OwnDirection(root, *go, offset)) < 0.0f ? -normal : normal;
            auto* decal = Engine::GameObject::Create("CrackDecal", go->transform(), false);
            // The point and normal are in the pane's own space and the decal is its child, so they
            // serve as local values. The small lift keeps the crack from flickering against the
            // glass.
            decal->transform()->SetLocalPosition(point + outward * 0.004f);
            // The crack is drawn in the XY plane, so turning its z axis along the outward normal
            // lays it flat on the pane.
            decal->transform()->SetLocalRotation(Engine::Quaternion::LookRotation(outward, Vector3::up()));
            // The seed is the length of the name: 10 for "Windscreen" and 13 for "SideWindow_FL",
            // so the two panes crack differently. Renaming a pane may change its pattern.
            decal->AddComponent<Engine::MeshFilter>()->SetSharedMesh(CrackMesh(role == ECarPartRole::Windscreen ? 0.34f : 0.22f,
                                                                               static_cast<std::uint32_t>(geometry->Name.size())));
            decal->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(CrackMaterial());
            window->SetCrackDecals({decal});
        }
    }
    // A fixed quarter window is cleaned with the side window ahead of it.
    for (const auto& [quarter, ahead] : {std::pair{"SideWindow_QL", std::pair{"SideWindow_RL", "SideWindow_FL"}},
                                         std::pair{"SideWindow_QR", std::pair{"SideWindow_RR", "SideWindow_FR"}}}) {
        const auto found = windows.find(quarter);
        if (found == windows.end())
            continue;
        // The rear side window is tried first, then the front one: with no "SideWindow_RL",
        // "SideWindow_QL" goes with "SideWindow_FL". With neither on the car, the quarter window
        // stays on its own.
        auto main = windows.find(ahead.first);
        if (main == windows.end())
            main = windows.find(ahead.second);
        if (main != windows.end())
            main->second->SetConnectedWindows({found->second});
    }
}

std::shared_ptr<Engine::Mesh> GlassDetailsBuilder::CrackMesh(float radius, std::uint32_t seed)
{
    // Every draw comes from this one stream, so adding, removing or moving a call to Next reshapes
    // all that is built after it.
    CrackRandom random(seed);
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    // One thin quad from a to b, as wide as `width`.
    const auto line = [&](Vector3 a, Vector3 b, float width) {
        const Vector3 along = (b - a).normalized();
        // The direction turned a quarter turn within the XY plane, half the width to each side.
        const Vector3 across = Vector3(-along.y, along.x, 0.0f) * (width * 0.5f);
        // Taken before the insert, so that it is the index of the first of the four new corners.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a - across, a + across, b + across, b - across});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    const int rays = 9;
    for (int i = 0; i < rays; ++i) {
        // Rays start 40 degrees apart and shift by less than 24, so neighbours can't cross at the
        // start. For i = 1 and a draw of 0.5 the angle is 360 * 1.3 / 9 = 52 degrees.
        float angle = 2.0f * Pi * (static_cast<float>(i) + random.Next() * 0.6f) / static_cast<float>(rays);
        const float length = radius * (0.45f + 0.55f * random.Next());
        Vector3 at = Vector3::zero();
        const int segments = 4;
        for (int s = 0; s < segments; ++s) {
            // Each segment bends by up to a quarter of a radian either way, and the bends add up
            // along the ray.
            angle += (random.Next() - 0.5f) * 0.5f;
            const Vector3 next = at + Vector3(std::cos(angle), std::sin(angle), 0.0f) * (length / segments);
            // The ray thins outward over its four segments: 0.0045, 0.00369, 0.00288, 0.00207.
            line(at, next, 0.0045f * (1.0f - 0.18f * static_cast<float>(s)));
            // Side cracks branch off now and then.
            if (random.Next() < 0.45f) {
                // Half a radian to one radian away from the ray, to either side. A branch from the
                // last segment can reach a little past `radius`.
                const float branch = angle + (random.Next() < 0.5f ? -1.0f : 1.0f) * (0.5f + random.Next() * 0.5f);
                line(next, next + Vector3(std::cos(branch), std::sin(branch), 0.0f) * (length * 0.22f), 0.0025f);
            }
            at = next;
        }
    }
    // Rings around the impact join the rays.
    for (float ring : {0.18f, 0.42f}) {
        const int steps = 14;
        for (int i = 0; i < steps; ++i) {
            // About a third of the ring's pieces are left out, so the rings look broken.
            if (random.Next() < 0.35f)
                continue;
            const float a0 = 2.0f * Pi * static_cast<float>(i) / steps;
            const float a1 = 2.0f * Pi * static_cast<float>(i + 1) / steps;
            // Each piece draws both its end radii afresh, so neighbouring pieces needn't meet.
            // With radius 0.34 the inner ring's ends lie about 0.052 to 0.070 from the impact.
            const float r0 = radius * ring * (0.85f + 0.3f * random.Next());
            const float r1 = radius * ring * (0.85f + 0.3f * random.Next());
            line(Vector3(std::cos(a0) * r0, std::sin(a0) * r0, 0.0f), Vector3(std::cos(a1) * r1, std::sin(a1) * r1, 0.0f), 0.003f);
        }
    }
    auto mesh = std::make_shared<Engine::Mesh>("WindowCrack");
    // Must be sized before the vertices are moved into the mesh on the next line.
    std::vector<Vector3> normals(vertices.size(), Vector3(0.0f, 0.0f, -1.0f));
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

} // namespace Content
