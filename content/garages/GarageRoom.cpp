/*
 * Builds the closed workshop room from GarageKit boxes and panels, all under one "Room" object.
 * BuildGarageRoom lays the shell first, then the doors, sign, floor markings, furniture, lamps and
 * lights. Most helpers create a parent object at a floor-level point and place their parts in its
 * local frame, where -Z points into the room and the facing rotation turns the whole piece to its
 * wall. Many offsets are a centimetre or so and decide which surface shows in front, so they have
 * to be changed together.
 */
#include "content/garages/GarageRoom.h"

#include "content/garages/GarageKit.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace Content {

using namespace GarageKit;
using Engine::Color;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Factors below 1 darken and factors above 1 lighten, as the bench drawers do with 1.5. Alpha is
// set to 1 whatever the input had.
Color Shade(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, 1.0f); }

// A wall panel facing into the room, with a darker band along its foot.
void Wall(const std::string& name, Engine::Transform* parent, Vector3 baseCentre, float width, Quaternion facing,
          const GarageStyle& style)
{
    const float h = GarageRoomSize::Height;
    // baseCentre is at floor level while a panel is placed by its centre, hence the lift by half
    // the height: 2.3 for a height of 4.6.
    Panel(name, parent, baseCentre + Vector3(0.0f, h * 0.5f, 0.0f), width, h, facing, Lit(name, style.Wall, 0.15f));
    // The band stands a hair off the wall, toward the room.
    const Vector3 inward = facing * Vector3(0.0f, 0.0f, -0.02f);
    // Centred at 0.6 and 1.2 high, the band runs from the floor to 1.2. The facing turns the
    // offset as well: on the left wall, local -Z becomes +X.
    Panel(name + "Band", parent, baseCentre + Vector3(0.0f, 0.6f, 0.0f) + inward, width, 1.2f, facing,
          Lit(name + "Band", style.Wainscot, 0.35f));
    // The stripe spans 1.21 to 1.31, just over the band, and stands 0.03 off the wall where the
    // band stands 0.02.
    Panel(name + "Stripe", parent, baseCentre + Vector3(0.0f, 1.26f, 0.0f) + inward * 1.5f, width, 0.1f, facing,
          Unlit(name + "Stripe", style.Accent));
}

// A sectional roll-up door: frame, slats and a handle bar, in a wall facing `facing`.
void RollUpDoor(const std::string& name, Engine::Transform* parent, Vector3 baseCentre, float width, float height,
                Quaternion facing, const GarageStyle& style)
{
    // The origin is the middle of the opening at floor level, so the parts below need no knowledge
    // of which wall they are on.
    Engine::GameObject* door = Engine::GameObject::Create(name, parent);
    door->transform()->SetLocalPositionAndRotation(baseCentre, facing);
    Engine::Transform* t = door->transform();
    auto frame = Lit(name + "Frame", Shade(style.Door, 0.55f), 0.5f, 0.6f);
    // The posts stand outside the opening: for a width of 4.2 the left one spans -2.34 to -2.1,
    // ending where the slats begin.
    Box("FrameLeft", t, {-width * 0.5f - 0.12f, height * 0.5f, -0.05f}, {0.24f, height + 0.24f, 0.12f}, frame);
    Box("FrameRight", t, {width * 0.5f + 0.12f, height * 0.5f, -0.05f}, {0.24f, height + 0.24f, 0.12f}, frame);
    // The extra 0.48 is the width of both posts, so the beam ends flush with their outer sides.
    Box("FrameTop", t, {0.0f, height + 0.12f, -0.05f}, {width + 0.48f, 0.24f, 0.12f}, frame);
    auto slat = Lit(name + "Slat", style.Door, 0.45f, 0.4f);
    auto groove = Lit(name + "Groove", Shade(style.Door, 0.6f), 0.3f, 0.3f);
    const int slats = 8;
    for (int i = 0; i < slats; ++i) {
        // Centre of slat i, counted from the floor. With a height of 3.4 the pitch is 0.425, so
        // slat 0 sits at 0.2125 and slat 1 at 0.6375.
        const float y = height * (static_cast<float>(i) + 0.5f) / slats;
        Box("Slat" + std::to_string(i), t, {0.0f, y, -0.03f}, {width, height / slats - 0.04f, 0.05f}, slat);
        // The groove fills the 0.04 left between slats, at the lower edge of slat i: 0.425 for
        // slat 1. Its face is at -0.04 against the slat's -0.055, so it reads as recessed.
        Box("Groove" + std::to_string(i), t, {0.0f, y - height / slats * 0.5f, -0.02f}, {width, 0.04f, 0.04f}, groove);
    }
    Box("Handle", t, {0.0f, 0.45f, -0.09f}, {width * 0.3f, 0.06f, 0.06f}, frame);
    // Small windows in the third slat from the top let daylight show.
    auto glass = Unlit(name + "Glass", Color(0.72f, 0.84f, 0.95f, 1.0f));
    // The row is symmetric: a width of 4.2 puts the windows at -1.26, -0.42, 0.42 and 1.26. With a
    // height of 3.4 they sit at 2.72, within slat 6 counting from 0 at the floor, and their faces
    // stand in front of the slats.
    for (int i = 0; i < 4; ++i)
        Box("Window" + std::to_string(i), t, {-width * 0.3f + width * 0.2f * i, height * 0.8f, -0.06f}, {0.6f, 0.22f, 0.02f}, glass);
}

void SideDoor(Engine::Transform* parent, Vector3 baseCentre, Quaternion facing, const GarageStyle& style)
{
    Engine::GameObject* door = Engine::GameObject::Create("SideDoor", parent);
    door->transform()->SetLocalPositionAndRotation(baseCentre, facing);
    Engine::Transform* t = door->transform();
    Box("Frame", t, {0.0f, 1.1f, -0.03f}, {1.2f, 2.3f, 0.06f}, Lit("SideDoorFrame", Shade(style.Wainscot, 0.8f), 0.4f));
    // The leaf's face is at -0.085, ahead of the frame's at -0.06, and the handle's back starts
    // exactly there.
    Box("Leaf", t, {0.0f, 1.05f, -0.06f}, {1.0f, 2.1f, 0.05f}, Lit("SideDoorLeaf", style.Door, 0.4f, 0.2f));
    Box("Handle", t, {0.38f, 1.0f, -0.11f}, {0.14f, 0.04f, 0.05f}, Lit("SideDoorHandle", Color(0.8f, 0.8f, 0.82f, 1.0f), 0.8f, 1.0f));
    // Unlit, so the sign keeps its full colour whatever the lights do.
    Box("Sign", t, {0.0f, 2.45f, -0.05f}, {0.5f, 0.18f, 0.03f}, Unlit("ExitSign", Color(0.2f, 0.85f, 0.35f, 1.0f)));
}

// Shelves against a wall, filled with bottles and buckets of cleaning products.
void Shelves(Engine::Transform* parent, Vector3 centre, Quaternion facing, const GarageStyle& style)
{
    Engine::GameObject* shelves = Engine::GameObject::Create("Shelves", parent);
    shelves->transform()->SetLocalPositionAndRotation(centre, facing);
    Engine::Transform* t = shelves->transform();
    auto metal = Lit("ShelfMetal", Color(0.45f, 0.47f, 0.5f, 1.0f), 0.6f, 0.8f);
    for (float x : {-1.5f, 1.5f}) Box("Post", t, {x, 1.1f, 0.0f}, {0.06f, 2.2f, 0.5f}, metal);
    // The first product takes the garage's accent colour, which ties the shelves to the style; the
    // rest are fixed.
    const Color products[] = {style.Accent, Color(0.15f, 0.55f, 0.95f, 1.0f), Color(0.95f, 0.85f, 0.2f, 1.0f),
                              Color(0.2f, 0.8f, 0.45f, 1.0f), Color(0.95f, 0.35f, 0.3f, 1.0f)};
    for (int level = 0; level < 4; ++level) {
        // Shelves stand at 0.25, 0.85, 1.45 and 2.05, so the highest stays below the 2.2 top of
        // the posts.
        const float y = 0.25f + level * 0.6f;
        Box("Shelf" + std::to_string(level), t, {0.0f, y, 0.0f}, {3.1f, 0.04f, 0.5f}, metal);
        for (int i = 0; i < 6; ++i) {
            // Each level starts two colours further on, so columns do not repeat the colour
            // directly below. With six products and five colours, the first and last of a row
            // match.
            const Color& c = products[(level * 2 + i) % 5];
            // Heights cycle through 0.22, 0.28 and 0.34, which with the cap still fits the 0.6
            // between shelves.
            const float height = 0.22f + 0.06f * ((i + level) % 3);
            // y + 0.02 is the shelf's upper surface, and half the height on top of that stands the
            // product on it.
            Box("Product", t, {-1.25f + i * 0.5f, y + 0.02f + height * 0.5f, -0.05f}, {0.16f, height, 0.16f},
                Lit("Product", c, 0.7f));
            // The cap is sunk 0.005 into the product, so no gap shows between them.
            Box("Cap", t, {-1.25f + i * 0.5f, y + 0.04f + height, -0.05f}, {0.07f, 0.05f, 0.07f},
                Lit("Cap", Color(0.1f, 0.1f, 0.12f, 1.0f), 0.5f));
        }
    }
}

// A workbench with a vice, and a pegboard of hand tools above it.
void Workbench(Engine::Transform* parent, Vector3 centre, Quaternion facing, const GarageStyle& style)
{
    Engine::GameObject* bench = Engine::GameObject::Create("Workbench", parent);
    bench->transform()->SetLocalPositionAndRotation(centre, facing);
    Engine::Transform* t = bench->transform();
    auto wood = Lit("BenchTop", Color(0.55f, 0.38f, 0.22f, 1.0f), 0.25f);
    auto steel = Lit("BenchSteel", Shade(style.Wainscot, 1.2f), 0.5f, 0.6f);
    Box("Top", t, {0.0f, 0.9f, 0.0f}, {2.4f, 0.08f, 0.8f}, wood);
    // The cabinet spans 0.04 to 0.86 and so meets the underside of the top. Its front is at -0.30,
    // where the drawers' backs begin; moving it means moving them.
    Box("Cabinet", t, {0.0f, 0.45f, 0.05f}, {2.3f, 0.82f, 0.7f}, steel);
    for (int i = 0; i < 3; ++i)
        Box("Drawer" + std::to_string(i), t, {-0.75f + 0.75f * i, 0.6f, -0.31f}, {0.66f, 0.22f, 0.02f},
            Lit("Drawer", Shade(style.Wainscot, 1.5f), 0.6f, 0.5f));
    Box("Pegboard", t, {0.0f, 1.85f, 0.36f}, {2.4f, 1.2f, 0.04f}, Lit("Pegboard", Color(0.78f, 0.7f, 0.56f, 1.0f), 0.1f));
    const Color tools[] = {Color(0.85f, 0.2f, 0.2f, 1.0f), Color(0.2f, 0.35f, 0.85f, 1.0f), Color(0.9f, 0.75f, 0.15f, 1.0f)};
    // Length and colour both follow i % 3, so tools of one colour share one length, while i % 2
    // staggers the row. The tools hang 0.02 in front of the pegboard.
    for (int i = 0; i < 7; ++i)
        Box("Tool" + std::to_string(i), t, {-1.0f + i * 0.33f, 1.8f + 0.15f * (i % 2), 0.3f},
            {0.08f, 0.5f - 0.08f * (i % 3), 0.04f}, Lit("Tool", tools[i % 3], 0.6f, 0.5f));
    // The vice's underside is at 0.94, the upper surface of the bench top.
    Box("Vice", t, {0.9f, 1.02f, -0.1f}, {0.25f, 0.16f, 0.2f}, Lit("Vice", Color(0.2f, 0.4f, 0.3f, 1.0f), 0.5f, 0.7f));
}

// The pressure-washer cart and its hose reel next to the wash bay.
void WashStation(Engine::Transform* parent, Vector3 centre, const GarageStyle& style)
{
    Engine::GameObject* station = Engine::GameObject::Create("WashStation", parent);
    // The station stands free on the floor, so it has no facing and keeps the room's axes.
    station->transform()->SetLocalPosition(centre);
    Engine::Transform* t = station->transform();
    Box("Cart", t, {0.0f, 0.45f, 0.0f}, {0.7f, 0.8f, 0.5f}, Lit("WasherBody", style.Accent, 0.7f, 0.1f));
    Box("Motor", t, {0.0f, 0.95f, 0.0f}, {0.5f, 0.2f, 0.4f}, Lit("WasherMotor", Color(0.15f, 0.15f, 0.17f, 1.0f), 0.5f));
    Box("Reel", t, {0.0f, 0.55f, 0.3f}, {0.55f, 0.55f, 0.12f}, Lit("HoseReel", Color(0.1f, 0.1f, 0.1f, 1.0f), 0.4f));
    for (float x : {-0.3f, 0.3f}) Box("Wheel", t, {x, 0.08f, -0.2f}, {0.08f, 0.16f, 0.16f}, Lit("CartWheel", Color(0.08f, 0.08f, 0.08f, 1.0f)));
    Box("Bucket", t, {1.0f, 0.2f, 0.0f}, {0.34f, 0.4f, 0.34f}, Lit("Bucket", Color(0.2f, 0.5f, 0.9f, 1.0f), 0.6f));
    // The can's foot is at 0.39, just inside the bucket, whose top is at 0.4.
    Box("FoamCan", t, {1.0f, 0.48f, 0.0f}, {0.14f, 0.18f, 0.14f}, Lit("FoamCan", Color(0.95f, 0.95f, 0.97f, 1.0f), 0.8f));
}

} // namespace

void BuildGarageRoom(const GarageStyle& style, Engine::Transform* parent)
{
    Engine::GameObject* room = Engine::GameObject::Create("Room", parent);
    Engine::Transform* t = room->transform();
    // The room is 18 by 16. It is centred on the origin in Z but not in X, where the middle is 1,
    // because the second bay takes the +X side and the wash bay stays at the origin.
    const float width = GarageRoomSize::MaxX - GarageRoomSize::MinX;
    const float depth = GarageRoomSize::MaxZ - GarageRoomSize::MinZ;
    const float midX = (GarageRoomSize::MaxX + GarageRoomSize::MinX) * 0.5f;
    const float h = GarageRoomSize::Height;

    // Floor and ceiling.
    auto floor = Lit("Floor", Color::white(), 0.55f);
    floor->SetMainTexture(TileTexture(style.FloorTile, style.FloorGrout));
    // A panel faces -Z, so 90 degrees about X turns it upward and the ceiling's -90 turns it
    // downward. At 1.2 per tile the floor shows 15 by about 13.3 tiles.
    Panel("Floor", t, {midX, 0.0f, 0.0f}, width, depth, Quaternion::Euler(90.0f, 0.0f, 0.0f), floor, width / 1.2f, depth / 1.2f);
    // Lit from below only by the lamps, which the lights do not stand for: drawn unlit.
    Panel("Ceiling", t, {midX, h, 0.0f}, width, depth, Quaternion::Euler(-90.0f, 0.0f, 0.0f), Unlit("Ceiling", Shade(style.Wall, 0.62f)));

    // Walls: back (+Z), front (-Z), left (-X), right (+X), each facing into the room.
    const Quaternion faceBack = Quaternion::identity();
    // Turns a panel's -Z face to +Z, toward the room from the MinZ wall. The left and right
    // rotations do the same for +X and -X.
    const Quaternion faceFront = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    const Quaternion faceLeft = Quaternion::Euler(0.0f, -90.0f, 0.0f);
    const Quaternion faceRight = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Wall("BackWall", t, {midX, 0.0f, GarageRoomSize::MaxZ}, width, faceBack, style);
    Wall("FrontWall", t, {midX, 0.0f, GarageRoomSize::MinZ}, width, faceFront, style);
    // The side walls run along Z, so the room's depth is their width.
    Wall("LeftWall", t, {GarageRoomSize::MinX, 0.0f, 0.0f}, depth, faceLeft, style);
    Wall("RightWall", t, {GarageRoomSize::MaxX, 0.0f, 0.0f}, depth, faceRight, style);

    // Doors: the car comes in through the back roll-up door and leaves through the front one.
    RollUpDoor("BackDoor", t, {0.0f, 0.0f, GarageRoomSize::MaxZ - 0.01f}, 4.2f, 3.4f, faceBack, style);
    // With the 0.01 offset the grooves' faces stand 0.05 off the wall, ahead of the band and
    // stripe at 0.02 and 0.03, which would otherwise show through the door.
    RollUpDoor("FrontDoor", t, {0.0f, 0.0f, GarageRoomSize::MinZ + 0.01f}, 4.2f, 3.4f, faceFront, style);
    SideDoor(t, {GarageRoomSize::MinX + 0.01f, 0.0f, 4.5f}, faceLeft, style);

    // The studio's sign over the back door.
    Box("Sign", t, {0.0f, 4.05f, GarageRoomSize::MaxZ - 0.08f}, {3.0f, 0.5f, 0.08f}, Unlit("Sign", style.Accent));
    // Five plain blocks from -1.1 to 1.1, their backs resting on the sign's front face.
    for (int i = 0; i < 5; ++i)
        Box("SignLetter", t, {-1.1f + i * 0.55f, 4.05f, GarageRoomSize::MaxZ - 0.13f}, {0.32f, 0.3f, 0.02f},
            Unlit("SignLetter", Color(0.97f, 0.97f, 1.0f, 1.0f)));

    // The wash bay around slot 0: a painted frame, a centre line and the drain.
    auto marking = Unlit("BayMarking", style.Accent);
    // Half extents of the bay, giving 3.4 by 6.2 between line centres. The wet floor panel in
    // GarageScenes.cpp is sized to this frame.
    const float bayX = 1.7f;
    const float bayZ = 3.1f;
    for (float x : {-bayX, bayX}) Box("BayLine", t, {x, 0.006f, 0.0f}, {0.12f, 0.01f, bayZ * 2.0f}, marking);
    // The added 0.12 is one line width, which carries the end lines to the outer edges of the side
    // lines and closes the corners.
    for (float z : {-bayZ, bayZ}) Box("BayLine", t, {0.0f, 0.006f, z}, {bayX * 2.0f + 0.12f, 0.01f, 0.12f}, marking);
    Box("Drain", t, {0.0f, 0.006f, 0.0f}, {0.5f, 0.01f, 2.2f}, Lit("Drain", Color(0.18f, 0.19f, 0.2f, 1.0f), 0.6f, 0.8f));
    // The slots reach 0.014 above the floor while the drain stops at 0.011, so they stay visible
    // on top of it.
    for (int i = 0; i < 10; ++i)
        Box("DrainSlot", t, {0.0f, 0.012f, -1.0f + i * 0.22f}, {0.42f, 0.004f, 0.05f}, Unlit("DrainSlot", Color(0.05f, 0.05f, 0.06f, 1.0f)));
    // The second bay's parking lines.
    for (float x : {4.3f, 7.3f}) Box("ParkLine", t, {x, 0.006f, 0.6f}, {0.1f, 0.01f, 5.4f}, Unlit("ParkLine", Color(0.95f, 0.95f, 0.95f, 1.0f)));

    // Furniture.
    Shelves(t, {GarageRoomSize::MaxX - 0.3f, 0.0f, -3.5f}, faceRight, style);
    // Bench tops end 0.05 from the wall, as the shelves do, which clears the wall's band and
    // stripe.
    Workbench(t, {GarageRoomSize::MaxX - 0.45f, 0.0f, 4.5f}, faceRight, style);
    Workbench(t, {GarageRoomSize::MinX + 0.45f, 0.0f, -3.0f}, faceLeft, style);
    // Left of the bay: even the bucket, 1.0 to the right of the cart, ends near -2.03, outside the
    // line at -1.7.
    WashStation(t, {-3.2f, 0.0f, 2.2f}, style);

    // Ceiling lamps: long light bars over both bays.
    auto lamp = Unlit("LampBar", Color(1.0f, 0.98f, 0.93f, 1.0f));
    auto housing = Lit("LampHousing", Color(0.3f, 0.3f, 0.32f, 1.0f), 0.5f, 0.6f);
    // Two rows flank the centre of the wash bay, and the third hangs over the middle of the second
    // bay, whose lines are at 4.3 and 7.3.
    for (float x : {-1.2f, 1.2f, 5.8f})
        for (float z : {-3.0f, 3.0f}) {
            Box("LampHousing", t, {x, h - 0.08f, z}, {0.3f, 0.08f, 2.6f}, housing);
            // The lamp's top touches the housing's underside at h - 0.12.
            Box("Lamp", t, {x, h - 0.13f, z}, {0.2f, 0.02f, 2.4f}, lamp);
        }

    // Lights: a warm key from the lamps, a cool fill and a soft top light.
    auto light = [&](const std::string& name, Vector3 euler, const Color& color, float intensity) {
        // These lights get a rotation but no position, so the angles alone set them apart.
        Engine::GameObject* go = Engine::GameObject::Create(name, t);
        go->transform()->SetLocalRotation(Quaternion::Euler(euler));
        auto* l = go->AddComponent<Engine::Light>();
        l->SetColor(color);
        l->SetIntensity(intensity);
    };
    light("KeyLight", {50.0f, 35.0f, 0.0f}, style.KeyLight, 0.6f);
    // Its heading is 185 degrees from the key light's, nearly opposite, so it reaches the sides
    // the key leaves dark.
    light("FillLight", {25.0f, -150.0f, 0.0f}, style.FillLight, 0.35f);
    light("TopLight", {88.0f, 0.0f, 0.0f}, Color::white(), 0.2f);
    light("SideLight", {15.0f, 95.0f, 0.0f}, style.KeyLight, 0.25f);
}

} // namespace Content
