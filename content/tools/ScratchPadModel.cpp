/*
 * Builds the scratch pad's machine from primitive shapes and hangs it under a tool object. An
 * empty pivot object carries two drawn children, the machine body and the head, so a caller can
 * move the pivot and spin the head separately. Both meshes use the same four sub-mesh slots and
 * share one list of materials, made anew for each build.
 */
#include "content/tools/ScratchPadModel.h"

#include "content/cars/LitMaterial.h"
#include "content/cars/parts/PartMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace Content::Tools {

namespace {

using Content::Parts::PartMesh;
using Engine::Color;
using Engine::Vector3;

// These values are sub-mesh indices and also positions in the list from PadMaterials, so the two
// orders must stay the same. Swapping Rubber and Metal in one place only would draw the grips in
// metal.
enum Sub { Shell = 0, Rubber = 1, Metal = 2, Foam = 3 };

const Vector3 Z = Vector3::forward();
const Vector3 X = Vector3::right();

std::vector<std::shared_ptr<Engine::Material>> PadMaterials()
{
    return {LitMaterial("ScratchPad_Shell", Color(0.96f, 0.74f, 0.12f, 1.0f), 0.05f, 0.6f),
            LitMaterial("ScratchPad_Rubber", Color(0.1f, 0.1f, 0.11f, 1.0f), 0.0f, 0.25f),
            LitMaterial("ScratchPad_Metal", Color(0.75f, 0.76f, 0.78f, 1.0f), 0.9f, 0.8f),
            LitMaterial("ScratchPad_Foam", Color(0.98f, 0.5f, 0.14f, 1.0f), 0.0f, 0.1f)};
}

Engine::Transform* Part(const char* name, Engine::Transform* parent, Vector3 localPosition, const PartMesh& mesh,
                        const std::vector<std::shared_ptr<Engine::Material>>& materials)
{
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(localPosition);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh.Build(name));
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(materials);
    return object->transform();
}

// Motor body, gear case, spindle, side handle and the grip rings, behind the pad.
PartMesh MachineMesh()
{
    // Four slots are reserved although the machine has no foam, because the renderer gets the full
    // four-material list and the slots have to line up with it.
    PartMesh m(4);
    m.AddCylinder(Metal, {0, 0, 0.035f}, Z, 0.011f, 0.03f, 12);
    m.AddBox(Shell, {0, 0, 0.0f}, {0.085f, 0.075f, 0.05f});
    m.AddCylinder(Shell, {0, 0, -0.12f}, Z, 0.04f, 0.19f, 24);
    m.AddCylinder(Rubber, {0, 0, -0.225f}, Z, 0.032f, 0.03f, 20);
    // The three grip rings sit at z = -0.09, -0.135 and -0.18 along the motor body.
    for (int i = 0; i < 3; ++i)
        m.AddRing(Rubber, {0, 0, -0.09f - 0.045f * static_cast<float>(i)}, Z, 0.04f, 0.006f, 24, 6);
    m.AddCylinder(Rubber, {0.1f, 0, 0.0f}, X, 0.016f, 0.13f, 14);
    m.AddCylinder(Metal, {0.03f, 0, 0.0f}, X, 0.008f, 0.03f, 10);
    return m;
}

// The backing plate with a mark that shows it turning, and the thick foam disc in front.
PartMesh HeadMesh()
{
    PartMesh m(4);
    m.AddCylinder(Rubber, {0, 0, 0.0f}, Z, 0.066f, 0.012f, 32);
    // The mark lies 0.042 off the axis. The other parts of the head are round about Z and would
    // look motionless while it spins.
    m.AddBox(Shell, {0.042f, 0, -0.007f}, {0.034f, 0.012f, 0.003f});
    m.AddCylinder(Metal, {0, 0, -0.008f}, Z, 0.014f, 0.006f, 16);
    m.AddCylinder(Foam, {0, 0, 0.024f}, Z, 0.078f, 0.036f, 36);
    // The ring rounds the foam's front edge: its z is the disc's centre plus half its thickness,
    // 0.024 + 0.036 / 2 = 0.042.
    m.AddRing(Foam, {0, 0, 0.042f}, Z, 0.07f, 0.008f, 36, 8);
    return m;
}

} // namespace

ScratchPadParts ScratchPadModel::Build(Engine::GameObject& tool)
{
    const auto materials = PadMaterials();
    Engine::Transform* machine = Engine::GameObject::Create("ScratchPad", tool.transform())->transform();
    Part("Machine", machine, Vector3::zero(), MachineMesh(), materials);
    // The head's origin lies on the machine's Z axis, so a turn about its local Z spins it in
    // place without wobbling.
    Engine::Transform* head = Part("Head", machine, {0, 0, 0.05f}, HeadMesh(), materials);
    return {machine, head};
}

} // namespace Content::Tools
