/*
 * Builds the list that pairs each glass tool's controller id with a template able to create it.
 * ControllerTemplate makes the inactive object, applies the settings, runs the tool's own lambda
 * and then adds the sounds, so a lambda can rely on the settings being in place but not on those
 * sounds. Most tools need little beyond that. The hammer also gets a model, whose mesh is
 * assembled here from boxes.
 */
#include "content/tools/GlassToolTemplates.h"

#include "content/cars/LitMaterial.h"
#include "content/tools/ControllerTemplateParts.h"
#include "detailing/tools/CarLightPolisher.h"
#include "detailing/tools/CarLightSpray.h"
#include "detailing/tools/CarMirrorRag.h"
#include "detailing/tools/CarMirrorSpray.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/WindowHammer.h"
#include "detailing/tools/WindowSpray.h"
#include "detailing/tools/sfx/GenericToolSFX.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Content::Tools {

namespace {

using namespace Detailing::Tools;
using Engine::Vector3;

// Beside the view, low and to the right, until the first touch.
const Vector3 RestOffset{0.18f, -0.22f, 0.7f};

// An axis-aligned box into the lists, faces outward with their own normals.
void AddBox(std::vector<Vector3>& vertices, std::vector<Vector3>& normals, std::vector<std::uint32_t>& triangles,
            const Vector3& centre, const Vector3& size)
{
    // Half sizes, since each face is placed outward from the centre: a height of 0.32 around y
    // 0.16 spans 0 to 0.32.
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 n = axes[axis] * sign;
            // Flipping u together with n keeps the corner order the same as seen from outside on
            // both opposite faces, so one index pattern serves all six.
            const Vector3 u = axes[(axis + 1) % 3] * sign;
            const Vector3 v = axes[(axis + 2) % 3];
            const Vector3 c = centre + Vector3::Scale(n, h);
            const Vector3 du = Vector3::Scale(u, h);
            const Vector3 dv = Vector3::Scale(v, h);
            // Must be read before the insert below. It offsets the indices into the shared vertex
            // list, so the third box, with 24 vertices per box, starts at 48.
            const auto first = static_cast<std::uint32_t>(vertices.size());
            vertices.insert(vertices.end(), {c - du - dv, c + du - dv, c + du + dv, c - du + dv});
            normals.insert(normals.end(), 4, n);
            // The indices run against the order in which the corners were stored; changing either
            // order alone would turn the faces inside out.
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
        }
    }
}

Engine::Template HammerTemplate()
{
    return ControllerTemplate<WindowHammer>(
        EToolController::WindowHammer, ControllerSettings(EDetailingTool::Brush, Vector3::zero(), false), [](WindowHammer& tool) {
            auto* model = Engine::GameObject::Create("Hammer", tool.transform(), false);
            model->AddComponent<Engine::MeshFilter>()->SetSharedMesh(GlassToolTemplates::HammerMesh());
            auto* renderer = model->AddComponent<Engine::MeshRenderer>();
            // Material order follows the sub-meshes of HammerMesh: handle first, head second.
            renderer->SetSharedMaterials({LitMaterial("HammerHandle", Engine::Color(0.55f, 0.36f, 0.2f, 1.0f), 0.0f, 0.35f),
                                          LitMaterial("HammerHead", Engine::Color(0.62f, 0.64f, 0.68f, 1.0f), 0.9f, 0.6f)});
            tool._hammer = model->transform();
            tool._meshRenderer = renderer;
            // The glass breaking where the hammer lands.
            auto* sound = model->AddComponent<GenericToolSFX>();
            sound->SfxCategory = ToolsSFXCategory::HammerWindowBreak;
            // The handler keeps a pointer to the sound component on the model, so the model has to
            // live as long as hits can be reported.
            tool.WindowHit.Add([sound](Engine::Vector3 at) { sound->PlayRandomClipOneShot(at); });
        });
}

} // namespace

std::shared_ptr<Engine::Mesh> GlassToolTemplates::HammerMesh()
{
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> handle;
    std::vector<std::uint32_t> head;
    // Both handle boxes start at y 0, which keeps the origin at the foot of the grip. The grip is
    // wider than the shaft, so it encloses the shaft instead of sharing its side faces.
    AddBox(vertices, normals, handle, {0.0f, 0.16f, 0.0f}, {0.032f, 0.32f, 0.026f});
    AddBox(vertices, normals, handle, {0.0f, 0.035f, 0.0f}, {0.04f, 0.07f, 0.034f}); // rubber grip
    // The head's underside is at 0.3125, below the handle's top at 0.32, so the two overlap
    // without a gap. The striking face and claw also sink into the head, by 0.005 and 0.01 along
    // z.
    AddBox(vertices, normals, head, {0.0f, 0.335f, 0.03f}, {0.04f, 0.045f, 0.16f});
    AddBox(vertices, normals, head, {0.0f, 0.335f, 0.115f}, {0.05f, 0.055f, 0.02f}); // striking face
    AddBox(vertices, normals, head, {0.0f, 0.315f, -0.075f}, {0.03f, 0.03f, 0.07f}); // claw
    auto mesh = std::make_shared<Engine::Mesh>("WindowHammer");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    // All five boxes share one vertex list, and only the index lists are split, which lets each
    // part take its own material.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(std::move(handle), 0);
    mesh->SetTriangles(std::move(head), 1);
    return mesh;
}

std::vector<ToolsManager::ControllerInfo> GlassToolTemplates::All()
{
    // Each controller id is given twice, once as the entry's key and once to its template, where
    // it names the object and picks the sounds; the two have to match.
    return {
        {EToolController::LightSpray, ControllerTemplate<CarLightSpray>(EToolController::LightSpray,
                                                                        ControllerSettings(EDetailingTool::Spray, RestOffset, true),
                                                                        [](CarLightSpray&) {})},
        {EToolController::LightPolisher,
         ControllerTemplate<CarLightPolisher>(EToolController::LightPolisher, ControllerSettings(EDetailingTool::Polisher, RestOffset, true),
                                              [](CarLightPolisher& tool) {
                                                  tool._toolVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                              })},
        {EToolController::MirrorSpray, ControllerTemplate<CarMirrorSpray>(EToolController::MirrorSpray,
                                                                          ControllerSettings(EDetailingTool::Spray, RestOffset, true),
                                                                          [](CarMirrorSpray&) {})},
        {EToolController::MirrorCloth, ControllerTemplate<CarMirrorRag>(EToolController::MirrorCloth,
                                                                        ControllerSettings(EDetailingTool::Cloth, RestOffset, true),
                                                                        [](CarMirrorRag&) {})},
        // Cleaner wets where it lands: the wet mask is clear (red 0) where wet.
        {EToolController::WindowSpray,
         ControllerTemplate<WindowSpray>(EToolController::WindowSpray, ControllerSettings(EDetailingTool::Spray, RestOffset, true),
                                         [](WindowSpray& tool) {
                                             // Only red is replaced, with 0. The window shader
                                             // takes wetness as 1 minus red, so a painted spot
                                             // becomes fully wet and the mask's other channels are
                                             // left alone.
                                             tool._paintSphere =
                                                 ControllerPainter(*tool.gameObject(), Engine::Color(0, 0, 0, 1), {1, 0, 0, 0});
                                         })},
        {EToolController::WindowHammer, HammerTemplate()},
    };
}

} // namespace Content::Tools
