/*
 * Builds the visible model of a tool from primitive shapes, coloured by a look, and attaches the
 * visual component that animates it. Build creates the root and passes it to the function for the
 * tool's kind, which adds mesh children, effect points and the component's references. Meshes are
 * cached by name and materials by look, so models of one kind share geometry and differ only in
 * colour. The solid parts are centred at negative z with the working end near the root's origin,
 * so placing the root at a surface point puts the tool against it.
 */
#include "content/tools/ToolModelBuilder.h"

#include "content/cars/LitMaterial.h"
#include "content/cars/parts/PartMesh.h"
#include "content/tools/ToolEffects.h"
#include "detailing/tools/BrushDetailingToolVisual.h"
#include "detailing/tools/FoamGunRotatorToolVisual.h"
#include "detailing/tools/FoamGunToolVisual.h"
#include "detailing/tools/GenericShootingTool.h"
#include "detailing/tools/LampDetailingToolVisual.h"
#include "detailing/tools/PlainToolVisuals.h"
#include "detailing/tools/Polisher.h"
#include "detailing/tools/SprayDetailingToolVisual.h"
#include "detailing/tools/TrashCanToolVisual.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

#include <functional>
#include <map>
#include <string>

namespace Content::Tools {

namespace {

using namespace Detailing::Tools;
using Content::Parts::PartMesh;
using Engine::Color;
using Engine::Quaternion;
using Engine::Vector3;

// Sub-meshes of every tool mesh: the look's three materials, then one the kind chooses.
enum Sub { Body = 0, Accent = 1, Trim = 2, Special = 3 };
// Must equal the number of Sub values and the number of materials MeshPart assigns. Each mesh gets
// all four slots, even those it leaves empty, so that slot numbers and materials always line up.
constexpr int SubCount = 4;

const Vector3 Z = Vector3::forward();
const Vector3 Y = Vector3::up();
const Vector3 X = Vector3::right();

struct Materials {
    std::shared_ptr<Engine::Material> BodyMaterial, AccentMaterial, TrimMaterial;
};

// Materials are cached by the look's name alone, so looks must have distinct names: a second look
// with the same name would get the first one's colours. The returned reference stays valid as the
// cache grows, because inserting into a std::map does not move its existing entries.
const Materials& MaterialsOf(const ToolLook& look)
{
    static std::map<std::string, Materials> cache;
    auto found = cache.find(look.Name);
    if (found != cache.end()) return found->second;
    // The accent's metallic and smoothness values and the trim's smoothness are fixed here; a look
    // cannot change them.
    Materials m{LitMaterial("Tool_" + look.Name + "_Body", look.Body, look.BodyMetallic, look.BodySmoothness),
                LitMaterial("Tool_" + look.Name + "_Accent", look.Accent, 0.05f, 0.35f),
                LitMaterial("Tool_" + look.Name + "_Trim", look.Trim, look.TrimMetallic, 0.8f)};
    return cache.emplace(look.Name, std::move(m)).first->second;
}

std::shared_ptr<Engine::Material> Unlit(const char* name, Color color, bool transparent)
{
    // Makes a new material on each call. The callers below keep the result in statics, so the lens
    // and the beam each exist once.
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Unlit);
    material->SetName(name);
    material->SetMainColor(color);
    material->SetTransparent(transparent);
    return material;
}

// The fourth material of each kind: sanding grit, a lamp's glowing lens, a pad's foam.
std::shared_ptr<Engine::Material> SpecialMaterial(EDetailingTool tool, const ToolLook& look)
{
    // Holds the materials that do not depend on the look, namely grit and lens. Indexing an absent
    // kind inserts a null pointer, which the test then sees and fills, so each is created on first
    // use.
    static std::map<EDetailingTool, std::shared_ptr<Engine::Material>> fixed;
    switch (tool) {
    case EDetailingTool::Sandpaper:
        if (!fixed[tool]) fixed[tool] = LitMaterial("Tool_Grit", Color(0.63f, 0.53f, 0.38f, 1.0f), 0.0f, 0.05f);
        return fixed[tool];
    case EDetailingTool::Lamp:
        if (!fixed[tool]) fixed[tool] = Unlit("Tool_LampLens", Color(1.0f, 0.97f, 0.82f, 1.0f), false);
        return fixed[tool];
    // A cloth's inner layer and a polisher's foam take the accent colour. Other kinds without a
    // case of their own fall to the trim, which is how brush bristles get theirs.
    case EDetailingTool::Cloth:
    case EDetailingTool::Polisher: return MaterialsOf(look).AccentMaterial;
    default: return MaterialsOf(look).TrimMaterial;
    }
}

// The shape callback runs only the first time a name is requested, and later calls get the stored
// mesh whatever callback they pass. Every distinct shape therefore needs its own name, and a shape
// must not depend on the look, since all looks share the mesh.
std::shared_ptr<Engine::Mesh> CachedMesh(const std::string& name, const std::function<void(PartMesh&)>& shape)
{
    static std::map<std::string, std::shared_ptr<Engine::Mesh>> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    PartMesh mesh(SubCount);
    shape(mesh);
    return cache.emplace(name, mesh.Build(name)).first->second;
}

// A child object drawing a (shared) mesh with the kind's four materials.
Engine::GameObject* MeshPart(const char* name, Engine::Transform* parent, Vector3 localPosition,
                             const std::shared_ptr<Engine::Mesh>& mesh, EDetailingTool tool, const ToolLook& look)
{
    // The mesh is shared but the object is new, so each model can move its parts independently.
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(localPosition);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    const Materials& m = MaterialsOf(look);
    // The order of this list must follow the Sub values, as the renderer matches materials to
    // sub-meshes by index.
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
        {m.BodyMaterial, m.AccentMaterial, m.TrimMaterial, SpecialMaterial(tool, look)});
    return object;
}

// Makes an empty child that marks a place, such as a nozzle for particles or a target for trash.
// It has no renderer.
Engine::Transform* Point(const char* name, Engine::Transform* parent, Vector3 localPosition)
{
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(localPosition);
    return object->transform();
}

// A pistol grip with its trigger under a body whose back end is at z.
void PistolGrip(PartMesh& m, float z, float bodyBottom)
{
    // The grip and trigger hang from the body's underside. For the foam gun, with z = -0.27 and
    // bodyBottom = -0.035, the grip is centred at y = -0.09, z = -0.3 and the trigger at y =
    // -0.055, z = -0.24, in front of it.
    m.AddBox(Accent, {0, bodyBottom - 0.055f, z - 0.03f}, {0.038f, 0.12f, 0.048f}, Quaternion::Euler(-14.0f, 0, 0));
    m.AddBox(Trim, {0, bodyBottom - 0.02f, z + 0.03f}, {0.012f, 0.04f, 0.014f}, Quaternion::Euler(10.0f, 0, 0));
}

// -- the kinds

Engine::GameObject* FoamGun(Engine::GameObject* root, ESkinVariantKey variant, const ToolLook& look)
{
    Engine::Transform* t = root->transform();
    // Only the SprayFoam variant gives the pump bottle; every other variant falls through to the
    // cannon.
    if (variant == ESkinVariantKey::SprayFoam) {
        // A hand pump bottle of foam.
        MeshPart("Bottle", t, Vector3::zero(), CachedMesh("FoamPumpBottle", [](PartMesh& m) {
                     m.AddCylinder(Body, {0, -0.11f, -0.1f}, Y, 0.042f, 0.18f, 20);
                     m.AddCylinder(Trim, {0, -0.01f, -0.1f}, Y, 0.017f, 0.03f, 12);
                     m.AddBox(Accent, {0, 0.025f, -0.085f}, {0.036f, 0.045f, 0.075f});
                     m.AddBox(Trim, {0, 0.03f, -0.04f}, {0.015f, 0.015f, 0.03f});
                     m.AddBox(Accent, {0, -0.02f, -0.055f}, {0.012f, 0.05f, 0.018f}, Quaternion::Euler(12.0f, 0, 0));
                 }),
                 EDetailingTool::FoamGun, look);
        auto* visuals = root->AddComponent<FoamGunToolVisual>();
        visuals->_shootingParticles = ToolEffects::FoamSpray(Point("Nozzle", t, {0, 0.03f, -0.02f}), Color::white());
        // FoamSpray starts with a rate of zero, so this is the rate the visual needs for shooting.
        // At a lifetime of up to 0.5 seconds it keeps about 30 puffs alive.
        visuals->_shootingEmissionRate = 60.0f;
        return root;
    }
    // A foam cannon on a pistol: the foam bottle hangs under the gun, the nozzle head spins.
    MeshPart("Gun", t, Vector3::zero(), CachedMesh("FoamGun", [](PartMesh& m) {
                 m.AddBox(Accent, {0, 0, -0.21f}, {0.055f, 0.07f, 0.2f});
                 PistolGrip(m, -0.27f, -0.035f);
                 m.AddCylinder(Trim, {0, 0, -0.075f}, Z, 0.014f, 0.1f, 14);
                 m.AddCylinder(Trim, {0, -0.045f, -0.12f}, Y, 0.02f, 0.05f, 14);
                 m.AddCylinder(Body, {0, -0.15f, -0.12f}, Y, 0.058f, 0.17f, 24);
                 m.AddRing(Trim, {0, -0.065f, -0.12f}, Y, 0.05f, 0.01f, 24, 8);
             }),
             EDetailingTool::FoamGun, look);
    // The head is a separate object because it turns while the gun stays still. Its origin lies on
    // the barrel's Z axis, so it spins in place.
    Engine::GameObject* head = MeshPart("NozzleHead", t, {0, 0, -0.02f}, CachedMesh("FoamGunHead", [](PartMesh& m) {
                                            m.AddCylinder(Body, {0, 0, 0}, Z, 0.034f, 0.026f, 20);
                                            for (int i = 0; i < 3; ++i) {
                                                // The three fins stand at 0, 120 and 240 degrees.
                                                // The same turn is applied to a fin's position and
                                                // to its orientation, which keeps its long side
                                                // pointing away from the axis. The second fin, for
                                                // instance, has y = 0.026 * cos(120) = -0.013 and an
                                                // unchanged z.
                                                const Quaternion turn = Quaternion::AngleAxis(120.0f * static_cast<float>(i), Z);
                                                m.AddBox(Trim, turn * Vector3(0, 0.026f, 0.004f), {0.01f, 0.03f, 0.03f}, turn);
                                            }
                                        }),
                                        EDetailingTool::FoamGun, look);
    auto* visuals = root->AddComponent<FoamGunRotatorToolVisual>();
    visuals->_rotatableTransform = head->transform();
    // The nozzle point hangs from the root and not from the spinning head, so the spray does not
    // turn with it.
    visuals->_shootingParticles = ToolEffects::FoamSpray(Point("Nozzle", t, {0, 0, 0}), Color::white());
    return root;
}

Engine::GameObject* PressureWasher(Engine::GameObject* root, const ToolLook& look)
{
    Engine::Transform* t = root->transform();
    // The lance is long: its body and grip sit more than 0.6 behind the nozzle, so the hand end
    // stays well away from the surface being washed.
    MeshPart("Lance", t, Vector3::zero(), CachedMesh("PressureWasherLance", [](PartMesh& m) {
                 m.AddCylinder(Trim, {0, 0, -0.31f}, Z, 0.011f, 0.54f, 12);
                 m.AddCylinder(Accent, {0, 0, -0.03f}, Z, 0.019f, 0.05f, 14);
                 m.AddCylinder(Accent, {0, 0, -0.46f}, Z, 0.022f, 0.11f, 14);
                 m.AddBox(Body, {0, 0, -0.64f}, {0.06f, 0.085f, 0.16f});
                 PistolGrip(m, -0.68f, -0.04f);
                 m.AddCylinder(Accent, {0, -0.22f, -0.73f}, Y, 0.015f, 0.24f, 12);
             }),
             EDetailingTool::PressureWasher, look);
    auto* visuals = root->AddComponent<GenericShootingTool>();
    visuals->_shootingParticles = ToolEffects::WaterJet(Point("Nozzle", t, {0, 0, 0}));
    // Replaces the zero rate that WaterJet is built with. The drops live under a fifth of a
    // second, so a high rate is needed for the jet to look unbroken.
    visuals->_shootingEmissionRate = 600.0f;
    return root;
}

Engine::GameObject* Cloth(Engine::GameObject* root, const ToolLook& look)
{
    // A folded microfibre cloth pressed flat against the surface.
    MeshPart("Cloth", root->transform(), Vector3::zero(), CachedMesh("Cloth", [](PartMesh& m) {
                 // The layers are turned by 3, -4 and 3 degrees about Z so that their edges do not
                 // line up and the cloth reads as folded. The middle one uses the special slot,
                 // which is the accent colour for a cloth.
                 m.AddBox(Body, {0, 0, -0.01f}, {0.2f, 0.16f, 0.02f}, Quaternion::Euler(0, 0, 3.0f));
                 m.AddBox(Special, {0.006f, -0.006f, -0.028f}, {0.19f, 0.15f, 0.016f}, Quaternion::Euler(0, 0, -4.0f));
                 m.AddBox(Body, {0, 0.055f, -0.045f}, {0.2f, 0.06f, 0.022f}, Quaternion::Euler(-8.0f, 0, 3.0f));
                 m.AddCylinder(Body, {0, 0.085f, -0.03f}, X, 0.014f, 0.2f, 12);
             }),
             EDetailingTool::Cloth, look);
    root->AddComponent<ClothDetailingToolVisual>();
    return root;
}

void Bristles(PartMesh& m, int columns, int rows, float pitch, float length, float z)
{
    // Lays out a grid centred on the axis, one box per tuft. With 10 columns at a pitch of 0.014,
    // x runs from -0.063 to 0.063. Each box is 0.6 of the pitch wide, which leaves gaps between
    // the tufts. The box count is columns times rows, 40 for the scrub brush, so larger grids add
    // geometry quickly.
    for (int ix = 0; ix < columns; ++ix)
        for (int iy = 0; iy < rows; ++iy) {
            const float x = (static_cast<float>(ix) - static_cast<float>(columns - 1) * 0.5f) * pitch;
            const float y = (static_cast<float>(iy) - static_cast<float>(rows - 1) * 0.5f) * pitch;
            m.AddBox(Special, {x, y, z}, {pitch * 0.6f, pitch * 0.6f, length});
        }
}

Engine::GameObject* Brush(Engine::GameObject* root, ESkinVariantKey variant, const ToolLook& look)
{
    Engine::Transform* t = root->transform();
    // Serves the three paint brush sizes. The name is also the mesh cache key, so each width needs
    // its own name; reusing one would return the brush of the width built first.
    const auto paintBrush = [&](const char* name, float width) {
        MeshPart("Brush", t, Vector3::zero(), CachedMesh(name, [width](PartMesh& m) {
                     m.AddCylinder(Body, {0, 0, -0.2f}, Z, 0.009f, 0.2f, 12);
                     // The metal band is 0.004 wider than the bristles at any size, so it always
                     // encloses them.
                     m.AddBox(Trim, {0, 0, -0.085f}, {width + 0.004f, 0.012f, 0.035f});
                     m.AddBox(Accent, {0, 0, -0.04f}, {width, 0.01f, 0.055f}, Quaternion::identity(), 0.2f);
                 }),
                 EDetailingTool::Brush, look);
        return root->AddComponent<BrushPaintDetailingToolVisual>();
    };
    // Every branch of the switch, including the default, must set this pointer, because it is used
    // without a test after the switch.
    BrushDetailingToolVisual* visuals = nullptr;
    switch (variant) {
    case ESkinVariantKey::BrushPaintSmall: visuals = paintBrush("PaintBrushSmall", 0.02f); break;
    case ESkinVariantKey::BrushPaintMedium: visuals = paintBrush("PaintBrushMedium", 0.035f); break;
    case ESkinVariantKey::BrushPaintLarge: visuals = paintBrush("PaintBrushLarge", 0.055f); break;
    case ESkinVariantKey::BrushWoolie:
        // A wheel woolie: a fluffy ball on a long stick.
        MeshPart("Brush", t, Vector3::zero(), CachedMesh("BrushWoolie", [](PartMesh& m) {
                     m.AddCylinder(Body, {0, 0, -0.3f}, Z, 0.011f, 0.34f, 12);
                     m.AddRing(Accent, {0, 0, -0.12f}, Z, 0.012f, 0.01f, 16, 8);
                     // A ring of almost no radius with a tube of 0.055 closes up into a ball. Its
                     // centre is 0.055 behind the origin, so the front of the ball touches the
                     // origin.
                     m.AddRing(Special, {0, 0, -0.055f}, Z, 0.0001f, 0.055f, 18, 14);
                 }),
                 EDetailingTool::Brush, look);
        visuals = root->AddComponent<BrushDetailingToolVisual>();
        break;
    case ESkinVariantKey::ScrubBrush:
        // A hand scrub brush held by its arched grip.
        MeshPart("Brush", t, Vector3::zero(), CachedMesh("ScrubBrush", [](PartMesh& m) {
                     m.AddBox(Body, {0, 0, -0.065f}, {0.16f, 0.065f, 0.035f});
                     m.AddBox(Accent, {0, 0, -0.1f}, {0.12f, 0.025f, 0.03f});
                     m.AddBox(Accent, {-0.055f, 0, -0.09f}, {0.02f, 0.025f, 0.03f});
                     m.AddBox(Accent, {0.055f, 0, -0.09f}, {0.02f, 0.025f, 0.03f});
                     // The tufts are 0.04 long and centred at z = -0.028, which hides their back
                     // ends in the body block and leaves their tips just short of the surface.
                     Bristles(m, 10, 4, 0.014f, 0.04f, -0.028f);
                 }),
                 EDetailingTool::Brush, look);
        visuals = root->AddComponent<BrushDetailingToolVisual>();
        break;
    // Any variant without a case of its own, the default one included, becomes the long-handled
    // wash brush.
    default:
        MeshPart("Brush", t, Vector3::zero(), CachedMesh("WashBrush", [](PartMesh& m) {
                     m.AddCylinder(Accent, {0, 0, -0.27f}, Z, 0.014f, 0.3f, 12);
                     m.AddBox(Body, {0, 0, -0.08f}, {0.15f, 0.05f, 0.045f});
                     Bristles(m, 11, 3, 0.013f, 0.05f, -0.03f);
                 }),
                 EDetailingTool::Brush, look);
        visuals = root->AddComponent<BrushDetailingToolVisual>();
        break;
    }
    // Every brush gets suds at its tip, whichever mesh was chosen. They loop once played, so the
    // visual has to stop them as well as start them.
    visuals->_particleSystem = ToolEffects::Suds(Point("Tip", t, {0, 0, 0}));
    return root;
}

Engine::GameObject* Sandpaper(Engine::GameObject* root, const ToolLook& look)
{
    MeshPart("Block", root->transform(), Vector3::zero(), CachedMesh("SandingBlock", [](PartMesh& m) {
                 m.AddBox(Body, {0, 0, -0.03f}, {0.13f, 0.075f, 0.042f});
                 m.AddBox(Accent, {0, 0, -0.062f}, {0.09f, 0.032f, 0.026f});
                 // The grit sheet is slightly larger than the block, 0.136 by 0.08 against 0.13 by
                 // 0.075, so its edge shows all round.
                 m.AddBox(Special, {0, 0, -0.005f}, {0.136f, 0.08f, 0.008f});
             }),
             EDetailingTool::Sandpaper, look);
    root->AddComponent<SandpaperDetailingToolVisual>();
    return root;
}

Engine::GameObject* PolisherModel(Engine::GameObject* root, const ToolLook& look)
{
    Engine::Transform* t = root->transform();
    MeshPart("Machine", t, Vector3::zero(), CachedMesh("Polisher", [](PartMesh& m) {
                 m.AddCylinder(Body, {0, 0, -0.2f}, Z, 0.046f, 0.18f, 20);
                 m.AddCylinder(Accent, {0, 0, -0.33f}, Z, 0.03f, 0.09f, 16);
                 m.AddCylinder(Accent, {0.1f, 0, -0.13f}, X, 0.016f, 0.13f, 12);
                 m.AddBox(Trim, {0, 0, -0.09f}, {0.07f, 0.07f, 0.05f});
                 m.AddCylinder(Trim, {0, 0, -0.06f}, Z, 0.012f, 0.03f, 10);
             }),
             EDetailingTool::Polisher, look);
    // The pad is its own object so that it can spin about Z while the machine and its side handle
    // stay still.
    Engine::GameObject* pad = MeshPart("Pad", t, {0, 0, -0.03f}, CachedMesh("PolisherPad", [](PartMesh& m) {
                                           m.AddCylinder(Trim, {0, 0, -0.012f}, Z, 0.065f, 0.012f, 24);
                                           m.AddCylinder(Special, {0, 0, 0.008f}, Z, 0.082f, 0.03f, 28);
                                           // A bar in the body colour, set off the axis at the
                                           // foam's front. The foam and plate are round, so this
                                           // is what makes the turning visible.
                                           m.AddBox(Body, {0.045f, 0, 0.024f}, {0.05f, 0.014f, 0.004f});
                                       }),
                                       EDetailingTool::Polisher, look);
    auto* visuals = root->AddComponent<Detailing::Tools::Polisher>();
    visuals->_polisherEnd = pad->transform();
    // The dust point belongs to the root and not to the pad, so the emitter does not spin with it.
    visuals->_particleSystem = ToolEffects::Dust(Point("PadFace", t, {0, 0, 0.01f}), Color(0.95f, 0.95f, 0.9f, 0.8f));
    return root;
}

Engine::GameObject* Lamp(Engine::GameObject* root, const ToolLook& look)
{
    Engine::Transform* t = root->transform();
    MeshPart("Torch", t, Vector3::zero(), CachedMesh("Lamp", [](PartMesh& m) {
                 m.AddCylinder(Body, {0, 0, -0.2f}, Z, 0.022f, 0.18f, 16);
                 m.AddCylinder(Accent, {0, 0, -0.09f}, Z, 0.038f, 0.05f, 20);
                 m.AddRing(Trim, {0, 0, -0.25f}, Z, 0.022f, 0.005f, 16, 6);
                 m.AddRing(Trim, {0, 0, -0.065f}, Z, 0.036f, 0.005f, 20, 6);
                 m.AddCylinder(Special, {0, 0, -0.062f}, Z, 0.032f, 0.006f, 20);
             }),
             EDetailingTool::Lamp, look);
    // The beam: stacked rings widening away from the lens, drawn see-through.
    Engine::GameObject* cone = Engine::GameObject::Create("LightCone", t);
    cone->transform()->SetLocalPosition({0, 0, -0.06f});
    // The beam uses only the first sub-mesh, so one material is enough for its renderer, unlike
    // the other parts with their list of four.
    cone->AddComponent<Engine::MeshFilter>()->SetSharedMesh(CachedMesh("LampBeam", [](PartMesh& m) {
        // The centres are 0.08 apart and each piece is 0.08 long, so the six pieces meet without
        // gaps. The radius grows evenly from 0.035 at z = 0.04 to 0.175 at z = 0.44.
        for (int i = 0; i < 6; ++i) {
            const float f = static_cast<float>(i) / 5.0f;
            m.AddCylinder(Body, {0, 0, 0.04f + 0.08f * static_cast<float>(i)}, Z, 0.035f + 0.14f * f, 0.08f, 24);
        }
    }));
    // One see-through material serves all lamps, so the beam's colour does not follow the look and
    // a change to this material shows on each of them.
    static const auto beam = Unlit("Tool_LampBeam", Color(1.0f, 0.95f, 0.7f, 0.12f), true);
    cone->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(beam);
    auto* visuals = root->AddComponent<LampDetailingToolVisual>();
    visuals->_lightVolume = cone->transform();
    return root;
}

Engine::GameObject* Spray(Engine::GameObject* root, ESkinVariantKey variant, const ToolLook& look)
{
    Engine::Transform* t = root->transform();
    // SprayGun is the only variant with a model of its own; any other gives the bottle. Both use
    // the mist effect, with a tint and a visual class that suit each model.
    if (variant == ESkinVariantKey::SprayGun) {
        // A paint spray gun with its cup on top.
        MeshPart("Gun", t, Vector3::zero(), CachedMesh("SprayGun", [](PartMesh& m) {
                     m.AddBox(Body, {0, 0, -0.12f}, {0.042f, 0.07f, 0.15f});
                     m.AddCylinder(Trim, {0, 0.085f, -0.11f}, Y, 0.04f, 0.09f, 20);
                     m.AddCylinder(Trim, {0, 0.045f, -0.11f}, Y, 0.012f, 0.02f, 10);
                     m.AddCylinder(Trim, {0, 0, -0.035f}, Z, 0.02f, 0.03f, 16);
                     PistolGrip(m, -0.17f, -0.035f);
                 }),
                 EDetailingTool::Spray, look);
        auto* visuals = root->AddComponent<SprayGunDetailingToolVisual>();
        visuals->_particleSystem = ToolEffects::Mist(Point("Nozzle", t, {0, 0, -0.015f}), Color(0.9f, 0.9f, 0.95f, 0.7f));
        return root;
    }
    MeshPart("Bottle", t, Vector3::zero(), CachedMesh("SprayBottle", [](PartMesh& m) {
                 m.AddCylinder(Body, {0, -0.115f, -0.09f}, Y, 0.038f, 0.17f, 20);
                 m.AddCylinder(Trim, {0, -0.018f, -0.09f}, Y, 0.016f, 0.03f, 12);
                 m.AddBox(Accent, {0, 0.02f, -0.075f}, {0.035f, 0.045f, 0.08f});
                 m.AddBox(Trim, {0, 0.03f, -0.028f}, {0.016f, 0.016f, 0.025f});
                 m.AddBox(Accent, {0, -0.022f, -0.045f}, {0.012f, 0.05f, 0.018f}, Quaternion::Euler(12.0f, 0, 0));
             }),
             EDetailingTool::Spray, look);
    auto* visuals = root->AddComponent<SprayDetailingToolVisual>();
    // The nozzle point sits just in front of the small trim block at the same height, y = 0.03, so
    // the mist leaves from the bottle's mouth.
    visuals->_particleSystem = ToolEffects::Mist(Point("Nozzle", t, {0, 0.03f, -0.014f}), Color(0.85f, 0.93f, 1.0f, 0.6f));
    return root;
}

Engine::GameObject* Vacuum(Engine::GameObject* root, const ToolLook& look)
{
    MeshPart("Nozzle", root->transform(), Vector3::zero(), CachedMesh("VacuumNozzle", [](PartMesh& m) {
                 m.AddBox(Body, {0, 0, -0.03f}, {0.17f, 0.03f, 0.06f}, Quaternion::identity(), 0.45f);
                 m.AddCylinder(Body, {0, 0, -0.09f}, Z, 0.026f, 0.07f, 16);
                 m.AddCylinder(Accent, {0, 0, -0.4f}, Z, 0.022f, 0.56f, 16);
                 // Eight ribs run along the hose from z = -0.16 to -0.615. They have the hose's
                 // own radius, so half of each rib's thickness stands out from it.
                 for (int i = 0; i < 8; ++i) m.AddRing(Trim, {0, 0, -0.16f - 0.065f * static_cast<float>(i)}, Z, 0.022f, 0.004f, 16, 6);
                 m.AddBox(Body, {0, 0, -0.72f}, {0.05f, 0.05f, 0.1f});
             }),
             EDetailingTool::Vacuum, look);
    root->AddComponent<VacuumDetailingToolVisual>();
    return root;
}

Engine::GameObject* TrashCan(Engine::GameObject* root, const ToolLook& look)
{
    Engine::Transform* t = root->transform();
    MeshPart("Bin", t, Vector3::zero(), CachedMesh("TrashBin", [](PartMesh& m) {
                 m.AddCylinder(Body, {0, -0.05f, -0.2f}, Y, 0.14f, 0.3f, 28);
                 m.AddRing(Trim, {0, 0.1f, -0.2f}, Y, 0.14f, 0.012f, 28, 8);
                 m.AddRing(Accent, {0, -0.19f, -0.2f}, Y, 0.142f, 0.014f, 28, 8);
                 m.AddBox(Trim, {0, -0.19f, -0.045f}, {0.06f, 0.015f, 0.04f});
             }),
             EDetailingTool::TrashCan, look);
    // The lid turns about its back edge.
    Engine::GameObject* lid = MeshPart("Lid", t, {0, 0.106f, -0.345f}, CachedMesh("TrashBinLid", [](PartMesh& m) {
                                           // The lid's shapes are shifted forward by 0.145 from
                                           // the lid object's origin, which puts the origin at the
                                           // back edge and makes rotation act like a hinge. The
                                           // object sits at z = -0.345, so the disc's centre lands
                                           // at -0.2, on the bin's axis.
                                           m.AddCylinder(Accent, {0, 0.008f, 0.145f}, Y, 0.146f, 0.016f, 28);
                                           m.AddBox(Trim, {0, 0.024f, 0.145f}, {0.07f, 0.016f, 0.02f});
                                       }),
                                       EDetailingTool::TrashCan, look);
    auto* visuals = root->AddComponent<TrashCanToolVisual>();
    visuals->_lidTransform = lid->transform();
    // The target lies on the bin's axis and below the rim at y = 0.1, so it is inside the bin.
    visuals->_trashIn = Point("TrashIn", t, {0, -0.02f, -0.2f});
    // The closed pose is the unrotated one, in which the lid lies flat on the rim. The open pose
    // tips it 105 degrees about X, past upright, leaving the mouth clear.
    visuals->_closedRotation = Quaternion::identity();
    visuals->_openRotation = Quaternion::Euler(-105.0f, 0, 0);
    return root;
}

} // namespace

// Returns the root of a new model under the given parent, named after the kind and the look. The
// variant matters only for foam guns, brushes and sprays, and the other kinds ignore it. A kind
// without a case gets a root with no mesh but with the base visuals component, so the result is
// never a bare object.
Engine::GameObject* ToolModelBuilder::Build(EDetailingTool tool, ESkinVariantKey variant, const ToolLook& look,
                                            Engine::Transform* parent)
{
    Engine::GameObject* root = Engine::GameObject::Create(ToString(tool) + "_" + look.Name, parent, false);
    switch (tool) {
    case EDetailingTool::FoamGun: return FoamGun(root, variant, look);
    case EDetailingTool::PressureWasher: return PressureWasher(root, look);
    case EDetailingTool::Cloth: return Cloth(root, look);
    case EDetailingTool::Brush: return Brush(root, variant, look);
    case EDetailingTool::Sandpaper: return Sandpaper(root, look);
    case EDetailingTool::Polisher: return PolisherModel(root, look);
    case EDetailingTool::Lamp: return Lamp(root, look);
    case EDetailingTool::Spray: return Spray(root, variant, look);
    case EDetailingTool::Vacuum: return Vacuum(root, look);
    case EDetailingTool::TrashCan: return TrashCan(root, look);
    }
    // Still a model the controllers can place.
    root->AddComponent<ADetailingToolVisuals>();
    return root;
}

} // namespace Content::Tools
