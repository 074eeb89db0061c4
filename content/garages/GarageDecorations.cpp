/*
 * Furnishes the garage in three sections: wall art, lounge and workshop. Each section function
 * builds the props of all its levels at once and files them by level in a SectionLevels, then adds
 * a camera on a dolly path and a burst of sparkles. Section passes these to a GarageSection
 * component, and BuildGarageDecorations gives the finished sections to one controller. The section
 * objects are created without a placement of their own, so the coordinates in all three share the
 * origin of the decorations' root.
 */
#include "content/garages/GarageDecorations.h"

#include "career/garages/decorations/GarageLevelDecorationController.h"
#include "career/garages/decorations/GarageSection.h"
#include "content/garages/DecorationProps.h"
#include "content/garages/GarageKit.h"
#include "content/garages/GarageRoom.h"
#include "engine/cameras/CameraPath.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

#include <map>
#include <string>
#include <vector>

namespace Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Garage::GarageScene::Decorations::GarageLevelDecorationController;
using Garage::GarageScene::Decorations::GarageLevelObjects;
using Garage::GarageScene::Decorations::GarageSection;
namespace Props = DecorationProps;

namespace {

constexpr float BackWall = GarageRoomSize::MaxZ;
constexpr float RightWall = GarageRoomSize::MaxX;
// A wall-hung decoration stands a hair in front of its wall.
constexpr float OffWall = 0.02f;
// The turn of a decoration standing against the right wall, facing into the room.
constexpr float FacingLeft = 90.0f;

// The levels of one section as they are authored: what each level shows only at itself, and
// what it adds for good.
class SectionLevels {
public:
    // An object wanted at several levels is passed once for each, as Lounge does with the crate.
    void Only(int level, GameObject* go) { Entry(level).Objects.emplace_back(go); }
    // Filed just under the level where the object first appears; later levels don't repeat it.
    void From(int level, GameObject* go) { Entry(level).AdditiveObjects.emplace_back(go); }
    std::vector<GarageLevelObjects> Finish()
    {
        std::vector<GarageLevelObjects> levels;
        // The map keeps levels sorted, so the result ascends whatever the order of the Only and
        // From calls. The entries are moved out, so call Finish once, after the last of them.
        for (auto& [level, entry] : _levels) levels.push_back(std::move(entry));
        return levels;
    }

private:
    GarageLevelObjects& Entry(int level)
    {
        // The first mention of a level creates its entry, so a level with nothing filed gets none:
        // WallArt's list starts at 2.
        GarageLevelObjects& entry = _levels[level];
        entry.Level = level;
        return entry;
    }
    std::map<int, GarageLevelObjects> _levels;
};

// The show's camera of a section: it rides a short dolly past the section while looking at it.
Engine::VirtualCamera* ShowCamera(Engine::Transform* section, std::vector<Vector3> path, Vector3 lookAt)
{
    GameObject* dolly = GameObject::Create("ShowDolly", section);
    auto* cameraPath = dolly->AddComponent<Engine::CameraPath>();
    cameraPath->SetWaypoints(std::move(path));
    GameObject* target = GameObject::Create("ShowLookAt", section);
    // Target and path are both in the section's coordinates. The target is an object of its own
    // because the camera is given a transform to look at, not a point.
    target->transform()->SetLocalPosition(lookAt);
    GameObject* cameraObject = GameObject::Create("ShowCamera", section);
    auto* camera = cameraObject->AddComponent<Engine::VirtualCamera>();
    camera->lens.FieldOfView = 52.0f;
    camera->lens.NearClipPlane = 0.1f;
    camera->lens.FarClipPlane = 80.0f;
    camera->SetPriority(GarageSection::IdleCameraPriority);
    camera->SetBlendIn(0.4f);
    camera->dolly().SetPath(cameraPath);
    camera->SetLookAt(target->transform());
    return camera;
}

// A burst of sparkles over the section when its objects change.
Engine::ParticleSystem* Sparkles(Engine::Transform* section, Vector3 at, const GarageStyle& style)
{
    GameObject* go = GameObject::Create("UpgradeSparkles", section);
    go->transform()->SetLocalPosition(at);
    auto* particles = go->AddComponent<Engine::ParticleSystem>();
    // 120 a second for 0.6 seconds makes about 72 particles, below this cap. A higher rate or
    // longer duration needs a higher cap, or emission would stall.
    particles->main.maxParticles = 80;
    particles->main.duration = 0.6f;
    particles->main.loop = false;
    particles->main.playOnAwake = false;
    particles->main.startLifetime = {0.5f, 1.0f};
    particles->main.startSpeed = {0.6f, 1.6f};
    particles->main.startSize = {0.04f, 0.1f};
    particles->main.startColor = Color(1.0f, 0.95f, 0.7f, 1.0f);
    particles->main.simulationSpace = Engine::ParticleSimulationSpace::World;
    particles->emission.rateOverTime = 120.0f;
    // Keeps 0.4 of the accent and adds 0.6, so an accent channel between 0 and 1 ends between 0.6
    // and 1: a pale tint in any style.
    auto sparkle = GarageKit::Unlit("UpgradeSparkle", Color(style.Accent.r * 0.4f + 0.6f, style.Accent.g * 0.4f + 0.6f,
                                                             style.Accent.b * 0.4f + 0.6f, 0.9f));
    sparkle->SetTransparent(true);
    particles->renderer.sharedMaterial = sparkle;
    return particles;
}

// Puts the component on the section's own object. The levels are taken by value because Finish
// empties them, so callers move theirs in.
GarageSection* Section(Engine::Transform* t, SectionLevels levels, Engine::VirtualCamera* camera, Engine::ParticleSystem* sparkles)
{
    auto* section = t->gameObject()->AddComponent<GarageSection>();
    section->SetLevels(levels.Finish());
    section->SetVirtualCamera(camera);
    section->SetParticleSystems({Engine::Ref<Engine::ParticleSystem>(sparkles)});
    section->SetCameraAnimationDuration(2.2f);
    return section;
}

// Posters, a clock, a neon sign and trophies on the back wall over the lounge.
GarageSection* WallArt(Engine::Transform* parent, const GarageStyle& style)
{
    Engine::Transform* t = GameObject::Create("WallArt", parent)->transform();
    const float z = BackWall - OffWall;
    const auto on = [&](float x, float y) { return Props::Placement{t, {x, y, z}, 0.0f}; };
    SectionLevels levels;
    levels.From(2, Props::Poster(on(4.1f, 2.3f), 0, style));
    levels.From(3, Props::WallClock(on(8.9f, 3.1f), style));
    levels.From(3, Props::Poster(on(5.0f, 2.3f), 1, style));
    // The sign's lower edge is at 2.95 and the trophies on the shelf below reach about 2.85, which
    // leaves little room to move either.
    levels.From(4, Props::NeonSign(on(6.6f, 3.35f), style));
    levels.From(5, Props::Poster(on(8.9f, 1.95f), 2, style));
    levels.From(6, Props::TrophyShelf(on(6.6f, 2.45f)));
    auto* camera = ShowCamera(t, {{4.2f, 2.3f, 2.6f}, {6.6f, 2.5f, 3.0f}, {8.6f, 2.4f, 2.8f}}, {6.6f, 2.6f, BackWall});
    return Section(t, std::move(levels), camera, Sparkles(t, {6.6f, 2.8f, BackWall - 0.6f}, style));
}

// From a crate and a plastic chair to a sofa, a rug, lamps, plants and a television.
GarageSection* Lounge(Engine::Transform* parent, const GarageStyle& style)
{
    Engine::Transform* t = GameObject::Create("Lounge", parent)->transform();
    const auto at = [&](float x, float z, float yaw = 0.0f) { return Props::Placement{t, {x, 0.0f, z}, yaw}; };
    SectionLevels levels;
    // The make-do furniture stays through the second level, the sofa takes its place at the third.
    GameObject* crate = Props::OldCrate(at(5.6f, 7.2f, 12.0f));
    GameObject* chair = Props::PlasticChair(at(6.6f, 6.9f, -20.0f));
    // Both levels list the same two objects, not copies. The sofa covers x from 5.5 to 7.7 and
    // takes their ground, so neither may be filed under level 3 or added with From.
    for (int level : {1, 2}) {
        levels.Only(level, crate);
        levels.Only(level, chair);
    }
    levels.From(2, Props::PottedPlant(at(4.2f, 7.4f), 1.0f));
    levels.From(3, Props::Sofa(at(6.6f, 7.35f), style));
    levels.From(3, Props::CoffeeTable(at(6.6f, 6.15f), style));
    levels.From(4, Props::Rug(at(6.6f, 6.5f), style));
    levels.From(5, Props::FloorLamp(at(8.3f, 7.4f)));
    levels.From(5, Props::PottedPlant(at(9.3f, 7.3f), 1.6f));
    levels.From(6, Props::SideTable(at(4.9f, 7.35f)));
    levels.From(6, Props::WallTv({t, {RightWall - OffWall, 1.7f, 6.6f}, FacingLeft}, style));
    auto* camera = ShowCamera(t, {{3.6f, 1.7f, 3.2f}, {6.2f, 1.8f, 3.6f}, {8.2f, 1.9f, 3.4f}}, {6.6f, 0.6f, 6.9f});
    return Section(t, std::move(levels), camera, Sparkles(t, {6.6f, 0.8f, 6.6f}, style));
}

// The tool board, lamps, tyre rack, tool chest and bunting around the second bay.
GarageSection* Workshop(Engine::Transform* parent, const GarageStyle& style)
{
    Engine::Transform* t = GameObject::Create("Workshop", parent)->transform();
    SectionLevels levels;
    levels.From(2, Props::ToolBoard({t, {RightWall - OffWall, 1.85f, 1.9f}, FacingLeft}, style));
    // y stays 0 because PendantLamps works out its own heights from the ceiling.
    levels.From(3, Props::PendantLamps({t, {6.2f, 0.0f, 5.6f}, 0.0f}, 3, 1.6f));
    levels.From(4, Props::TyreRack({t, {RightWall - 0.45f, 0.0f, -0.4f}, FacingLeft}));
    // After the quarter turn the widths run along Z: the rack ends near 0.43 and the chest begins
    // at 0.51. The chest's top at 1.12 also stays below the tool board's lower edge at 1.25.
    levels.From(5, Props::ToolChest({t, {RightWall - 0.4f, 0.0f, 1.0f}, FacingLeft}, style));
    levels.From(6, Props::Bunting({t, {3.5f, 4.1f, 5.2f}, 0.0f}, 12.6f, style));
    auto* camera = ShowCamera(t, {{4.6f, 2.2f, -3.4f}, {5.4f, 2.4f, -1.0f}, {5.6f, 2.6f, 1.4f}}, {RightWall - 0.5f, 1.6f, 1.0f});
    return Section(t, std::move(levels), camera, Sparkles(t, {RightWall - 0.8f, 1.4f, 0.8f}, style));
}

} // namespace

void BuildGarageDecorations(const GarageStyle& style, Engine::Transform* parent)
{
    GameObject* root = GameObject::Create("Decorations", parent);
    Engine::Transform* t = root->transform();
    std::vector<Engine::Ref<GarageSection>> sections;
    sections.emplace_back(WallArt(t, style));
    sections.emplace_back(Lounge(t, style));
    sections.emplace_back(Workshop(t, style));
    // Handed over last, when each section already has its levels, camera and sparkles; the list
    // keeps the order of building.
    root->AddComponent<GarageLevelDecorationController>()->SetSections(std::move(sections));
}

} // namespace Content
