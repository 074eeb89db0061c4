/*
 * Fits out the paintwork details of a car tree from the anchors in its geometry. Hard dirt patches
 * are found through `part` and get their component here, whereas scratches and leaves must already
 * have theirs on the tree and are matched to anchors by object name. Anchor positions and normals
 * are in the root's space, so they pass through the root's transform before they place or turn
 * anything. The leaf's mesh and material are built in code and shared by all the leaf spawners.
 */
#include "content/cars/PaintworkDetailsBuilder.h"

#include "car/elements/CarExteriorBody.h"
#include "car/elements/CarHardDirt.h"
#include "car/elements/CarLeafs.h"
#include "car/elements/CarPaintScratch.h"
#include "content/cars/CarElementMaterials.h"
#include "content/cars/geometry/MeshBuilder.h"
#include "content/tools/ToolEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/SpherePainter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

#include <cmath>
#include <map>

namespace Content {

using Cars::CarAnchor;
using Cars::ECarAnchorKind;
using Cars::ECarPartRole;
using Engine::Vector3;
namespace Elements = ::Cars::CarElements;

namespace {

// How the details are laid out on every generated model (the values a designer would set).
constexpr float HardDirtCameraDistance = 1.1f;
constexpr float HardDirtCameraRise = 0.3f;
// Read in the scratch's own axes, which AddScratches first turns so that y points out of the body.
const Vector3 ScratchCameraOffset(0.0f, 0.85f, -0.3f); // out of the body and a little behind
const Vector3 ScratchDecalScale(0.2f, 0.2f, 0.12f);
constexpr int LeafsNumber = 260;
constexpr float LeafSize = 0.15f;
constexpr float LeafsHitDistance = 0.25f;
const Vector3 LeafsSpawnerOffset(0.0f, 0.6f, 0.0f);

// The scratch's up axis out of the body, its forward along the car where it can be.
Engine::Quaternion OutOfTheBody(const Vector3& normal, const Vector3& carForward)
{
    // Takes away the part of the car's forward that runs along the normal, which works only for a
    // normal of length one. On a flat bonnet, with the normal straight up, forward stays as it is.
    Vector3 forward = carForward - normal * Vector3::Dot(carForward, normal);
    // Where the body faces straight ahead or back nothing is left over, and a zero vector can't be
    // normalized. For a normal of (0, 0, 1) the cross product gives (0, 1, 0), so the scratch runs
    // upward.
    if (forward.sqrMagnitude() < 1e-6f)
        forward = Vector3::Cross(normal, Vector3::right());
    return Engine::Quaternion::LookRotation(forward.normalized(), normal);
}

} // namespace

std::shared_ptr<Engine::Material> PaintworkDetailsBuilder::LeafMaterial()
{
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Particles);
    material->SetName("Leaf");
    material->SetColor("_BaseColor", Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    material->SetFloat("_Lit", 1.0f);
    // The blade is a single sheet of triangles, so it must be drawn from both sides or a turned
    // leaf would vanish.
    material->SetCullMode(Engine::CullMode::Off);
    return material;
}

std::shared_ptr<Engine::Mesh> PaintworkDetailsBuilder::LeafMesh()
{
    // A pointed oval blade on a short stalk, cupped a little along its length. The blade stands
    // off its pivot toward -z: leaves are dropped a little inside the body and must show above it.
    constexpr float StandOff = 0.36f;
    constexpr int Rings = 9;
    Cars::MeshBuilder builder;
    std::vector<Engine::Color> colours;
    const Vector3 facing(0.0f, 0.0f, -1.0f);
    // Adds the colour and the vertex together, so that both lists keep the same order. A vertex
    // added straight through the builder would shift every later colour.
    const auto vertex = [&](float x, float y, const Engine::Color& colour) {
        // The further from the vein, the further toward -z: 0.024 more at x = 0.2. The normals
        // stay flat all the same.
        const float cup = 0.6f * x * x;
        colours.push_back(colour);
        return builder.AddVertex(Vector3(x, y, -StandOff - cup), facing, {x + 0.5f, y + 0.5f});
    };
    // Darker toward the edge than along the vein.
    const Engine::Color vein(0.95f, 0.72f, 0.3f, 1.0f), rim(0.7f, 0.32f, 0.1f, 1.0f);
    std::vector<uint32_t> left, middle, right;
    // Runs to Rings inclusive: ten rows of three vertices make the nine strips joined below.
    for (int i = 0; i <= Rings; ++i) {
        const float t = static_cast<float>(i) / Rings;
        const float y = -0.42f + 0.84f * t;
        const float half = 0.26f * std::pow(std::sin(t * 3.14159265f), 0.8f) * (1.0f - 0.25f * t);
        left.push_back(vertex(-half, y, rim));
        middle.push_back(vertex(0.0f, y, vein));
        right.push_back(vertex(half, y, rim));
    }
    // Two quads a strip, one each side of the vein; both use the same middle vertices, so no seam
    // opens along it.
    for (int i = 0; i < Rings; ++i) {
        builder.AddQuad(0, left[i], left[i + 1], middle[i + 1], middle[i]);
        builder.AddQuad(0, middle[i], middle[i + 1], right[i + 1], right[i]);
    }
    // The stalk.
    builder.AddTriangle(0, vertex(-0.015f, -0.52f, rim), middle[1], vertex(0.015f, -0.52f, rim));
    // Built only once the stalk is in: 30 blade vertices and 2 for the stalk's foot, 32 in all,
    // each with its colour in `colours`.
    auto mesh = builder.Build("Leaf");
    mesh->SetColors(std::move(colours));
    return mesh;
}

void PaintworkDetailsBuilder::Build(Engine::GameObject& root, const PartLookup& part) const
{
    AddHardDirts(root, part);
    AddScratches(root);
    AddLeafs(root);
}

void PaintworkDetailsBuilder::AddHardDirts(Engine::GameObject& root, const PartLookup& part) const
{
    // One material for all the patches, so changing it through one of them changes them all.
    const auto material = CarElementMaterials::HardDirtMaterial();
    for (const CarAnchor* anchor : _geometry.AnchorsOf(ECarAnchorKind::HardDirt)) {
        Engine::GameObject* go = part(anchor->Part);
        if (!go)
            continue;
        auto* renderer = go->GetComponent<Engine::MeshRenderer>();
        if (renderer)
            renderer->SetSharedMaterial(material);
        auto* patch = go->AddComponent<Elements::CarHardDirt>();
        patch->SetMeshRenderer(renderer);
        // Worked out in car space, so the rise is the car's up and not the patch's. A patch facing
        // (1, 0, 0) gets (1.1, 0.3, 0), which the next line turns into its own axes.
        const Vector3 fromRoot = anchor->Normal * HardDirtCameraDistance + Vector3::up() * HardDirtCameraRise;
        patch->SetCameraOffset(go->transform()->InverseTransformDirection(root.transform()->TransformDirection(fromRoot)));
        auto* effect = Tools::ToolEffects::Sparkle(go->transform());
        // Set in world space from the anchor, so the sparkle appears just off the dirt wherever
        // the part's pivot is.
        effect->transform()->SetPosition(root.transform()->TransformPoint(anchor->Position + anchor->Normal * 0.03f));
        effect->main.startColor = Engine::Color(0.55f, 0.45f, 0.32f, 1.0f);
        patch->SetCompletedEffect(effect);
    }
}

void PaintworkDetailsBuilder::AddScratches(Engine::GameObject& root) const
{
    // Scratches are looked up here by object name; one with no anchor of that name is left
    // untouched.
    std::map<std::string, const CarAnchor*, std::less<>> anchors;
    for (const CarAnchor* anchor : _geometry.AnchorsOf(ECarAnchorKind::PaintScratch))
        anchors[anchor->Name] = anchor;
    for (Elements::CarPaintScratch* scratch : root.GetComponentsInChildren<Elements::CarPaintScratch>(true)) {
        const auto found = anchors.find(scratch->name());
        if (found == anchors.end())
            continue;
        // Normalized because OutOfTheBody needs a unit normal for its projection.
        const Vector3 normal = root.transform()->TransformDirection(found->second->Normal).normalized();
        // Gives the scratch's children their axes: the sparkle's local rise of 0.03 along y is
        // then a lift off the paint.
        scratch->transform()->SetRotation(OutOfTheBody(normal, root.transform()->forward()));
        // The body is looked for upward in the tree, so the scratch must hang below the body
        // element it belongs to.
        scratch->SetTargetBodyElement(scratch->GetComponentInParent<Elements::CarExteriorBody>());
        // Each painter gets a child object of its own and so can be moved without the scratch or
        // the other painter.
        auto* decal = Engine::GameObject::Create("ScratchDecal", scratch->transform())->AddComponent<Engine::DecalPainter>();
        auto* sphere = Engine::GameObject::Create("ScratchSphere", scratch->transform())->AddComponent<Engine::SpherePainter>();
        scratch->SetPainters(decal, sphere);
        scratch->SetDecalScale(ScratchDecalScale);
        scratch->SetCameraOffset(ScratchCameraOffset);
        auto* effect = Tools::ToolEffects::Sparkle(scratch->transform());
        effect->transform()->SetLocalPosition(Vector3(0.0f, 0.03f, 0.0f));
        scratch->SetCompletedEffect(effect);
    }
}

void PaintworkDetailsBuilder::AddLeafs(Engine::GameObject& root) const
{
    const auto material = LeafMaterial();
    const auto mesh = LeafMesh();
    for (const CarAnchor* anchor : _geometry.AnchorsOf(ECarAnchorKind::Leaves)) {
        for (Elements::CarLeafs* leafs : root.GetComponentsInChildren<Elements::CarLeafs>(true)) {
            // Every spawner bearing the anchor's name is set up, so several may share one anchor.
            if (leafs->name() != anchor->Name)
                continue;
            leafs->SetLeafMaterial(material);
            leafs->SetMesh(mesh);
            leafs->SetParticleSize(LeafSize);
            // Only the anchor's x and z sizes are used, as the area the leaves fall over; its
            // height plays no part.
            leafs->SetSpawner({anchor->Size.x, anchor->Size.z}, LeafsSpawnerOffset);
            leafs->SetLeafsNumber(LeafsNumber);
            leafs->SetMaxHitDistance(LeafsHitDistance);
            leafs->SetLeafTints({Engine::Color(1.0f, 0.85f, 0.35f, 1.0f), Engine::Color(1.0f, 0.6f, 0.25f, 1.0f),
                                 Engine::Color(0.85f, 0.3f, 0.15f, 1.0f), Engine::Color(0.6f, 0.42f, 0.22f, 1.0f),
                                 Engine::Color(0.9f, 0.75f, 0.3f, 1.0f)});
        }
    }
}

} // namespace Content
