/*
 * Each tuning part is modelled by a small function that appends boxes, cylinders and rings to a
 * PartMesh, choosing a material by sub-mesh number. PartTemplate wraps such a function in a
 * template that models the mesh on its first run and reuses it afterwards. Every instance then
 * gets a mesh filter, a renderer with the common material list, and a CarPartModel that is told
 * about the renderer. Dimensions are plain numbers around the mount point at the origin, so pieces
 * that should touch depend on each other's values.
 */
#include "content/cars/parts/PartModelTemplates.h"

#include "car/tuning/CarPartModel.h"
#include "content/cars/LitMaterial.h"
#include "content/cars/parts/PartMesh.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

#include <functional>
#include <memory>
#include <string>

namespace Content::Parts {

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// These values index both the builder's sub-meshes and the list in PartMaterials, so their order
// and count must agree in both places.
enum Sub { Paint = 0, Trim = 1, Chrome = 2 };

// Shared by every part model; painting gives each instance its own copy of material 0.
const Engine::MeshRenderer::MaterialList& PartMaterials()
{
    // Created on the first call, when a part is first instantiated, and kept for all later ones.
    static const Engine::MeshRenderer::MaterialList materials = {
        LitMaterial("PartPaint", Engine::Color(0.8f, 0.8f, 0.82f, 1.0f), 0.4f, 0.8f),
        LitMaterial("PartTrim", Engine::Color(0.05f, 0.05f, 0.055f, 1.0f), 0.0f, 0.35f),
        LitMaterial("PartChrome", Engine::Color(0.85f, 0.87f, 0.9f, 1.0f), 1.0f, 0.92f),
    };
    return materials;
}

// The outer pointer is a slot that every copy of the lambda shares. A plain mesh pointer captured
// by value would be filled in one copy and stay empty in the others.
Engine::Template PartTemplate(const std::string& address, std::function<void(PartMesh&)> model)
{
    // Built once: every instance shares the mesh.
    auto mesh = std::make_shared<std::shared_ptr<Engine::Mesh>>();
    return Engine::Template(
        [address, model, mesh](Engine::Transform* parent) {
            if (!*mesh) {
                // Three sub-meshes, one for each value of Sub, even when a model uses only two of
                // them.
                PartMesh builder(3);
                model(builder);
                *mesh = builder.Build(address);
            }
            // The object is named after the part behind the slash: "parts/hood_scoop" gives
            // "hood_scoop". Without a slash, find returns npos, npos + 1 wraps to 0 and the whole
            // address is used.
            auto* go = Engine::GameObject::Create(address.substr(address.find('/') + 1), parent, false);
            go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(*mesh);
            auto* renderer = go->AddComponent<Engine::MeshRenderer>();
            renderer->SetSharedMaterials(PartMaterials());
            auto* part = go->AddComponent<::Cars::Tuning::CarPartModel>();
            part->SetMeshRenderer(renderer);
            return go;
        },
        true, address);
}

Quaternion Pitch(float degrees) { return Quaternion::Euler(degrees, 0.0f, 0.0f); }

// -- front: the mount sits at the bottom of the nose, on the centre line
void FrontSport(PartMesh& m)
{
    m.AddBox(Trim, {0, 0.0f, 0.02f}, {0.96f, 0.022f, 0.12f});
    for (float x : {-0.43f, 0.43f}) {
        // The roll changes sign with the side, so the left and right blades mirror each other.
        m.AddBox(Paint, {x, 0.1f, 0.0f}, {0.1f, 0.012f, 0.08f}, Quaternion::Euler(0, 0, x < 0 ? 12.0f : -12.0f));
        m.AddBox(Paint, {x, 0.18f, -0.01f}, {0.08f, 0.012f, 0.06f}, Quaternion::Euler(0, 0, x < 0 ? 18.0f : -18.0f));
    }
}

void FrontSplitter(PartMesh& m)
{
    m.AddBox(Trim, {0, -0.005f, 0.05f}, {1.02f, 0.018f, 0.2f});
    m.AddBox(Paint, {0, 0.012f, 0.13f}, {0.9f, 0.016f, 0.04f}, Pitch(-8.0f));
    for (float x : {-0.3f, 0.0f, 0.3f})
        m.AddBox(Trim, {x, 0.04f, 0.0f}, {0.012f, 0.07f, 0.05f});
    // The negative shift leans the end plates: their top edge sits 0.05 further towards -Z than
    // the bottom.
    for (float x : {-0.5f, 0.5f})
        m.AddBox(Paint, {x, 0.04f, 0.06f}, {0.014f, 0.09f, 0.2f}, Quaternion::identity(), 0.0f, -0.05f);
}

// -- rear: the mount sits at the bottom of the tail
void RearTow(PartMesh& m)
{
    m.AddBox(Trim, {0.28f, 0.02f, -0.02f}, {0.08f, 0.05f, 0.05f});
    // The rod runs from z = -0.13 to -0.03, so it starts inside the bracket (which ends at -0.045)
    // and reaches through the near side of the ring, whose tube lies around -0.12.
    m.AddCylinder(Chrome, {0.28f, 0.02f, -0.08f}, Vector3::forward(), 0.012f, 0.1f);
    m.AddRing(Chrome, {0.28f, 0.02f, -0.15f}, Vector3::right(), 0.03f, 0.008f, 20, 8);
    m.AddBox(Paint, {0.28f, 0.052f, -0.02f}, {0.06f, 0.012f, 0.04f});
}

void RearDiffuser(PartMesh& m)
{
    m.AddBox(Trim, {0, 0.0f, -0.08f}, {0.82f, 0.02f, 0.24f}, Pitch(-10.0f));
    // Five fins stand at x = -0.32 to 0.32 in steps of 0.16. Each is pitched like the plate but
    // about its own centre, so a changed angle also needs the heights checked.
    for (int i = -2; i <= 2; ++i)
        m.AddBox(Trim, {0.16f * static_cast<float>(i), 0.05f, -0.1f}, {0.012f, 0.09f, 0.22f}, Pitch(-10.0f), 0.0f, 0.06f);
    m.AddBox(Paint, {0, 0.03f, 0.0f}, {0.86f, 0.02f, 0.03f});
}

// -- bonnet: the mount sits on top of the bonnet, centred
void HoodVents(PartMesh& m)
{
    for (float x : {-0.24f, 0.24f}) {
        m.AddBox(Paint, {x, 0.0f, 0.0f}, {0.2f, 0.012f, 0.26f});
        // The slats sit at z = -0.1 to 0.1, inside the plate's 0.26 length, and rise above its top
        // face at y = 0.006.
        for (int i = 0; i < 5; ++i)
            m.AddBox(Trim, {x, 0.012f, -0.1f + 0.05f * static_cast<float>(i)}, {0.16f, 0.01f, 0.018f}, Pitch(-25.0f));
    }
}

void HoodScoop(PartMesh& m)
{
    m.AddBox(Paint, {0, 0.035f, 0.0f}, {0.3f, 0.07f, 0.42f}, Quaternion::identity(), 0.25f, -0.06f);
    // The scoop's front face leans back from z = 0.21 at the foot to 0.15 at the top. The trim
    // reaches 0.21 all the way up, so it stays visible in front of that slope.
    m.AddBox(Trim, {0, 0.04f, 0.2f}, {0.22f, 0.045f, 0.02f});
}

// -- boot lid: the mount sits on the rear edge of the boot lid
void SpoilerLip(PartMesh& m)
{
    m.AddBox(Paint, {0, 0.015f, -0.02f}, {0.96f, 0.03f, 0.07f}, Pitch(-12.0f), 0.04f, -0.02f);
}

void SpoilerDucktail(PartMesh& m)
{
    m.AddBox(Paint, {0, 0.04f, -0.03f}, {0.98f, 0.08f, 0.16f}, Pitch(-20.0f), 0.05f, -0.06f);
}

void SpoilerWing(PartMesh& m)
{
    m.AddBox(Paint, {0, 0.2f, -0.06f}, {1.0f, 0.022f, 0.22f}, Pitch(-8.0f));
    m.AddBox(Trim, {0, 0.215f, -0.16f}, {0.98f, 0.02f, 0.03f}, Pitch(-40.0f));
    // The posts are 0.2 tall around y = 0.1, which takes them from the mount up to the wing at y =
    // 0.2. Moving the wing means resizing them.
    for (float x : {-0.32f, 0.32f})
        m.AddBox(Trim, {x, 0.1f, -0.04f}, {0.02f, 0.2f, 0.08f}, Pitch(10.0f));
    // 0.5 is half the wing's width, so these plates close its tips.
    for (float x : {-0.5f, 0.5f})
        m.AddBox(Paint, {x, 0.2f, -0.06f}, {0.012f, 0.1f, 0.26f});
}

// -- left mirror, a unit box around its mount: outward is -X, the stalk reaches +X
void MirrorSport(PartMesh& m)
{
    m.AddBox(Paint, {-0.05f, 0.0f, 0.05f}, {0.9f, 0.85f, 0.8f}, Quaternion::identity(), 0.1f, 0.05f);
    m.AddBox(Chrome, {-0.05f, 0.0f, -0.36f}, {0.78f, 0.68f, 0.04f});
    // The stalk covers x = 0.3 to 0.6 and the housing ends near 0.4, so the two overlap and no gap
    // shows.
    m.AddBox(Trim, {0.45f, -0.2f, 0.1f}, {0.3f, 0.25f, 0.4f});
}

void MirrorAero(PartMesh& m)
{
    m.AddBox(Paint, {-0.1f, 0.05f, 0.08f}, {0.85f, 0.6f, 0.7f}, Quaternion::identity(), 0.3f, 0.1f);
    m.AddBox(Chrome, {-0.1f, 0.05f, -0.29f}, {0.74f, 0.5f, 0.04f});
    m.AddBox(Paint, {0.35f, -0.35f, 0.15f}, {0.35f, 0.08f, 0.18f}, Quaternion::Euler(0, 0, -20.0f));
}

// -- steering wheels: rim in the XY plane, column along +Z
void SteeringSport(PartMesh& m)
{
    m.AddRing(Trim, Vector3::zero(), Vector3::forward(), 0.18f, 0.019f);
    m.AddCylinder(Trim, {0, 0, 0.02f}, Vector3::forward(), 0.055f, 0.05f);
    // The same turn places and orients each spoke. It spans 0.05 to 0.17 from the centre, running
    // into the hub (radius 0.055) and the rim (inner edge 0.161).
    for (float degrees : {0.0f, 180.0f, 270.0f}) {
        const Quaternion turn = Quaternion::Euler(0, 0, degrees);
        m.AddBox(Trim, turn * Vector3(0.11f, 0, 0.01f), {0.12f, 0.03f, 0.012f}, turn);
    }
    // Slightly thicker than the rim's tube, 0.042 against 0.038, so the painted mark stands out
    // from it.
    m.AddBox(Paint, {0, 0.18f, 0}, {0.03f, 0.042f, 0.042f});
}

void SteeringRacing(PartMesh& m)
{
    m.AddRing(Trim, Vector3::zero(), Vector3::forward(), 0.16f, 0.02f);
    m.AddBox(Trim, {0, -0.16f, 0}, {0.2f, 0.03f, 0.04f});
    m.AddCylinder(Chrome, {0, 0, 0.02f}, Vector3::forward(), 0.05f, 0.04f);
    for (float x : {-0.1f, 0.1f})
        m.AddBox(Trim, {x, 0.0f, 0.01f}, {0.11f, 0.035f, 0.012f});
    m.AddBox(Paint, {0, 0.16f, 0}, {0.028f, 0.045f, 0.045f});
    // The hub ends at z = 0.04, exactly where this plate begins.
    m.AddBox(Paint, {0, 0, 0.045f}, {0.07f, 0.07f, 0.01f});
}

} // namespace

// No mesh is modelled here, only when a template first runs. Each call returns new templates with
// mesh slots of their own, so parts from two calls do not share meshes.
std::vector<Engine::Template> PartModelTemplates()
{
    return {
        PartTemplate("parts/bumper_front_sport", FrontSport),   PartTemplate("parts/bumper_front_splitter", FrontSplitter),
        PartTemplate("parts/bumper_rear_tow", RearTow),         PartTemplate("parts/bumper_rear_diffuser", RearDiffuser),
        PartTemplate("parts/hood_vented", HoodVents),           PartTemplate("parts/hood_scoop", HoodScoop),
        PartTemplate("parts/spoiler_lip", SpoilerLip),          PartTemplate("parts/spoiler_ducktail", SpoilerDucktail),
        PartTemplate("parts/spoiler_wing", SpoilerWing),        PartTemplate("parts/mirror_sport", MirrorSport),
        PartTemplate("parts/mirror_aero", MirrorAero),          PartTemplate("parts/steering_sport", SteeringSport),
        PartTemplate("parts/steering_racing", SteeringRacing),
    };
}

} // namespace Content::Parts
