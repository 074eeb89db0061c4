/*
 * Checks how a garage's decorations follow its level, both when the scene appears and in the
 * animated show after an upgrade. A controller reads the owned level when it becomes active and
 * switches the objects of its sections to match. An upgrade signal then makes it visit the changed
 * sections in turn: the section's camera flies, old objects leave and new ones appear, with the
 * interface hidden throughout. The fixture builds small sections by hand and writes signals and
 * interface calls into one event list, so their order can be compared.
 */
#include "career/garages/GarageInfo.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/GaragesState.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/garages/decorations/GarageDecorationObject.h"
#include "career/garages/decorations/GarageLevelDecorationController.h"
#include "career/garages/decorations/GarageSection.h"
#include "content/garages/GarageDecorations.h"
#include "content/garages/GarageStyle.h"
#include "core/save/GameState.h"
#include "core/signals/GarageSignals.h"
#include "engine/cameras/CameraPath.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Garage::GarageScene::Decorations::GarageDecorationObject;
using Garage::GarageScene::Decorations::GarageLevelDecorationController;
using Garage::GarageScene::Decorations::GarageLevelObjects;
using Garage::GarageScene::Decorations::GarageSection;
using Garage::Signals::GarageUpgradedSignal;

// Used for the catalogue entry, the saved garage and the signals alike; a signal with another id
// must be ignored.
constexpr const char* GarageId = "garage_gaming";

// Builds the parts of a garage scene from code. A test saves a level with OwnAtLevel, makes
// objects and sections, and calls Controller last, since the level is read when the controller is
// activated.
class GarageDecorationsTest : public Engine::Testing::FrameDriver {
protected:
    GarageDecorationsTest()
    {
        garages.Garages.resize(1);
        garages.Garages[0].Id = GarageId;
        owned.Construct(garages, world.Persistent, world.Bus, world.Wallet, [] { return 1; });
        // Signals and interface calls share one list, which is how the tests see that "begin"
        // comes before hiding the interface and "end" after giving it back.
        world.Bus.Subscribe<Garage::Signals::GarageUpgradeAnimationBeginSignal>([this] { events.push_back("begin"); });
        world.Bus.Subscribe<Garage::Signals::GarageUpgradeAnimationEndSignal>([this] { events.push_back("end"); });
    }

    void OwnAtLevel(int level)
    {
        // Replaces the whole garage state, so nothing from an earlier level remains. A controller
        // that is already active has to be switched off and on to pick up the new level.
        world.Persistent.State->Garages = std::make_shared<Career::GaragesState>();
        world.Persistent.State->Garages->OwnedGarages.emplace();
        world.Persistent.State->Garages->OwnedGarages->push_back({GarageId, level});
        world.Persistent.State->Garages->SelectedGarageIndex = 0;
    }
    // A cube, optionally animated by the show.
    Engine::GameObject* Thing(const std::string& name, bool decoration = true,
                              GarageDecorationObject::EAnimationType type = GarageDecorationObject::EAnimationType::ScaleUp)
    {
        Engine::GameObject* go = Create(name);
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Cube(1.0f));
        // Each cube gets its own material, so a cutoff height set on one does not show on another.
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>("Lit"));
        // Lifts the one-unit cube by half its size, so it stands on the ground and spans 0 to 1 in
        // height.
        go->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
        // Without this component the object has no animation and is simply switched on or off at
        // the half way point.
        if (decoration) go->AddComponent<GarageDecorationObject>()->SetAnimationType(type);
        return go;
    }
    // Makes a section with everything the show moves: a camera at idle priority, a path for its
    // dolly and a look-at target of its own. These starting values matter, because the show must
    // put them back when the section is done.
    GarageSection* Section(const std::string& name, std::vector<GarageLevelObjects> levels)
    {
        auto* section = Create(name)->AddComponent<GarageSection>();
        section->SetLevels(std::move(levels));
        Engine::GameObject* path = Create(name + "Path");
        auto* cameraPath = path->AddComponent<Engine::CameraPath>();
        cameraPath->SetWaypoints({{0.0f, 2.0f, -4.0f}, {4.0f, 2.0f, -4.0f}});
        auto* camera = Create(name + "Camera")->AddComponent<Engine::VirtualCamera>();
        camera->SetPriority(GarageSection::IdleCameraPriority);
        // The baseline for the dynamic zoom: the show goes below 50 and must return to it.
        camera->lens.FieldOfView = 50.0f;
        camera->dolly().SetPath(cameraPath);
        camera->SetLookAt(Create(name + "LookAt")->transform());
        section->SetVirtualCamera(camera);
        section->SetEnableDynamicZoom(true);
        return section;
    }
    GarageLevelDecorationController* Controller(std::vector<Engine::Ref<GarageSection>> sections)
    {
        // Created inactive, so that Construct and SetSections are finished before activation makes
        // the controller read the level and apply it.
        Engine::GameObject* go = Create("Decorations", nullptr, false);
        auto* controller = go->AddComponent<GarageLevelDecorationController>();
        controller->Construct(world.Bus, &owned, [this](bool visible) { events.push_back(visible ? "ui shown" : "ui hidden"); });
        controller->SetSections(std::move(sections));
        go->SetActive(true);
        return controller;
    }
    // Reads each object's own active flag in the order given, so a whole level can be compared as
    // one row.
    static std::vector<bool> Active(const std::vector<Engine::GameObject*>& objects)
    {
        std::vector<bool> active;
        for (auto* go : objects) active.push_back(go->activeSelf());
        return active;
    }

    CareerTesting::CareerTestWorld world;
    Career::GaragesCollection garages;
    // Declared after the catalogue and the world it is constructed with, so it is destroyed before
    // them.
    Career::OwnedGaragesManager owned;
    std::vector<std::string> events;
};

TEST_F(GarageDecorationsTest, TheSceneShowsTheObjectsOfTheSelectedGaragesLevel)
{
    // Objects only at their level: 2, 3; additive from their level on: 1, 2, 3, 4; listed twice:
    // only at 1 and at 2 (the first level's crate), only at 2 and from 3 on.
    std::vector<Engine::GameObject*> objects;
    for (const char* name : {"only2", "only3", "from1", "from2", "from3", "from4", "only1and2", "only2from3"})
        objects.push_back(Thing(name));
    // Each entry is a level, the objects shown at that level only, and the objects added from that
    // level on. For example objects[7] is in the first list of level 2 and the second list of
    // level 3, so it is off at level 1 and on from level 2.
    GarageSection* section = Section("Wall", {{1, {objects[6]}, {objects[2]}},
                                              {2, {objects[0], objects[6], objects[7]}, {objects[3]}},
                                              {3, {objects[1]}, {objects[4], objects[7]}},
                                              {4, {}, {objects[5]}}});
    // At level 2, for instance, the first list gives only2, only1and2 and only2from3, and the
    // additive lists of levels 1 and 2 give from1 and from2. Level 6 lies above the last entry and
    // must look like level 4.
    const struct {
        int level;
        std::vector<bool> active;
    } cases[] = {{1, {false, false, true, false, false, false, true, false}},
                 {2, {true, false, true, true, false, false, true, true}},
                 {3, {false, true, true, true, true, false, false, true}},
                 {4, {false, false, true, true, true, true, false, true}},
                 {6, {false, false, true, true, true, true, false, true}}};
    // The objects keep the flags of the previous round, so the controller also has to switch
    // things off: only2 is still on when level 3 is applied.
    for (const auto& c : cases) {
        OwnAtLevel(c.level);
        GarageLevelDecorationController* controller = Controller({section});
        EXPECT_EQ(Active(objects), c.active) << "level " << c.level;
        EXPECT_EQ(controller->garageId(), GarageId);
        // Removes this round's controller before the next one is made, so that a single controller
        // decides what is visible.
        Engine::DestroyImmediate(controller->gameObject());
    }
}

TEST_F(GarageDecorationsTest, AnUpgradeShowsSectionBySectionWithTheInterfaceHidden)
{
    OwnAtLevel(2);
    Engine::GameObject* kept = Thing("shared");       // level 2 only and level 3 on: stays
    Engine::GameObject* oldOne = Thing("old");        // level 2 only: shrinks away
    Engine::GameObject* built = Thing("built", true, GarageDecorationObject::EAnimationType::AnimateCufoff);
    Engine::GameObject* plain = Thing("plain", false); // no decoration component: swapped at once
    Engine::GameObject* grown = Thing("grown");
    // Going from level 2 to 3 removes oldOne, adds built and grown, and leaves kept alone because
    // both levels show it.
    GarageSection* first = Section("First", {{2, {kept, oldOne}, {}}, {3, {}, {kept, built, grown}}});
    GarageSection* second = Section("Second", {{3, {}, {plain}}});
    // Has no entry for level 3 and its object carries over from level 2, so this section has
    // nothing to show. It is passed in between the other two to check that the show goes on past
    // it.
    GarageSection* unchanged = Section("Unchanged", {{2, {}, {Thing("always")}}});
    GarageLevelDecorationController* controller = Controller({first, unchanged, second});
    ASSERT_TRUE(oldOne->activeSelf());
    ASSERT_FALSE(built->activeSelf());
    // Camera and scale values are noted before the show, to tell later what was left alone or
    // restored.
    const Engine::Vector3 keptScale = kept->transform()->localScale();
    Engine::VirtualCamera* firstCamera = first->virtualCamera();
    Engine::VirtualCamera* secondCamera = second->virtualCamera();
    Engine::VirtualCamera* unchangedCamera = unchanged->virtualCamera();
    const Engine::Vector3 lookAtStart = firstCamera->lookAt()->position();

    world.Bus.Fire(GarageUpgradedSignal("garage_other", 2, 3));
    EXPECT_TRUE(events.empty()) << "another garage's upgrade is not shown";
    log().Clear();
    world.Bus.Fire(GarageUpgradedSignal(GarageId, 2, 3));
    // Both events are already there when Fire returns, with no frame stepped in between.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "ui hidden"}));
    EXPECT_TRUE(controller->IsShowing());
    EXPECT_EQ(firstCamera->priority(), GarageSection::ShowCameraPriority);

    // The first section's flight (1 s): the objects change at half way.
    StepSeconds(0.45);
    EXPECT_TRUE(oldOne->activeSelf());
    EXPECT_FALSE(built->activeSelf());
    EXPECT_GT(firstCamera->dolly().pathPosition(), 0.4f);
    EXPECT_NE(firstCamera->lookAt()->position(), lookAtStart) << "the look-at glides to the first new object";
    EXPECT_LT(firstCamera->lens.FieldOfView, 50.0f) << "and zooms in";
    // At 0.55 s the exchange has just happened. The old object's 0.9 s of shrinking started at
    // about 0.5 s and ends at about 1.4 s, after the first flight is over.
    StepSeconds(0.1);
    EXPECT_TRUE(built->activeSelf());
    EXPECT_TRUE(grown->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(kept->transform()->localScale(), keptScale) << "in both lists: left alone";
    EXPECT_TRUE(oldOne->activeSelf()) << "shrinking for 0.9 s";

    // At 1.05 s the first flight has ended, and the camera's priority, path position, target and
    // zoom must be back at their starting values.
    StepSeconds(0.5);
    EXPECT_EQ(firstCamera->priority(), GarageSection::IdleCameraPriority);
    EXPECT_EQ(firstCamera->dolly().pathPosition(), 0.0f);
    EXPECT_EQ(firstCamera->lookAt()->position(), lookAtStart);
    EXPECT_EQ(firstCamera->lens.FieldOfView, 50.0f);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info,
                               "Skipping section (Unchanged), there is no objects to manipulate for new level"));
    EXPECT_EQ(unchangedCamera->priority(), GarageSection::IdleCameraPriority) << "a skipped section does not move its camera";
    // The next section waits 0.3 s after the previous one restored its camera.
    EXPECT_EQ(secondCamera->priority(), GarageSection::ShowCameraPriority);
    // At 1.25 s the 0.3 s wait, counted from about 1.0 s, is still running: the second camera has
    // its priority but has not moved.
    StepSeconds(0.2);
    EXPECT_EQ(secondCamera->dolly().pathPosition(), 0.0f);
    // At 1.45 s the wait is over and the second flight has begun; the old object's shrinking, due
    // to end at about 1.4 s, is finished too.
    StepSeconds(0.2);
    EXPECT_GT(secondCamera->dolly().pathPosition(), 0.0f);
    EXPECT_FALSE(oldOne->activeSelf()) << "deactivated once shrunk";
    // The object is switched off with its scale left at zero, so the scale has to be set again
    // before it can be seen.
    EXPECT_EQ(oldOne->transform()->localScale(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_EQ(events.size(), 2u) << "the interface stays hidden between sections";

    // At 2.15 s the second flight, begun at about 1.3 s, is past its half way point at about 1.8
    // s.
    StepSeconds(0.7);
    EXPECT_TRUE(plain->activeSelf()) << "no animation: shown at once at half way";
    // At 2.75 s the last section is done. The interface comes back before the end signal, the
    // reverse of the order at the start.
    StepSeconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "ui hidden", "ui shown", "end"}));
    EXPECT_FALSE(controller->IsShowing());
    EXPECT_EQ(grown->transform()->localScale(), Engine::Vector3(1.0f, 1.0f, 1.0f)) << "grown to its own scale";
}

TEST_F(GarageDecorationsTest, ACutOffDecorationRunsItsHeightBetweenBelowItAndAboveIt)
{
    Engine::GameObject* go = Thing("chest", true, GarageDecorationObject::EAnimationType::AnimateCufoff);
    auto* decoration = go->GetComponent<GarageDecorationObject>();
    const Engine::Vector2 range = decoration->GetMinMaxWorldY(); // the cube spans 0..1
    EXPECT_FLOAT_EQ(range.x, 0.0f);
    // The upper bound lies 0.5 above the cube's top of 1, while the lower bound is the cube's
    // bottom itself.
    EXPECT_FLOAT_EQ(range.y, 1.5f);
    // Looks the material up again on each call, so the value is right even if the renderer's
    // material is replaced during the animation.
    const auto cutoff = [&] { return go->GetComponent<Engine::MeshRenderer>()->materials()[0]->GetFloat(GarageDecorationObject::CutoffHeightProperty); };

    bool done = false;
    decoration->AnimateIn(1.0f, [&] { done = true; });
    // The run begins 0.5 below the range, at 0 - 0.5, and ends 0.5 above it, at 1.5 + 0.5 = 2.
    // Beginning and end are thus clear of the cube, which is either fully cut away or fully shown.
    EXPECT_FLOAT_EQ(cutoff(), -0.5f);
    StepSeconds(0.5);
    // An even run would be at 0.75 here, the middle of -0.5 and 2. The wide limits leave room for
    // easing.
    EXPECT_GT(cutoff(), 0.4f);
    EXPECT_LT(cutoff(), 1.6f);
    StepSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(cutoff(), 2.0f);

    done = false;
    // Runs the same heights backwards, from 2 to -0.5, and must be finished within the 1.0 s
    // stepped below.
    decoration->AnimateOut(0.9f, [&] { done = true; });
    StepSeconds(1.0);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(cutoff(), -0.5f);
    EXPECT_TRUE(go->activeSelf()) << "the caller decides what follows";
}

TEST_F(GarageDecorationsTest, AShowCutShortStillGivesTheInterfaceBack)
{
    OwnAtLevel(1);
    GarageSection* section = Section("Only", {{2, {}, {Thing("new")}}});
    GarageLevelDecorationController* controller = Controller({section});
    world.Bus.Fire(GarageUpgradedSignal(GarageId, 1, 2));
    // Still before the half way point, so the show is cut off while the camera is flying and the
    // new object is not yet shown.
    StepSeconds(0.2);
    Engine::DestroyImmediate(controller->gameObject()); // the garage scene unloaded mid-show
    // Destroying the controller must close what it opened, in the same order as a full show;
    // otherwise the interface would stay hidden with nobody left to bring it back.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "ui hidden", "ui shown", "end"}));
}

// The garages' own decorations: every level adds to the scene and the last is far richer.
TEST_F(GarageDecorationsTest, EveryGarageSceneLooksRicherAtEachLevel)
{
    Engine::GameObject* scene = Create("Garage");
    Content::BuildGarageDecorations(Content::GarageStyle::For(GarageId), scene->transform());
    // Passing true includes inactive objects in the search, so the controller is found even if it
    // has not been activated yet.
    auto* controller = scene->GetComponentInChildren<GarageLevelDecorationController>(true);
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->sections().size(), 3u);
    // No interface callback is given, since this test starts no show and looks just at the state
    // applied on activation.
    controller->Construct(world.Bus, &owned, nullptr);
    // Applies a level and counts the renderers then found. The search is made without the flag
    // used above, so objects switched off for this level do not count.
    const auto renderersAt = [&](int level) {
        OwnAtLevel(level);
        // Switching off and on makes the controller read the level just saved; without it the
        // count would still be that of the level before.
        controller->gameObject()->SetActive(false);
        controller->gameObject()->SetActive(true);
        int count = 0;
        for (auto* renderer : scene->GetComponentsInChildren<Engine::MeshRenderer>()) count += renderer ? 1 : 0;
        return count;
    };
    int previous = renderersAt(Content::GarageDecorationLevels::First);
    const int first = previous;
    EXPECT_GT(first, 0) << "the first level is not bare";
    for (int level = Content::GarageDecorationLevels::First + 1; level <= Content::GarageDecorationLevels::Last; ++level) {
        const int count = renderersAt(level);
        // Strictly more at each step, so a level that merely swaps objects one for one does not
        // pass.
        EXPECT_GT(count, previous) << "level " << level;
        previous = count;
    }
    // With 10 renderers at the first level, for example, the last would need at least 41.
    EXPECT_GT(previous, first * 4);
    for (const auto& section : controller->sections()) {
        EXPECT_GE(section->levels().size(), 4u) << section->gameObject()->name();
        // The show flies this camera along its path and moves its look-at target, so a section
        // lacking one of these could not be presented after an upgrade.
        ASSERT_NE(section->virtualCamera(), nullptr);
        EXPECT_NE(section->virtualCamera()->dolly().path(), nullptr);
        EXPECT_NE(section->virtualCamera()->lookAt(), nullptr);
    }
}

} // namespace
