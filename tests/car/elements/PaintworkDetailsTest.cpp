// Leaves, hard-dirt patches and paint scratches: what they start as for a job, how tool hits
// change them, and their finish effects.
#include "car/elements/CarHardDirt.h"
#include "car/elements/CarLeafs.h"
#include "car/elements/CarPaintScratch.h"
#include "content/cars/CarElementMaterials.h"
#include "content/cars/PaintworkDetailsBuilder.h"
#include "content/tools/ToolEffects.h"
#include "content/ui/CatalogueArt.h"
#include "core/catalogues/ScratchTexturesCollection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/car/elements/ElementsFixture.h"

#include <gtest/gtest.h>

namespace ElementsTesting {
namespace {

using namespace Cars::CarElements;
using Career::TaskState;
using Engine::Vector3;

// The first flag says the job has the stage, the second that it is already completed; only the
// pair true and false leaves work to do.
const TaskState Pending{true, false};
const TaskState Done{true, true};
const TaskState Off{false, false};

class PaintworkFixture : public ElementsFixture {
protected:
    // Patches need the hard dirt material under its id, and scratches take their texture from the
    // collection.
    void BindCarExtras(Engine::DiContainer& c) override
    {
        c.BindInstance(hardDirtMaterial).WithId(Core::EInjectedAssetId::HardDirtMaterial);
        c.BindInstance(std::make_shared<Core::Catalogues::ScratchTexturesCollection>(Content::CatalogueArt::ScratchTextures()));
    }

    // Call it before StartCar, since the patch takes its starting state from the job when the car
    // starts. Without an effect, PlayCompleted takes its immediate path.
    CarHardDirt* AddPatch(bool withEffect)
    {
        auto* go = MeshObject("HardDirt", Engine::PrimitiveMeshes::Cube(0.2f));
        auto* patch = go->AddComponent<CarHardDirt>();
        patch->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>());
        if (withEffect)
            patch->SetCompletedEffect(Content::Tools::ToolEffects::Sparkle(go->transform()));
        return patch;
    }

    // The position matters: hits count by their distance from it.
    CarPaintScratch* AddScratch(const Vector3& at)
    {
        auto* go = Create("Scratch", root->transform());
        go->transform()->SetPosition(at);
        return go->AddComponent<CarPaintScratch>();
    }

    // A roof of `size` on the car's collider layer, its top at y = 0.
    void AddRoof(const Vector3& centre, const Vector3& size)
    {
        auto* go = Create("Roof", root->transform());
        // The box is centred on its object, so the object is lowered by half the height: a roof
        // 0.2 high sits at y = -0.1 and its top comes out at 0.
        go->transform()->SetPosition(centre - Vector3(0, size.y * 0.5f, 0));
        go->AddComponent<Engine::BoxCollider>()->size = size;
        go->SetLayer(Core::AppConstants::CarColliderLayerIndex);
    }

    // The leaves are generated while the car starts, so mesh, material, drop area and any
    // SetLeafsNumber call have to come before StartCar.
    CarLeafs* AddLeafs(const Engine::Vector2& area)
    {
        auto* go = Create("Leafs", root->transform());
        auto* leafs = go->AddComponent<CarLeafs>();
        leafs->SetMesh(Content::PaintworkDetailsBuilder::LeafMesh());
        leafs->SetLeafMaterial(Content::PaintworkDetailsBuilder::LeafMaterial());
        leafs->SetSpawner(area, Vector3(0, 5, 0));
        return leafs;
    }

    std::shared_ptr<Engine::Material> hardDirtMaterial = Content::CarElementMaterials::HardDirtMaterial();
};

// -- hard dirt

TEST_F(PaintworkFixture, APendingPatchStartsWholeOnItsOwnMaterialAndFadesByWhatIsRemoved)
{
    job->RemoveHardDirt = Pending;
    CarHardDirt* patch = AddPatch(false);
    StartCar();
    ASSERT_TRUE(patch->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(patch->GetVisibility(), 1.0f);
    ASSERT_NE(patch->material(), nullptr);
    // Fading writes to the material, so the patch must draw with a copy of its own; on the bound
    // one it would fade every user of that material.
    EXPECT_NE(patch->material(), hardDirtMaterial);
    EXPECT_EQ(patch->gameObject()->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), patch->material());
    // Three times 0.3 leaves about 0.1, with a rounding error that calls for a tolerance here.
    for (int i = 0; i < 3; ++i)
        patch->Remove(0.3f);
    EXPECT_NEAR(patch->GetVisibility(), 0.1f, 1e-5f);
    EXPECT_NEAR(patch->material()->GetFloat(CarHardDirt::VisibilityShaderPropertyId()), 0.1f, 1e-5f);
    // Taking 0.3 from the remaining 0.1 stops at 0 instead of going negative, and a further hit
    // changes nothing.
    patch->Remove(0.3f);
    EXPECT_FLOAT_EQ(patch->GetVisibility(), 0.0f);
    patch->Remove(0.3f);
    EXPECT_FLOAT_EQ(patch->GetVisibility(), 0.0f);
    // A negative amount puts dirt back, up to the upper bound: 0 + 2 ends at 1.
    patch->Remove(-2.0f);
    EXPECT_FLOAT_EQ(patch->GetVisibility(), 1.0f);
    patch->Remove(0.5f);
    // From the half-removed state, so the drop to 0 comes from ForceClean and has to reach the
    // shader value as well.
    patch->ForceClean();
    EXPECT_FLOAT_EQ(patch->GetVisibility(), 0.0f);
    EXPECT_FLOAT_EQ(patch->material()->GetFloat(CarHardDirt::VisibilityShaderPropertyId()), 0.0f);
}

TEST_F(PaintworkFixture, APatchOfAJobWithoutThatStageToComeIsOff)
{
    // The stage is read as the car starts, so each pass needs a new job, root and car.
    for (const TaskState& stage : {Off, Done}) {
        SCOPED_TRACE(stage.Enable ? "completed" : "disabled");
        job = std::make_shared<Career::GameJob>();
        job->RemoveHardDirt = stage;
        root = Create("car", nullptr, false);
        car = root->AddComponent<Cars::Car>();
        CarHardDirt* patch = AddPatch(false);
        StartCar();
        EXPECT_FALSE(patch->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(patch->GetVisibility(), 0.0f);
    }
}

TEST_F(PaintworkFixture, APatchWithoutAnEffectFinishesInsideTheCallAfterSayingSo)
{
    job->RemoveHardDirt = Pending;
    CarHardDirt* patch = AddPatch(false);
    StartCar();
    bool finished = false;
    // With no effect there is nothing to wait for, so the action runs before PlayCompleted
    // returns.
    patch->PlayCompleted([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(log().Contains("Completed Effect is not set!"));
    patch->PlayCompleted({}); // no action is fine too
}

TEST_F(PaintworkFixture, APatchsEffectFinishesWhenItHasPlayedAndStoppingItDropsTheAction)
{
    job->RemoveHardDirt = Pending;
    CarHardDirt* patch = AddPatch(true);
    StartCar();
    int finished = 0;
    patch->PlayCompleted([&] { ++finished; });
    // Still 0 right after the call: with an effect, the action waits for the effect to end.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(RunUntil([&] { return finished == 1; }, 300));

    // The second run is stopped after three steps. The three seconds that follow would let an
    // action that was merely delayed show up, so a count still at 1 means that it was dropped.
    patch->PlayCompleted([&] { ++finished; });
    Step(3);
    patch->StopCompleted();
    StepSeconds(3.0);
    EXPECT_EQ(finished, 1);
}

// -- paint scratches

TEST_F(PaintworkFixture, AScratchTakesHitsUpToItsReachAndStaysBetweenNoneAndWhole)
{
    job->RemoveScratches = Pending;
    CarPaintScratch* scratch = AddScratch({0, 0, 0});
    StartCar();
    ASSERT_TRUE(scratch->gameObject()->activeSelf());
    EXPECT_NE(scratch->scratchTexture(), nullptr);
    // Unlike a dirt patch, a scratch of a pending stage starts invisible: the lamp raises its
    // visibility and the pad lowers it.
    EXPECT_FLOAT_EQ(scratch->Visibility, 0.0f);
    // The reach is 0.2 in any direction, edge included: the first hit lies right on it, the second
    // is about 0.14 away, the third is just past it.
    const struct {
        Vector3 At;
        bool Counts;
    } hits[] = {{{0.2f, 0, 0}, true}, {{0, 0.1f, 0.1f}, true}, {{0.2001f, 0, 0}, false}, {{0, 0, -0.3f}, false}};
    for (const auto& hit : hits) {
        SCOPED_TRACE(hit.At.x + hit.At.y + hit.At.z);
        // Both tools start from a known value: a counted lamp hit goes from 0.5 to 0.75 and the
        // pad then takes 0.5 off, leaving 0.25. A hit out of reach leaves 0.5 both times.
        scratch->Visibility = 0.5f;
        scratch->HandleHitLamp(hit.At, 0.25f);
        EXPECT_FLOAT_EQ(scratch->Visibility, hit.Counts ? 0.75f : 0.5f);
        scratch->HandleHitPad(hit.At, 0.5f);
        EXPECT_FLOAT_EQ(scratch->Visibility, hit.Counts ? 0.25f : 0.5f);
    }
    // Amounts far above the range show that the lamp stops at 1 and the pad at 0.
    scratch->HandleHitLamp({0, 0, 0}, 5.0f);
    EXPECT_FLOAT_EQ(scratch->Visibility, 1.0f);
    scratch->HandleHitPad({0, 0, 0}, 5.0f);
    EXPECT_FLOAT_EQ(scratch->Visibility, 0.0f);
    scratch->Visibility = 0.6f;
    scratch->Hide();
    EXPECT_FLOAT_EQ(scratch->Visibility, 0.0f);
}

TEST_F(PaintworkFixture, AScratchOfAJobWithoutItsStageIsOffButStillListed)
{
    job->RemoveScratches = Done;
    CarPaintScratch* scratch = AddScratch({0, 0, 0});
    StartCar();
    EXPECT_FALSE(scratch->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(scratch->Visibility, 0.0f);
    // The car's list has to include scratches whose objects are switched off.
    ASSERT_EQ(car->CarPaintScratches.size(), 1u);
}

TEST_F(PaintworkFixture, AScratchWithoutAnEffectFinishesInsideTheCall)
{
    job->RemoveScratches = Pending;
    CarPaintScratch* scratch = AddScratch({0, 0, 0});
    StartCar();
    bool finished = false;
    scratch->PlayCompleted([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(log().Contains("Completed Effect is not set!"));
}

// -- leaves

TEST_F(PaintworkFixture, NoLeavesUnlessTheCarShowsThemAndItsWashingIsToCome)
{
    // Each case breaks one condition: the car shows no leaves, the job has no washing, or the
    // washing is already done.
    const struct {
        const char* Name;
        bool Show;
        TaskState Washer;
    } cases[] = {{"not shown", false, Pending}, {"no washing", true, Off}, {"washed", true, Done}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        job = std::make_shared<Career::GameJob>();
        job->Car.ShowLeafs = c.Show;
        job->PressureWasher = c.Washer;
        root = Create("car", nullptr, false);
        car = root->AddComponent<Cars::Car>();
        // The roof lies under the drop area, so a missing roof can't be the reason for having no
        // leaves.
        AddRoof({0, 0, 0}, {4, 0.2f, 4});
        CarLeafs* leafs = AddLeafs({1, 1});
        StartCar();
        EXPECT_EQ(car->CarLeafs, leafs);
        EXPECT_EQ(leafs->particleSystem(), nullptr);
        // Tools may still hit such a car, so hitting and clearing must do nothing when there is no
        // particle system.
        leafs->HandleHit({0, 0, 0});
        leafs->RemoveAll();
        EXPECT_EQ(leafs->ParticlesAlive(), 0);
    }
}

TEST_F(PaintworkFixture, LeavesFallOnlyWhereTheCarIsBelowTheDropArea)
{
    job->Car.ShowLeafs = true;
    job->PressureWasher = Pending;
    // This roof spans x from 9.5 to 10.5, well away from the 1 by 1 drop area, so every drop
    // misses it.
    AddRoof({10, 0, 0}, {1, 0.2f, 1});
    CarLeafs* leafs = AddLeafs({1, 1});
    StartCar();
    // The particle system is made even when no leaf lands; only its count is 0.
    ASSERT_NE(leafs->particleSystem(), nullptr);
    EXPECT_EQ(leafs->ParticlesAlive(), 0);
    // The spelling has to match the logged text exactly.
    EXPECT_TRUE(log().Contains("Leafs: Generated 0 partices"));
}

TEST_F(PaintworkFixture, EveryDropOnTheCarLeavesALeafOfTheLeafSizeThatIsBlownOffSixAtATime)
{
    job->Car.ShowLeafs = true;
    job->PressureWasher = Pending;
    AddRoof({0, 0, 0}, {2, 0.2f, 2});
    CarLeafs* leafs = AddLeafs({1, 1});
    StartCar();
    // The roof, 2 by 2, covers the whole 1 by 1 drop area, so no drop is lost and the number used
    // without SetLeafsNumber, 800, arrives in full.
    ASSERT_EQ(leafs->ParticlesAlive(), 800);
    // Sized for the maximum, so that no live particle is left out of the copy.
    std::vector<Engine::Particle> particles(CarLeafs::MAX_PARTICLES_COUNT);
    const int count = leafs->particleSystem()->GetParticles(particles);
    for (int i = 0; i < count; ++i) {
        EXPECT_FLOAT_EQ(particles[static_cast<std::size_t>(i)].startSize, 0.15f);
        // Just under the roof's top, not on it.
        EXPECT_LT(particles[static_cast<std::size_t>(i)].position.y, -0.0099f);
        // Together with the check above this allows a depth of 0.01 to 0.05 under the top, with
        // 0.0001 to spare at either end.
        EXPECT_GT(particles[static_cast<std::size_t>(i)].position.y, -0.0501f);
    }
    Step(5); // lying leaves stay
    EXPECT_EQ(leafs->ParticlesAlive(), 800);

    leafs->HandleHit({0, 0, 0});
    leafs->HandleHit({0, 0, 0});
    // A leaf that is hit flies off before it dies, so the count is read half a second later: 800
    // less two hits of six is 788.
    StepSeconds(0.5);
    EXPECT_EQ(leafs->ParticlesAlive(), 788);
    // RemoveAll needs no such wait: the count is 0 with no step in between.
    leafs->RemoveAll();
    EXPECT_EQ(leafs->ParticlesAlive(), 0);
}

TEST_F(PaintworkFixture, ALeafOnItsWayIsNotTakenAgain)
{
    job->Car.ShowLeafs = true;
    job->PressureWasher = Pending;
    AddRoof({0, 0, 0}, {2, 0.2f, 2});
    CarLeafs* leafs = AddLeafs({0.05f, 0.05f}); // every leaf within reach of the middle
    // Eight is more than one hit takes and less than two: the first hit takes six and the second
    // has to find the other two. Had it picked leaves already flying, some would still be lying
    // there at the end.
    leafs->SetLeafsNumber(8);
    StartCar();
    ASSERT_EQ(leafs->ParticlesAlive(), 8);
    leafs->HandleHit({0, 0, 0});
    leafs->HandleHit({0, 0, 0});
    StepSeconds(0.5);
    EXPECT_EQ(leafs->ParticlesAlive(), 0);
}

} // namespace
} // namespace ElementsTesting
