/*
 * Builds each garage decoration as a small tree of boxes, frustums, balls and flat panels. A
 * builder first calls Root, which makes the placed object with the animated component, then hangs
 * its parts below that transform, so the prop moves and turns as one. Floor props are built up
 * from local y = 0, while props on a wall have their back at z = 0 and grow toward -Z. Boxes are
 * placed by their centre and round parts by their base, which is the key to reading the numbers.
 */
#include "content/garages/DecorationProps.h"

#include "career/garages/decorations/GarageDecorationObject.h"
#include "content/garages/DecorationMeshes.h"
#include "content/garages/GarageKit.h"
#include "content/garages/GarageRoom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <memory>
#include <string>

namespace Content::DecorationProps {

using Engine::Color;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using GarageKit::Box;
using GarageKit::Lit;
using GarageKit::Unlit;
using Decoration = Garage::GarageScene::Decorations::GarageDecorationObject;

namespace {

// Blends from a at t = 0 to b at t = 1 and returns an opaque colour whatever the inputs' alpha. t
// isn't clamped. An accent red of 1.0 mixed with 0.3 at 0.55 gives 1.0 - 0.7 * 0.55 = 0.615.
Color Mix(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}

const Color Ink(0.08f, 0.08f, 0.09f, 1.0f);
const Color Steel(0.68f, 0.7f, 0.74f, 1.0f);
const Color Wood(0.56f, 0.39f, 0.23f, 1.0f);
const Color WarmLight(1.0f, 0.9f, 0.68f, 1.0f);

// The decoration's root, placed and turned, with the component the show animates.
GameObject* Root(const std::string& name, const Placement& at, Decoration::EAnimationType type = Decoration::EAnimationType::ScaleUp)
{
    GameObject* go = GameObject::Create(name, at.Parent);
    go->transform()->SetLocalPositionAndRotation(at.Position, Quaternion::Euler(0.0f, at.Yaw, 0.0f));
    // The type has to fit the materials of the parts: AnimateCufoff goes with parts made from
    // CutoffLit, which has a cut-off height to move.
    go->AddComponent<Decoration>()->SetAnimationType(type);
    return go;
}

GameObject* MeshPart(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Mesh> mesh,
                     std::shared_ptr<Engine::Material> material, Vector3 position, Quaternion rotation = Quaternion::identity(),
                     Vector3 scale = Vector3::one())
{
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    go->transform()->SetLocalPositionAndRotation(position, rotation);
    go->transform()->SetLocalScale(scale);
    return go;
}

// A round part standing on its base point, axis up unless turned.
GameObject* Round(const std::string& name, Engine::Transform* parent, Vector3 base, float bottomRadius, float topRadius,
                  float height, std::shared_ptr<Engine::Material> material, Quaternion rotation = Quaternion::identity())
{
    // The frustum stands on y = 0, so base is the centre of its lower disc and a rotation swings
    // the part about that point, not about its middle.
    return MeshPart(name, parent, DecorationMeshes::Frustum(bottomRadius, topRadius, height), std::move(material), base, rotation);
}

GameObject* Ball(const std::string& name, Engine::Transform* parent, Vector3 centre, Vector3 size,
                 std::shared_ptr<Engine::Material> material)
{
    // One mesh, made at first use and shared by every ball. A radius of 0.5 means a diameter of 1,
    // so size is the full extent on each axis; unequal values give the flattened leaves.
    static const std::shared_ptr<Engine::Mesh> sphere = Engine::PrimitiveMeshes::Sphere(0.5f, 16, 10);
    return MeshPart(name, parent, sphere, std::move(material), centre, Quaternion::identity(), size);
}

// Facing out of a wall behind it (toward -Z).
Quaternion FacingRoom() { return Quaternion::Euler(-90.0f, 0.0f, 0.0f); }

} // namespace

GameObject* OldCrate(const Placement& at)
{
    GameObject* go = Root("OldCrate", at);
    Engine::Transform* t = go->transform();
    auto wood = Lit("CrateWood", Color(0.62f, 0.5f, 0.32f, 1.0f), 0.1f);
    auto slat = Lit("CrateSlat", Color(0.5f, 0.38f, 0.22f, 1.0f), 0.1f);
    // Centre 0.23 and height 0.46 put the underside on the floor and the top at 0.46, where the
    // bucket's base and the rag's underside lie. Change the height and both have to move.
    Box("Box", t, {0.0f, 0.23f, 0.0f}, {0.62f, 0.46f, 0.62f}, wood);
    for (float y : {0.1f, 0.23f, 0.36f}) {
        Box("SlatFront", t, {0.0f, y, -0.315f}, {0.6f, 0.07f, 0.02f}, slat);
        Box("SlatSide", t, {-0.315f, y, 0.0f}, {0.02f, 0.07f, 0.6f}, slat);
    }
    // A bucket and a rag left on top.
    Round("Bucket", t, {0.08f, 0.46f, 0.05f}, 0.12f, 0.15f, 0.24f, Lit("OldBucket", Color(0.55f, 0.57f, 0.6f, 1.0f), 0.4f, 0.6f));
    Box("Rag", t, {-0.16f, 0.47f, -0.12f}, {0.22f, 0.02f, 0.16f}, Lit("Rag", Color(0.72f, 0.3f, 0.25f, 1.0f), 0.05f));
    return go;
}

GameObject* PlasticChair(const Placement& at)
{
    GameObject* go = Root("PlasticChair", at);
    Engine::Transform* t = go->transform();
    auto plastic = Lit("ChairPlastic", Color(0.92f, 0.92f, 0.9f, 1.0f), 0.5f);
    Box("Seat", t, {0.0f, 0.45f, 0.0f}, {0.46f, 0.04f, 0.44f}, plastic);
    Box("Back", t, {0.0f, 0.72f, 0.22f}, {0.46f, 0.46f, 0.04f}, plastic, Quaternion::Euler(-8.0f, 0.0f, 0.0f));
    // The legs end at 0.445, inside the seat, whose underside is at 0.43, so no gap opens between
    // them.
    for (float x : {-0.2f, 0.2f})
        for (float z : {-0.19f, 0.19f}) Box("Leg", t, {x, 0.22f, z}, {0.035f, 0.45f, 0.035f}, plastic);
    return go;
}

GameObject* Sofa(const Placement& at, const GarageStyle& style)
{
    GameObject* go = Root("Sofa", at);
    Engine::Transform* t = go->transform();
    auto fabric = Lit("SofaFabric", Mix(style.Accent, Color(0.3f, 0.3f, 0.34f, 1.0f), 0.55f), 0.05f);
    auto cushion = Lit("SofaCushion", Mix(style.Accent, Color(0.42f, 0.42f, 0.46f, 1.0f), 0.5f), 0.05f);
    Box("Base", t, {0.0f, 0.24f, 0.0f}, {2.2f, 0.3f, 0.9f}, fabric);
    Box("Back", t, {0.0f, 0.66f, 0.35f}, {2.2f, 0.62f, 0.2f}, fabric);
    for (float x : {-1.0f, 1.0f}) Box("Arm", t, {x, 0.42f, 0.0f}, {0.2f, 0.5f, 0.9f}, fabric);
    for (int i = 0; i < 3; ++i) {
        // Cushions at -0.6, 0 and 0.6. At 0.58 wide the seats leave 0.02 between them and end at
        // 0.89, just inside the arms' inner faces at 0.9.
        const float x = -0.6f + 0.6f * static_cast<float>(i);
        Box("SeatCushion", t, {x, 0.46f, -0.06f}, {0.58f, 0.15f, 0.72f}, cushion);
        Box("BackCushion", t, {x, 0.74f, 0.2f}, {0.56f, 0.4f, 0.14f}, cushion, Quaternion::Euler(-10.0f, 0.0f, 0.0f));
    }
    Box("Pillow", t, {-0.7f, 0.68f, 0.05f}, {0.36f, 0.34f, 0.12f}, Lit("Pillow", style.Accent, 0.1f),
        Quaternion::Euler(-15.0f, 10.0f, 8.0f));
    for (float x : {-1.0f, 1.0f})
        for (float z : {-0.38f, 0.38f}) Box("Foot", t, {x, 0.04f, z}, {0.08f, 0.08f, 0.08f}, Lit("SofaFoot", Ink, 0.3f));
    return go;
}

GameObject* CoffeeTable(const Placement& at, const GarageStyle& style)
{
    GameObject* go = Root("CoffeeTable", at);
    Engine::Transform* t = go->transform();
    auto wood = Lit("TableWood", Wood, 0.35f);
    Box("Top", t, {0.0f, 0.42f, 0.0f}, {1.1f, 0.05f, 0.6f}, wood);
    Box("Shelf", t, {0.0f, 0.14f, 0.0f}, {1.0f, 0.03f, 0.5f}, wood);
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.25f, 0.25f}) Box("Leg", t, {x, 0.2f, z}, {0.05f, 0.4f, 0.05f}, Lit("TableLeg", Ink, 0.4f, 0.5f));
    Box("Magazine", t, {-0.25f, 0.45f, 0.02f}, {0.3f, 0.012f, 0.22f}, Lit("Magazine", style.Accent, 0.4f),
        Quaternion::Euler(0.0f, 12.0f, 0.0f));
    Box("Magazine", t, {-0.2f, 0.46f, -0.02f}, {0.28f, 0.012f, 0.21f}, Lit("Magazine", Color(0.95f, 0.8f, 0.2f, 1.0f), 0.4f),
        Quaternion::Euler(0.0f, -8.0f, 0.0f));
    Round("Mug", t, {0.3f, 0.445f, 0.05f}, 0.045f, 0.05f, 0.1f, Lit("Mug", Color(0.95f, 0.95f, 0.95f, 1.0f), 0.6f));
    return go;
}

GameObject* Rug(const Placement& at, const GarageStyle& style)
{
    GameObject* go = Root("Rug", at);
    Engine::Transform* t = go->transform();
    // Border, field and stripes are equally thick but centred 0.002 higher in turn, so their tops
    // lie at 0.008, 0.010 and 0.012. On one shared plane they would flicker against each other.
    Box("Border", t, {0.0f, 0.004f, 0.0f}, {2.8f, 0.008f, 1.7f}, Lit("RugBorder", Mix(style.Accent, Ink, 0.3f), 0.02f));
    Box("Field", t, {0.0f, 0.006f, 0.0f}, {2.5f, 0.008f, 1.4f}, Lit("RugField", Color(0.9f, 0.86f, 0.76f, 1.0f), 0.02f));
    for (int i = 0; i < 5; ++i)
        Box("Stripe", t, {-1.0f + 0.5f * static_cast<float>(i), 0.008f, 0.0f}, {0.1f, 0.008f, 1.4f},
            Lit("RugStripe", Mix(style.Accent, Color::white(), 0.3f), 0.02f));
    return go;
}

GameObject* FloorLamp(const Placement& at)
{
    GameObject* go = Root("FloorLamp", at);
    Engine::Transform* t = go->transform();
    auto metal = Lit("LampMetal", Color(0.2f, 0.2f, 0.22f, 1.0f), 0.7f, 0.8f);
    Round("Foot", t, {0.0f, 0.0f, 0.0f}, 0.2f, 0.17f, 0.04f, metal);
    Box("Pole", t, {0.0f, 0.8f, 0.0f}, {0.03f, 1.55f, 0.03f}, metal);
    // Shade and bulb seem to glow because their materials are unlit; no light source is added to
    // the lamp here.
    Round("Shade", t, {0.0f, 1.45f, 0.0f}, 0.24f, 0.15f, 0.32f, Unlit("LampShade", Color(1.0f, 0.88f, 0.66f, 1.0f)));
    Ball("Bulb", t, {0.0f, 1.5f, 0.0f}, {0.1f, 0.1f, 0.1f}, Unlit("Bulb", WarmLight));
    return go;
}

GameObject* PottedPlant(const Placement& at, float size)
{
    GameObject* go = Root("PottedPlant", at);
    Engine::Transform* t = go->transform();
    Round("Pot", t, {0.0f, 0.0f, 0.0f}, 0.15f * size, 0.21f * size, 0.36f * size,
          Lit("Pot", Color(0.74f, 0.38f, 0.24f, 1.0f), 0.2f));
    Round("Soil", t, {0.0f, 0.34f * size, 0.0f}, 0.19f * size, 0.19f * size, 0.02f * size, Lit("Soil", Color(0.2f, 0.14f, 0.1f, 1.0f)));
    Box("Stem", t, {0.0f, 0.55f * size, 0.0f}, {0.03f * size, 0.4f * size, 0.03f * size}, Lit("Stem", Color(0.3f, 0.42f, 0.18f, 1.0f)));
    // Leaves in a loose dome: a fixed pattern, so every build of the plant is the same plant.
    const Color greens[] = {Color(0.2f, 0.55f, 0.22f, 1.0f), Color(0.28f, 0.65f, 0.25f, 1.0f), Color(0.16f, 0.45f, 0.2f, 1.0f)};
    for (int i = 0; i < 9; ++i) {
        const float a = static_cast<float>(i) * 2.39996f; // the golden angle spreads them evenly
        // The radius cycles through four values and the height through three, so none of the nine
        // leaves repeats a pair. At size 1, leaf 5 gets r = 0.088 and y = 0.72.
        const float r = (0.06f + 0.028f * static_cast<float>(i % 4)) * size;
        // Leaf 0 gets an extra 0.18 and forms the crown at 0.80; the others stop at 0.72.
        const float y = (0.62f + 0.05f * static_cast<float>(i % 3) + (i == 0 ? 0.18f : 0.0f)) * size;
        Ball("Leaves", t, {std::sin(a) * r, y, std::cos(a) * r}, Vector3(0.26f, 0.2f, 0.26f) * size,
             Lit("Leaves" + std::to_string(i % 3), greens[i % 3], 0.35f));
    }
    return go;
}

GameObject* WallTv(const Placement& at, const GarageStyle& style)
{
    GameObject* go = Root("WallTv", at);
    Engine::Transform* t = go->transform();
    Box("Frame", t, {0.0f, 0.0f, -0.04f}, {1.34f, 0.78f, 0.06f}, Lit("TvFrame", Ink, 0.8f, 0.3f));
    auto screen = Unlit("TvScreen", Color::white());
    screen->SetMainTexture(DecorationMeshes::PosterTexture(DecorationMeshes::EPoster::RaceStripes, style.Accent));
    // The frame's front lies at -0.07, so the picture sits 0.005 before it; at equal depth the two
    // would fight for the same pixels.
    GarageKit::Panel("Screen", t, {0.0f, 0.0f, -0.075f}, 1.24f, 0.7f, Quaternion::identity(), screen);
    Box("Mount", t, {0.0f, 0.0f, -0.005f}, {0.3f, 0.2f, 0.01f}, Lit("TvMount", Steel, 0.6f, 0.8f));
    return go;
}

GameObject* SideTable(const Placement& at)
{
    GameObject* go = Root("SideTable", at);
    Engine::Transform* t = go->transform();
    auto wood = Lit("SideTableWood", Wood, 0.35f);
    // The parts are stacked by their bases: foot to 0.04, column to 0.55, top to 0.59, lamp base
    // to 0.81. Changing one height means shifting all the parts above it.
    Round("Top", t, {0.0f, 0.55f, 0.0f}, 0.26f, 0.26f, 0.04f, wood);
    Round("Column", t, {0.0f, 0.04f, 0.0f}, 0.04f, 0.04f, 0.51f, Lit("SideTableColumn", Ink, 0.5f, 0.6f));
    Round("Foot", t, {0.0f, 0.0f, 0.0f}, 0.18f, 0.16f, 0.04f, Lit("SideTableFoot", Ink, 0.5f, 0.6f));
    Round("LampBase", t, {0.0f, 0.59f, 0.0f}, 0.07f, 0.05f, 0.22f, Lit("TableLampBase", Color(0.85f, 0.82f, 0.75f, 1.0f), 0.6f));
    Round("LampShade", t, {0.0f, 0.8f, 0.0f}, 0.16f, 0.1f, 0.2f, Unlit("TableLampShade", Color(1.0f, 0.9f, 0.7f, 1.0f)));
    return go;
}

GameObject* Poster(const Placement& at, int design, const GarageStyle& style)
{
    GameObject* go = Root("Poster" + std::to_string(design), at);
    Engine::Transform* t = go->transform();
    Box("Frame", t, {0.0f, 0.0f, -0.01f}, {0.74f, 1.06f, 0.02f}, Lit("PosterFrame", Ink, 0.6f, 0.3f));
    auto print = Lit("PosterPrint", Color::white(), 0.25f);
    // The remainder wraps larger numbers onto the three prints: 4 becomes 1, RaceStripes. Pass no
    // negative design, since C++ keeps the sign and the result may name no enumerator.
    print->SetMainTexture(DecorationMeshes::PosterTexture(static_cast<DecorationMeshes::EPoster>(design % 3), style.Accent));
    GarageKit::Panel("Print", t, {0.0f, 0.0f, -0.022f}, 0.66f, 0.98f, Quaternion::identity(), print);
    return go;
}

GameObject* WallClock(const Placement& at, const GarageStyle& style)
{
    GameObject* go = Root("WallClock", at);
    Engine::Transform* t = go->transform();
    // FacingRoom turns the discs' height into depth. The rim's front is at -0.06, the face's at
    // -0.067, the ticks' at -0.0725 and the hands' at -0.078, so each layer shows over the last.
    Round("Rim", t, {0.0f, 0.0f, 0.0f}, 0.3f, 0.3f, 0.06f, Lit("ClockRim", style.Accent, 0.6f, 0.4f), FacingRoom());
    Round("Face", t, {0.0f, 0.0f, -0.005f}, 0.26f, 0.26f, 0.062f, Lit("ClockFace", Color(0.97f, 0.97f, 0.95f, 1.0f), 0.3f), FacingRoom());
    auto ink = Lit("ClockInk", Ink, 0.3f);
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f * 3.14159265f / 180.0f;
        const float length = i % 3 == 0 ? 0.06f : 0.03f;
        // Sine on x and cosine on y start the ticks at the top and run toward +X: i = 3 lands at
        // (0.21, 0). The negative turn points each tick at the centre.
        Box("Tick", t, {std::sin(a) * 0.21f, std::cos(a) * 0.21f, -0.07f}, {0.015f, length, 0.005f}, ink,
            Quaternion::Euler(0.0f, 0.0f, -static_cast<float>(i) * 30.0f));
    }
    // Ten past ten, as clocks are shown.
    const auto hand = [&](float degrees, float length, float width) {
        const float a = degrees * 3.14159265f / 180.0f;
        // Centred half its length along its direction, so the inner end sits on the clock's
        // centre. The hand at 60 degrees, 0.19 long, is centred at (0.082, 0.0475).
        Box("Hand", t, {std::sin(a) * length * 0.5f, std::cos(a) * length * 0.5f, -0.075f}, {width, length, 0.006f}, ink,
            Quaternion::Euler(0.0f, 0.0f, -degrees));
    };
    hand(-60.0f, 0.13f, 0.025f);
    hand(60.0f, 0.19f, 0.016f);
    return go;
}

GameObject* NeonSign(const Placement& at, const GarageStyle& style)
{
    GameObject* go = Root("NeonSign", at);
    Engine::Transform* t = go->transform();
    Box("Board", t, {0.0f, 0.0f, -0.02f}, {1.7f, 0.8f, 0.04f}, Lit("NeonBoard", Color(0.1f, 0.1f, 0.13f, 1.0f), 0.5f));
    auto glow = Unlit("NeonGlow", Mix(style.Accent, Color::white(), 0.35f));
    auto warm = Unlit("NeonWarm", Color(1.0f, 0.85f, 0.3f, 1.0f));
    // A tube frame around the board.
    Box("Tube", t, {0.0f, 0.33f, -0.05f}, {1.5f, 0.035f, 0.035f}, glow);
    Box("Tube", t, {0.0f, -0.33f, -0.05f}, {1.5f, 0.035f, 0.035f}, glow);
    Box("Tube", t, {-0.75f, 0.0f, -0.05f}, {0.035f, 0.7f, 0.035f}, glow);
    Box("Tube", t, {0.75f, 0.0f, -0.05f}, {0.035f, 0.7f, 0.035f}, glow);
    // A car's profile in warm tubes: the sill, the bonnet, the windscreen, the roof, the rear.
    const auto tube = [&](Vector3 from, Vector3 to) {
        const Vector3 d = to - from;
        const float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
        // Callers give points with z = 0, and the tube is moved forward here. The extra 0.03
        // equals its thickness and makes neighbours overlap at corners. From (0.22, 0.04) to
        // (0.05, 0.2) the length is 0.233 + 0.03 and the turn about 137 degrees.
        Box("Tube", t, (from + to) * 0.5f + Vector3(0.0f, 0.0f, -0.06f), {d.magnitude() + 0.03f, 0.03f, 0.03f}, warm,
            Quaternion::Euler(0.0f, 0.0f, degrees));
    };
    // The seven runs close into one outline, each starting where the one before ended, so moving a
    // corner means changing it in two calls.
    tube({-0.6f, -0.12f, 0.0f}, {0.6f, -0.12f, 0.0f});
    tube({0.6f, -0.12f, 0.0f}, {0.58f, 0.0f, 0.0f});
    tube({0.58f, 0.0f, 0.0f}, {0.22f, 0.04f, 0.0f});
    tube({0.22f, 0.04f, 0.0f}, {0.05f, 0.2f, 0.0f});
    tube({0.05f, 0.2f, 0.0f}, {-0.32f, 0.2f, 0.0f});
    tube({-0.32f, 0.2f, 0.0f}, {-0.55f, 0.04f, 0.0f});
    tube({-0.55f, 0.04f, 0.0f}, {-0.6f, -0.12f, 0.0f});
    // The wheels reach forward to -0.08, past the warm tubes' front at -0.075, so they cover the
    // sill where they cross it.
    for (float x : {-0.35f, 0.35f})
        Round("Wheel", t, {x, -0.14f, -0.04f}, 0.1f, 0.1f, 0.04f, glow, FacingRoom());
    return go;
}

GameObject* TrophyShelf(const Placement& at)
{
    GameObject* go = Root("TrophyShelf", at);
    Engine::Transform* t = go->transform();
    auto wood = Lit("TrophyShelfWood", Wood, 0.4f);
    Box("Board", t, {0.0f, 0.0f, -0.13f}, {1.5f, 0.05f, 0.26f}, wood);
    for (float x : {-0.6f, 0.6f}) Box("Bracket", t, {x, -0.1f, -0.05f}, {0.04f, 0.2f, 0.1f}, Lit("Bracket", Ink, 0.5f, 0.7f));
    const Color metals[] = {Color(0.95f, 0.76f, 0.25f, 1.0f), Color(0.78f, 0.8f, 0.84f, 1.0f), Color(0.8f, 0.5f, 0.28f, 1.0f)};
    const float heights[] = {0.36f, 0.28f, 0.24f};
    for (int i = 0; i < 3; ++i) {
        // Set out like a podium: the first and tallest in the middle, the second toward -X, the
        // third toward +X.
        const float x = i == 0 ? 0.0f : (i == 1 ? -0.45f : 0.45f);
        const float h = heights[i];
        auto metal = Lit("Trophy" + std::to_string(i), metals[i], 0.85f, 1.0f);
        Box("Plinth", t, {x, 0.06f, -0.13f}, {0.14f, 0.07f, 0.14f}, Lit("Plinth", Ink, 0.5f));
        Round("Stem", t, {x, 0.095f, -0.13f}, 0.04f, 0.015f, h * 0.3f, metal);
        // Starts where the stem ends. With h = 0.36 the cup runs from 0.203 to 0.401, so stem and
        // cup together fill 0.85 of h.
        Round("Cup", t, {x, 0.095f + h * 0.3f, -0.13f}, 0.03f, 0.09f, h * 0.55f, metal);
        for (float side : {-1.0f, 1.0f})
            Box("Handle", t, {x + side * 0.085f, 0.095f + h * 0.62f, -0.13f}, {0.02f, 0.09f, 0.02f}, metal);
    }
    return go;
}

GameObject* ToolBoard(const Placement& at, const GarageStyle& style)
{
    GameObject* go = Root("ToolBoard", at);
    Engine::Transform* t = go->transform();
    Box("Frame", t, {0.0f, 0.0f, -0.01f}, {1.9f, 1.2f, 0.02f}, Lit("ToolBoardFrame", Color(0.3f, 0.3f, 0.32f, 1.0f), 0.5f, 0.6f));
    auto board = Lit("ToolBoardPegs", Color::white(), 0.1f);
    board->SetMainTexture(DecorationMeshes::PegboardTexture());
    // The last two arguments follow the panel's proportions, 1.8 / 9 = 1.1 / 5.5 = 0.2, to keep
    // the holes evenly spaced both ways; resize the panel and they must change too.
    GarageKit::Panel("Pegs", t, {0.0f, 0.0f, -0.022f}, 1.8f, 1.1f, Quaternion::identity(), board, 9.0f, 5.5f);
    auto steel = Lit("ToolSteel", Steel, 0.8f, 1.0f);
    auto grip = Lit("ToolGrip", style.Accent, 0.4f);
    auto handle = Lit("ToolHandle", Wood, 0.3f);
    // Spanners in a row, smallest first.
    for (int i = 0; i < 5; ++i) {
        const float x = -0.75f + 0.1f * static_cast<float>(i);
        // Lengths run from 0.26 to 0.42 about a shared centre, so a longer shaft grows both ways
        // and its jaw climbs from 0.31 to 0.39.
        const float length = 0.26f + 0.04f * static_cast<float>(i);
        Box("SpannerShaft", t, {x, 0.18f, -0.04f}, {0.025f, length, 0.012f}, steel);
        Box("SpannerJaw", t, {x, 0.18f + length * 0.5f, -0.04f}, {0.06f, 0.04f, 0.012f}, steel);
    }
    // A hammer.
    Box("HammerHandle", t, {-0.12f, 0.05f, -0.045f}, {0.035f, 0.42f, 0.025f}, handle);
    Box("HammerHead", t, {-0.12f, 0.28f, -0.05f}, {0.16f, 0.06f, 0.05f}, steel);
    // Screwdrivers.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.15f + 0.09f * static_cast<float>(i);
        Box("DriverGrip", t, {x, 0.3f, -0.045f}, {0.035f, 0.12f, 0.035f}, grip);
        Box("DriverShaft", t, {x, 0.15f, -0.04f}, {0.01f, 0.2f, 0.01f}, steel);
    }
    // A saw.
    Box("SawBlade", t, {0.45f, -0.3f, -0.035f}, {0.55f, 0.12f, 0.005f}, steel);
    Box("SawHandle", t, {0.78f, -0.28f, -0.04f}, {0.12f, 0.14f, 0.03f}, handle);
    // Pliers.
    for (float side : {-1.0f, 1.0f})
        Box("Pliers", t, {-0.4f + side * 0.02f, -0.28f, -0.04f}, {0.025f, 0.3f, 0.015f}, grip, Quaternion::Euler(0.0f, 0.0f, side * 8.0f));
    return go;
}

GameObject* PendantLamps(const Placement& at, int count, float spacing)
{
    GameObject* go = Root("PendantLamps", at);
    Engine::Transform* t = go->transform();
    auto cord = Lit("LampCord", Ink, 0.2f);
    auto shade = Lit("PendantShade", Color(0.15f, 0.35f, 0.3f, 1.0f), 0.7f, 0.6f);
    auto bulb = Unlit("PendantBulb", WarmLight);
    // Heights are measured down from the ceiling, so the placement must be at floor level, or the
    // lamps would shift by its height.
    const float ceiling = GarageRoomSize::Height;
    for (int i = 0; i < count; ++i) {
        // Centres the row for odd and even counts: 3 lamps 1.6 apart stand at -1.6, 0 and 1.6, and
        // 2 at -0.8 and 0.8. Zero leaves an empty root.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
        Box("Cord", t, {x, ceiling - 0.45f, 0.0f}, {0.015f, 0.9f, 0.015f}, cord);
        Round("Shade", t, {x, ceiling - 1.15f, 0.0f}, 0.26f, 0.06f, 0.26f, shade);
        Ball("Bulb", t, {x, ceiling - 1.15f, 0.0f}, {0.12f, 0.12f, 0.12f}, bulb);
    }
    return go;
}

GameObject* TyreRack(const Placement& at)
{
    // The cut-off animates this prop, so each part needs a CutoffLit material; one with an
    // ordinary material wouldn't build up from the floor with the rest.
    GameObject* go = Root("TyreRack", at, Decoration::EAnimationType::AnimateCufoff);
    Engine::Transform* t = go->transform();
    auto frame = DecorationMeshes::CutoffLit("RackFrame", Color(0.25f, 0.45f, 0.75f, 1.0f), 0.5f, 0.6f);
    auto rubber = DecorationMeshes::CutoffLit("Tyre", Color(0.07f, 0.07f, 0.08f, 1.0f), 0.25f);
    auto rim = DecorationMeshes::CutoffLit("TyreRim", Steel, 0.8f, 1.0f);
    for (float x : {-0.8f, 0.8f}) {
        Box("Upright", t, {x, 0.75f, -0.2f}, {0.05f, 1.5f, 0.05f}, frame);
        Box("Upright", t, {x, 0.75f, 0.2f}, {0.05f, 1.5f, 0.05f}, frame);
    }
    for (float y : {0.12f, 0.85f})
        for (float z : {-0.2f, 0.2f}) Box("Bar", t, {0.0f, y, z}, {1.65f, 0.04f, 0.04f}, frame);
    // Two tyres standing on each level, axis across the rack.
    const Quaternion sideways = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    for (float y : {0.14f, 0.87f})
        for (float x : {-0.38f, 0.38f}) {
            // y is the top of a bar, 0.12 + 0.02 = 0.14, and adding the radius puts the tyre's
            // lowest point there. The upper pair ends at 1.49, just under the uprights' 1.5.
            const Vector3 centre(x, y + 0.31f, 0.0f);
            // The quarter turn points the axis at -X, so the tyre starts half its width toward +X
            // to end up centred. The rim is 0.005 wider on each side and so stays visible.
            Round("Tyre", t, centre + Vector3(0.11f, 0.0f, 0.0f), 0.31f, 0.31f, 0.22f, rubber, sideways);
            Round("Rim", t, centre + Vector3(0.115f, 0.0f, 0.0f), 0.19f, 0.19f, 0.23f, rim, sideways);
        }
    return go;
}

GameObject* ToolChest(const Placement& at, const GarageStyle& style)
{
    GameObject* go = Root("ToolChest", at, Decoration::EAnimationType::AnimateCufoff);
    Engine::Transform* t = go->transform();
    auto body = DecorationMeshes::CutoffLit("ChestBody", Color(0.8f, 0.14f, 0.12f, 1.0f), 0.7f, 0.3f);
    auto drawer = DecorationMeshes::CutoffLit("ChestDrawer", Color(0.88f, 0.2f, 0.17f, 1.0f), 0.7f, 0.3f);
    auto metal = DecorationMeshes::CutoffLit("ChestHandle", Steel, 0.8f, 1.0f);
    Box("Body", t, {0.0f, 0.58f, 0.0f}, {0.95f, 1.0f, 0.5f}, body);
    Box("Top", t, {0.0f, 1.1f, 0.0f}, {0.98f, 0.04f, 0.53f}, DecorationMeshes::CutoffLit("ChestTop", Ink, 0.4f));
    for (int i = 0; i < 6; ++i) {
        // Drawers 0.12 high at a step of 0.15 leave gaps of 0.03. The sixth ends at 1.01, so there
        // is no room for another below the top.
        const float y = 0.2f + 0.15f * static_cast<float>(i);
        Box("Drawer", t, {0.0f, y, -0.255f}, {0.86f, 0.12f, 0.02f}, drawer);
        Box("Handle", t, {0.0f, y + 0.02f, -0.275f}, {0.5f, 0.02f, 0.02f}, metal);
    }
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.2f, 0.2f}) Round("Castor", t, {x, 0.0f, z}, 0.04f, 0.04f, 0.08f, DecorationMeshes::CutoffLit("Castor", Ink));
    // The stripe overlaps the last drawer's upper edge by 0.005 and lies 0.001 farther forward, so
    // it stays in front there.
    Box("Stripe", t, {0.0f, 1.02f, -0.256f}, {0.86f, 0.03f, 0.02f}, DecorationMeshes::CutoffLit("ChestStripe", style.Accent));
    return go;
}

GameObject* Bunting(const Placement& at, float length, const GarageStyle& style)
{
    GameObject* go = Root("Bunting", at);
    Engine::Transform* t = go->transform();
    Box("String", t, {0.0f, 0.0f, 0.0f}, {length, 0.012f, 0.012f}, Lit("BuntingString", Color(0.9f, 0.9f, 0.9f, 1.0f)));
    const Color colors[] = {style.Accent, Color(0.98f, 0.82f, 0.2f, 1.0f), Color::white(), Color(0.2f, 0.6f, 0.95f, 1.0f)};
    // Whole flags only: 12.6 / 0.32 = 39.4 gives 39, with the remainder left bare at the +X end. A
    // length below 0.32 gives just the string.
    const int flags = static_cast<int>(length / 0.32f);
    static const std::shared_ptr<Engine::Mesh> pennant = DecorationMeshes::Pennant(0.24f, 0.3f);
    for (int i = 0; i < flags; ++i) {
        const float x = -length * 0.5f + 0.16f + 0.32f * static_cast<float>(i);
        // The string sags a little toward its middle.
        const float u = (x / length) * 2.0f;
        // The drop follows a parabola, since u runs from about -1 to 1: 0.12 in the middle and
        // almost nothing at the ends. For length 12.6 the first flag has x = -6.14, u = -0.975 and
        // a drop of about 0.006.
        MeshPart("Flag", t, pennant, Lit("Flag" + std::to_string(i % 4), colors[i % 4], 0.2f), {x, -0.12f * (1.0f - u * u), 0.0f});
    }
    return go;
}

} // namespace Content::DecorationProps
