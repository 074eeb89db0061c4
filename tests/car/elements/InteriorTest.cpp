// The cabin's cleanable elements on a small car: mats, seats with damaged spots, surfaces
// cleaned in place and places of loose dirt. What each starts with by its job's stage, what the
// ratios read as masks are measured, the take-out and put-back cycle, and the dirt particles'
// placing, suction and keeping alive.
#include "car/elements/CarInteriorDirtParticles.h"
#include "car/elements/CarInteriorGenericElement.h"
#include "car/elements/CarInteriorMat.h"
#include "car/elements/CarInteriorSeat.h"
#include "car/elements/CarSeatDamage.h"
#include "car/elements/ScreenMaskCalculationInfo.h"
#include "car/masks/MaskInfo.h"
#include "core/catalogues/SeatDamageTexturesCollection.h"
#include "content/ui/CatalogueArt.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/paint/DecalPainter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/car/coverage/CoverageFixture.h"
#include "tests/car/elements/ElementsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Cars::CarElements;
using Career::TaskState;
using Core::AppConstants;

// First flag: the stage belongs to the job; second flag: it is done. Only Pending makes an element
// start dirty.
const TaskState Pending{true, false};
const TaskState Done{true, true};
const TaskState Off{false, false};

class InteriorTest : public ElementsTesting::ElementsFixture {
protected:
    // Bound in the constructor so that the damage textures are in the container before any test
    // starts its car.
    InteriorTest()
    {
        container.BindInstance(std::make_shared<Core::Catalogues::SeatDamageTexturesCollection>(
            Content::CatalogueArt::SeatDamageTextures()));
    }

    // uWidth is the part of the mask that the mat's UVs cover; 0 gives a mat whose masks can't be
    // reached at all.
    CarInteriorMat* AddMat(float uWidth = 1.0f)
    {
        auto* go = MeshObject("Mat", CoverageTesting::PartialQuad(uWidth));
        go->SetLayer(AppConstants::InteriorElementLayerIndex);
        auto* mat = go->AddComponent<CarInteriorMat>();
        mat->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), 0);
        return mat;
    }

    // A seat of `materials` quads side by side; each spot lies on the first quad's face.
    CarInteriorSeat* AddSeat(int materials, int spots)
    {
        // One quad for each material, so a seat of two materials has two separate surfaces to
        // measure.
        auto* go = MeshObject("Seat", ElementsTesting::QuadRow(materials, 1.0f));
        for (int i = 0; i < spots; ++i) {
            auto* spot = Create("Damage" + std::to_string(i), go->transform());
            // Spot 0 lies at x = -0.25 and spot 1 at +0.25, both on the first quad.
            spot->transform()->SetLocalPosition({-0.25f + 0.5f * static_cast<float>(i), 0.0f, 0.0f});
            // Turns the spot's up axis to face back, out of the quad, so the decal is projected
            // onto the surface.
            spot->transform()->SetRotation(Engine::Quaternion::FromToRotation(Engine::Vector3::up(), Engine::Vector3::back()));
            auto* decal = spot->AddComponent<Engine::DecalPainter>();
            decal->Scale = {0.3f, 0.3f, 0.2f};
            spot->AddComponent<CarSeatDamage>()->SetPaintDecal(decal);
        }
        // The seat is never handed its spots: DamagedSpots() has to come from the objects created
        // under it, which is why they are made first.
        auto* seat = go->AddComponent<CarInteriorSeat>();
        // Lists every slot, 0 to materials - 1, so the whole mesh belongs to the seat.
        std::vector<int> indices;
        for (int i = 0; i < materials; ++i) indices.push_back(i);
        seat->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), indices);
        return seat;
    }

    CarInteriorGenericElement* AddGeneric(int materials)
    {
        auto* go = MeshObject("Dashboard", ElementsTesting::QuadRow(materials, 1.0f));
        auto* element = go->AddComponent<CarInteriorGenericElement>();
        std::vector<int> indices;
        for (int i = 0; i < materials; ++i) indices.push_back(i);
        element->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), indices);
        auto* camera = Create("DashboardCamera", root->transform())->AddComponent<Engine::VirtualCamera>();
        // Any value other than -1 will do: start-up is expected to lower the priority to -1, and
        // the tests look for that change.
        camera->SetPriority(10);
        element->SetVirtualCamera(camera);
        return element;
    }

    // Lets the calculator measure the masks (as after a stroke) until `ready` holds.
    bool Measure(const std::vector<std::shared_ptr<Cars::Masks::MaskInfo>>& masks, const std::function<bool()>& ready)
    {
        // Marks the entries of the given masks as modified, which is what a stroke would do. This
        // happens once, before the frames run, so `ready` should depend only on masks passed in or
        // measured earlier. A mask without an entry is passed over silently, and the wait then
        // ends with false.
        for (const auto& entry : calculator->entries())
            for (const auto& mask : masks)
                if (entry->PaintableTexture.get() == mask->Texture.get()) entry->OnModifiedCount = 1;
        return RunUntil(ready, 1500); // a 512 damage texture is counted over some hundred frames
    }
};

TEST_F(InteriorTest, AMatStartsDirtyOnlyWhileItsStageIsToCome)
{
    // One start state and the dirt share expected from it.
    struct Case {
        const char* name;
        TaskState mats;
        float dirt;
    };
    for (const Case& c : {Case{"pending", Pending, 1.0f}, Case{"done", Done, 0.0f}, Case{"not part of the job", Off, 0.0f}}) {
        SCOPED_TRACE(c.name);
        // The fixture has already built a car, and each case needs a fresh one. The helpers work
        // on the members root, car and job, so all three are replaced together; leaving one out
        // would mix this case with the previous one.
        Engine::DestroyImmediate(root);
        root = Create("car", nullptr, false);
        car = root->AddComponent<Cars::Car>();
        job = std::make_shared<Career::GameJob>();
        job->CleanMats = c.mats;
        CarInteriorMat* mat = AddMat();
        StartCar();
        EXPECT_EQ(mat->dirtMask()->Texture->Width, 128);
        // The quad covers its whole UV square, so nearly every texel can be reached.
        EXPECT_NEAR(mat->dirtMask()->MaxRatio, 1.0f, 0.02f);
        mat->SetInteriorElementDirtCalculations(true);
        mat->SetInteriorElementFoamCalculations(true);
        // -1 means that no measurement has arrived yet, which keeps it apart from a clean mat at
        // 0. A window reads 0 in the same state.
        EXPECT_EQ(mat->GetInteriorElementDirtRatio(), -1.0f);
        ASSERT_TRUE(Measure({mat->dirtMask(), mat->foamMask()},
                            [&] { return mat->GetInteriorElementDirtRatio() >= 0.0f && mat->GetInteriorElementFoamRatio() >= 0.0f; }));
        // This is the dirt still there, 1 for dirty and 0 for clean; a window's share runs the
        // other way and counts what has been cleaned.
        EXPECT_NEAR(mat->GetInteriorElementDirtRatio(), c.dirt, 0.02f);
        EXPECT_EQ(mat->GetInteriorElementFoamRatio(), 0.0f);
        EXPECT_FALSE(mat->paintable()->enabled()) << "only a stage enables its element's paintable";
        EXPECT_NE(mat->material(), nullptr);
        // The mat's material has to be the one on the renderer, or changes to it would not be
        // seen.
        EXPECT_EQ(mat->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), mat->material());
    }
}

TEST_F(InteriorTest, SwitchingAMatsDirtMeasurementForgetsTheLastOneButNotTheFoams)
{
    job->CleanMats = Pending;
    CarInteriorMat* mat = AddMat();
    StartCar();
    mat->SetInteriorElementDirtCalculations(true);
    mat->SetInteriorElementFoamCalculations(true);
    ASSERT_TRUE(Measure({mat->dirtMask(), mat->foamMask()}, [&] { return mat->GetInteriorElementFoamRatio() >= 0.0f; }));
    // The wait above ends with the foam, and the dirt may not have arrived by then, so it gets a
    // wait of its own. Without it the -1 below could be a result that never came instead of one
    // that was dropped.
    ASSERT_TRUE(Measure({mat->dirtMask()}, [&] { return mat->GetInteriorElementDirtRatio() >= 0.0f; }));
    // Switching off and switching on both drop the dirt result, while the foam's 0 stays.
    for (bool active : {false, true}) {
        mat->SetInteriorElementDirtCalculations(active);
        EXPECT_EQ(mat->GetInteriorElementDirtRatio(), -1.0f);
        EXPECT_EQ(mat->GetInteriorElementFoamRatio(), 0.0f);
    }
}

TEST_F(InteriorTest, FoamCoversOnlyAnEnabledMat)
{
    job->CleanMats = Pending;
    CarInteriorMat* mat = AddMat();
    StartCar();
    // Counts the texture on the spot, so the test needs no frames and doesn't depend on the mat's
    // own measurement switches.
    const auto foamShare = [&] { return Cars::Coverage::CarPaintableMaskRatioCalculator::CalculateNow(*mat->foamMask()->Texture).RatioR; };
    mat->CoverWithFoam();
    EXPECT_EQ(foamShare(), 0.0f) << "its paintable is off";
    // The same call as before now takes effect; the paintable being on is the only difference.
    mat->SetPaintableActive(true);
    mat->CoverWithFoam();
    EXPECT_NEAR(foamShare(), 1.0f, 0.02f);
    mat->RemoveInteriorElementFoam();
    EXPECT_EQ(foamShare(), 0.0f);
}

TEST_F(InteriorTest, AMatIsTakenOutAndPutBackOnlyFromTheRightState)
{
    CarInteriorMat* mat = AddMat();
    // A pose away from the origin and turned, so that a mat put back at zero position or rotation
    // would be caught.
    mat->transform()->SetLocalPosition({0.3f, 0.1f, 0.2f});
    mat->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 30, 0));
    StartCar();
    // Copied while the mat is in place; the checks at the end compare against it after the mat has
    // been moved and unparented.
    const Utils::TransformInfo home = mat->OriginalTransformState();
    EXPECT_EQ(home.Parent.get(), root->transform());

    mat->Assembly(true);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Assembled) << "already in";
    // With false there is no movement: the state changes and the object is switched off within the
    // call.
    mat->Disassembly(false);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Disassembled);
    EXPECT_FALSE(mat->gameObject()->activeSelf());
    // Repeating the call on a mat that is already out changes nothing.
    mat->Disassembly(false);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Disassembled);

    // Cuts the mat loose from the car, so that putting it back must restore the parent as well as
    // the pose.
    mat->transform()->SetParent(nullptr);
    mat->Assembly(true);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Assembling);
    EXPECT_TRUE(mat->gameObject()->activeSelf());
    // Both calls are ignored during the movement; neither restarts it nor turns it round.
    mat->Assembly(true);
    mat->Disassembly(true);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Assembling) << "nothing acts while it moves";
    // Still moving at 0.2 s and finished at 0.35 s, so the movement ends somewhere between.
    StepSeconds(0.2);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Assembling);
    StepSeconds(0.15);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Assembled);
    EXPECT_EQ(mat->transform()->parent(), root->transform());
    EXPECT_LT((mat->transform()->localPosition() - home.LocalPosition).magnitude(), 1e-4f);
    EXPECT_LT(Engine::Quaternion::Angle(mat->transform()->localRotation(), home.LocalRotation), 0.01f);

    mat->Disassembly(true);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Disassembling);
    // At 0.25 s the mat is 1.5 units above its place, and by 0.35 s it is out and switched off.
    // The home position is local to the car, so it is turned into world space before the heights
    // are compared.
    StepSeconds(0.25);
    EXPECT_NEAR(mat->transform()->position().y, root->transform()->TransformPoint(home.LocalPosition).y + 1.5f, 1e-3f);
    StepSeconds(0.1);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Disassembled);
    EXPECT_FALSE(mat->gameObject()->activeSelf());
}

TEST_F(InteriorTest, ASeatStartsDirtyAndDamagedWhileItsStageIsToCome)
{
    job->CleanSeats = Pending;
    CarInteriorSeat* seat = AddSeat(1, 1);
    StartCar();
    ASSERT_EQ(seat->DamagedSpots().size(), 1u);
    EXPECT_EQ(seat->damageTextures().front()->Texture->Width, 512);
    // Each of the four kinds has its own switch; a kind left off would keep its ratio from
    // arriving and the wait below would run out.
    seat->SetInteriorElementDirtCalculations(true);
    seat->SetInteriorElementFoamCalculations(true);
    seat->SetDamageMaskCalculations(true);
    seat->SetDamageTextureCalculations(true);
    std::vector<std::shared_ptr<Cars::Masks::MaskInfo>> all;
    // All four getters return lists of the same type, so one loop can gather them for Measure.
    for (const auto* list : {&seat->dirtMasks(), &seat->foamMasks(), &seat->damageMasks(), &seat->damageTextures()})
        all.insert(all.end(), list->begin(), list->end());
    ASSERT_TRUE(Measure(all, [&] { return seat->GetDamageTextureRatio() >= 0.0f && seat->GetInteriorElementDirtRatio() >= 0.0f &&
                                          seat->GetInteriorElementFoamRatio() >= 0.0f && seat->GetDamageMaskRatio() >= 0.0f; }))
        << seat->GetDamageTextureRatio() << " " << seat->GetInteriorElementDirtRatio() << " " << seat->GetInteriorElementFoamRatio()
        << " " << seat->GetDamageMaskRatio() << " " << calculator->entries().size();
    // The measured share is divided by DefaultWinRatio, so a fully dirty seat reads about 1.065.
    // Code that uses this ratio can't take 1 as its upper limit.
    EXPECT_NEAR(seat->GetInteriorElementDirtRatio(), 1.0f / CarInteriorSeat::DefaultWinRatio, 0.02f) << "about 1.065";
    EXPECT_EQ(seat->GetInteriorElementFoamRatio(), 0.0f);
    // Damage is present but confined to the surroundings of the spot, hence a small share above 0.
    EXPECT_GT(seat->GetDamageMaskRatio(), 0.0f);
    EXPECT_LT(seat->GetDamageMaskRatio(), 0.2f) << "a disc of 0.15 around the spot";
    EXPECT_GT(seat->GetDamageTextureRatio(), 0.0f);

    seat->RemoveInteriorElementFoam();
    seat->RemoveDamage();
    // The masks are marked again because the earlier counts still describe the damaged seat. The
    // wait asks for exactly 0, so a trace of damage left behind would make it fail.
    ASSERT_TRUE(Measure(all, [&] { return seat->GetDamageMaskRatio() == 0.0f && seat->GetDamageTextureRatio() == 0.0f; }));
    EXPECT_NEAR(seat->GetInteriorElementDirtRatio(), 1.0f / CarInteriorSeat::DefaultWinRatio, 0.02f) << "dirt stays";
}

TEST_F(InteriorTest, ASeatWhoseStageIsNotToComeOrWithoutSpotsShowsNoDamage)
{
    // Damage needs both a pending stage and at least one spot. The first two cases have spots
    // without a pending stage; the last has the stage without spots and is still fully dirty.
    struct Case {
        const char* name;
        TaskState seats;
        int spots;
        float dirt;
    };
    for (const Case& c : {Case{"not part of the job", Off, 2, 0.0f}, Case{"done", Done, 1, 0.0f},
                          Case{"pending without spots", Pending, 0, 1.0f / CarInteriorSeat::DefaultWinRatio}}) {
        SCOPED_TRACE(c.name);
        Engine::DestroyImmediate(root);
        root = Create("car", nullptr, false);
        car = root->AddComponent<Cars::Car>();
        job = std::make_shared<Career::GameJob>();
        job->CleanSeats = c.seats;
        CarInteriorSeat* seat = AddSeat(1, c.spots);
        StartCar();
        seat->SetInteriorElementDirtCalculations(true);
        seat->SetDamageMaskCalculations(true);
        seat->SetDamageTextureCalculations(true);
        // The seat has one material, so index 0 of each list is all there is to measure.
        ASSERT_TRUE(Measure({seat->dirtMasks()[0], seat->damageMasks()[0], seat->damageTextures()[0]}, [&] {
            return seat->GetDamageTextureRatio() >= 0.0f && seat->GetInteriorElementDirtRatio() >= 0.0f &&
                   seat->GetDamageMaskRatio() >= 0.0f;
        }));
        EXPECT_NEAR(seat->GetInteriorElementDirtRatio(), c.dirt, 0.02f);
        EXPECT_EQ(seat->GetDamageMaskRatio(), 0.0f);
        EXPECT_EQ(seat->GetDamageTextureRatio(), 0.0f);
    }
}

TEST_F(InteriorTest, ASeatRatioWaitsForEveryMaskAndTheScreenSeesTheKindLastSwitchedOn)
{
    job->CleanSeats = Pending;
    // Two materials, of which only the first gets measured below.
    CarInteriorSeat* seat = AddSeat(2, 0);
    StartCar();
    seat->SetInteriorElementDirtCalculations(true);
    ASSERT_TRUE(Measure({seat->dirtMasks()[0]}, [&] { return seat->dirtMasks()[0]->CalculationsActive; }));
    // A seat gives no partial answer: one mask still uncounted keeps the whole ratio at -1. The
    // generic element instead answers from the masks it has.
    EXPECT_EQ(seat->GetInteriorElementDirtRatio(), -1.0f) << "the second material has no measurement yet";

    seat->SetDamageTextureCalculations(true);
    // Two kinds have been switched on, and each has left a registration of this seat.
    ASSERT_EQ(onScreen.Registered.size(), 2u);
    // The dirt was switched on first and the damage texture last, so the info must describe the
    // damage texture.
    const ScreenMaskCalculationInfo info = seat->ProvideCalculationInfo();
    ASSERT_EQ(info.PaintableTextures.size(), 1u);
    EXPECT_EQ(info.PaintableTextures[0].get(), seat->damageTextures()[0]->Texture.get());
    EXPECT_EQ(info.MeshFilter.get(), seat->GetComponent<Engine::MeshFilter>());
    // Only the red channel is to be counted.
    EXPECT_EQ(info.Channel, Engine::Vector4(1, 0, 0, 0));
    // The foam was never on, yet switching it off clears both registrations left by the other
    // kinds.
    seat->SetInteriorElementFoamCalculations(false);
    EXPECT_TRUE(onScreen.Registered.empty()) << "any switch off unregisters the seat";
}

TEST_F(InteriorTest, GenericElementRatiosCountMeasuredMasksTheirOwnWay)
{
    job->CleanInteriorElements = Pending;
    CarInteriorGenericElement* element = AddGeneric(2);
    StartCar();
    // AddGeneric set the priority to 10; start-up has lowered it.
    EXPECT_EQ(element->VirtualCamera()->priority(), -1);
    element->SetInteriorElementDirtCalculations(true);
    element->SetInteriorElementFoamCalculations(true);
    EXPECT_EQ(element->GetInteriorElementDirtRatio(), -1.0f);
    // A foam ratio of 0 therefore doesn't tell whether a measurement has arrived; code that needs
    // to know has to look at the mask's CalculationsActive.
    EXPECT_EQ(element->GetInteriorElementFoamRatio(), 0.0f) << "never -1";

    // The element's paintable is off after the start, and the stroke below needs it on.
    element->SetPaintableActive(true);
    // Aims the stroke at the first foam mask, leaving the second without a measurement.
    tool->SetTargetTexture(element->foamMasks()[0]->Texture.get());
    Paint(AppConstants::PaintableGroupInteriorElementFoamMask, Engine::Color(1, 1, 1, 1), element->transform()->position(), 1e6f);
    // Waits on the flags of the two masks, not on the ratios, because the foam ratio is never
    // negative.
    ASSERT_TRUE(Measure({element->dirtMasks()[0], element->foamMasks()[0]}, [&] {
        return element->dirtMasks()[0]->CalculationsActive && element->foamMasks()[0]->CalculationsActive;
    }));
    // The dirt is averaged over measured masks only, 1 / 1 = 1, while the foam is divided by all
    // masks, 1 / 2 = 0.5. Using one rule for both would break one of these checks.
    EXPECT_NEAR(element->GetInteriorElementDirtRatio(), 1.0f, 0.02f) << "one dirty mask measured";
    EXPECT_NEAR(element->GetInteriorElementFoamRatio(), 0.5f, 0.02f) << "one of two foam masks counted";
}

TEST_F(InteriorTest, AGenericElementWhoseStageIsNotToComeStartsClean)
{
    job->CleanInteriorElements = Done;
    CarInteriorGenericElement* element = AddGeneric(1);
    StartCar();
    element->SetInteriorElementDirtCalculations(true);
    element->SetInteriorElementFoamCalculations(true);
    // The dirt ratio leaves -1 when its measurement arrives, but the foam reads 0 from the
    // beginning, so its flag is watched instead.
    ASSERT_TRUE(Measure({element->dirtMasks()[0], element->foamMasks()[0]},
                        [&] { return element->GetInteriorElementDirtRatio() >= 0.0f && element->foamMasks()[0]->CalculationsActive; }));
    EXPECT_EQ(element->GetInteriorElementDirtRatio(), 0.0f);
    EXPECT_EQ(element->GetInteriorElementFoamRatio(), 0.0f);
}

TEST_F(InteriorTest, MasksTheMeshCannotReachCountAsDoneAndSayItOnce)
{
    job->CleanMats = Pending;
    job->CleanSeats = Pending;
    // Zero UV width: no texel of the masks belongs to the mat.
    CarInteriorMat* mat = AddMat(0.0f);
    StartCar();
    EXPECT_EQ(mat->dirtMask()->MaxRatio, 0.0f);
    mat->SetInteriorElementDirtCalculations(true);
    mat->SetInteriorElementFoamCalculations(true);
    ASSERT_TRUE(Measure({mat->dirtMask(), mat->foamMask()},
                        [&] { return mat->dirtMask()->CalculationsActive && mat->foamMask()->CalculationsActive; }));
    // No stroke could ever change these masks, so each answer is the one that lets its step end:
    // no dirt left, foam fully on.
    EXPECT_EQ(mat->GetInteriorElementDirtRatio(), 0.0f) << "nothing left to scrub";
    EXPECT_EQ(mat->GetInteriorElementFoamRatio(), 1.0f) << "the foam step is done";
    // After the foam call the step to finish is the rinse, so the answer changes from 1 to 0
    // although nothing could be painted.
    mat->CoverWithFoam();
    EXPECT_EQ(mat->GetInteriorElementFoamRatio(), 0.0f) << "and so is the rinse";
    // Three ratio reads on two masks, but a single warning. All warnings in the log are counted,
    // so one from anywhere else would fail this too.
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 1);
}

TEST_F(InteriorTest, ADestroyedElementLeavesTheCalculatorAndLateMeasurementsDoNothing)
{
    job->CleanMats = Pending;
    CarInteriorMat* mat = AddMat();
    CarInteriorSeat* seat = AddSeat(1, 0);
    StartCar();
    // Two masks of the mat, dirt and foam, and four of the seat with its one material: dirt, foam,
    // damage and damage texture.
    ASSERT_EQ(calculator->entries().size(), 6u);
    seat->SetInteriorElementDirtCalculations(true);
    mat->SetInteriorElementDirtCalculations(true);
    // Leaves a count outstanding for every mask at the moment its element is destroyed.
    for (const auto& entry : calculator->entries()) entry->OnModifiedCount = 1;
    Engine::DestroyImmediate(mat->gameObject());
    Engine::DestroyImmediate(seat->gameObject());
    EXPECT_TRUE(calculator->entries().empty());
    EXPECT_TRUE(onScreen.Registered.empty());
    // Gives late results time to arrive. Nothing is checked afterwards; the test passes if running
    // on doesn't fail.
    StepSeconds(1.0);
}

TEST_F(InteriorTest, ACarWithoutInteriorAnswersItsQueriesEmpty)
{
    StartCar();
    EXPECT_TRUE(car->InteriorElements.empty());
    EXPECT_TRUE(car->InteriorDirtParticles.empty());
    // These calls have nothing to work on and must simply return; there is no result to compare.
    car->AssemblyCleanableInteriorElements();
    car->DisassemblyCleanableInteriorElements();
    car->RemoveDirtFromInteriorElements();
    car->SetTrashHighlight(true);
}

class DirtParticlesTest : public InteriorTest {
protected:
    CarInteriorDirtParticles* AddPlace(bool withFloor)
    {
        if (withFloor) {
            auto* floor = Create("Floor", root->transform());
            floor->SetLayer(AppConstants::CarInteriorLayerIndex);
            auto* box = floor->AddComponent<Engine::BoxCollider>();
            box->size = {2.0f, 0.1f, 2.0f};
            // The box is 0.1 high and centred at -0.05, so its top is at y = 0. The place hangs at
            // 0.5, which puts the floor at -0.5 in the place's own space.
            floor->transform()->SetLocalPosition({0, -0.05f, 0});
        }
        auto* go = Create("Footwell", root->transform());
        go->transform()->SetLocalPosition({0, 0.5f, 0});
        auto* place = go->AddComponent<CarInteriorDirtParticles>();
        place->SetMeshes({Engine::PrimitiveMeshes::Cube(0.01f)});
        place->SetMaterials({std::make_shared<Engine::Material>(Engine::ShaderLibrary::Particles)});
        // Half of 0.5 is the 0.25 that bounds the particles' x in the tests.
        place->SetEmitterSize({0.5f, 0.1f, 0.5f});
        // Kept in the fixture's member too, so that tests can read the priority that start-up
        // leaves behind.
        camera = Create("FootwellCamera", root->transform())->AddComponent<Engine::VirtualCamera>();
        camera->SetPriority(5);
        place->SetVirtualCamera(camera);
        return place;
    }

    // n resting particles at the place's local origin, the others 1 m away.
    void Arrange(CarInteriorDirtParticles& place, int near, int far)
    {
        // Needs a place with a particle system, so the vacuum stage must be pending and the car
        // started. The particles made at the start are replaced, which gives the test known
        // numbers and positions.
        std::vector<Engine::Particle> particles(static_cast<std::size_t>(near + far));
        for (int i = 0; i < near + far; ++i) {
            Engine::Particle& p = particles[static_cast<std::size_t>(i)];
            // The near ones sit at x = 0, 0.01 and 0.02 in turn, well inside a nozzle radius of
            // 0.1; the far ones at 1 are well outside.
            p.position = i < near ? Engine::Vector3(0.01f * static_cast<float>(i % 3), 0, 0) : Engine::Vector3(1, 0, 0);
            // The same lifetime as resting dirt, so these particles aren't taken for ones already
            // being sucked in.
            p.startLifetime = p.remainingLifetime = CarInteriorDirtParticles::RestingLifetime;
            p.startSize = 1.0f;
        }
        place.particleSystem()->SetParticles(particles);
    }

    Engine::VirtualCamera* camera = nullptr;
};

TEST_F(DirtParticlesTest, APlaceHasDirtOnlyWhileTheVacuumStageIsToCome)
{
    job->InteriorVacuum = Done;
    CarInteriorDirtParticles* place = AddPlace(true);
    StartCar();
    // Without a pending stage no particle system is made, so ParticlesAlive has to cope with its
    // absence. The camera is still lowered to -1.
    EXPECT_EQ(place->particleSystem(), nullptr);
    EXPECT_EQ(place->ParticlesAlive(), 0);
    EXPECT_EQ(camera->priority(), -1);
}

TEST_F(DirtParticlesTest, ParticlesLieWhereTheRaysMeetTheInterior)
{
    job->InteriorVacuum = Pending;
    CarInteriorDirtParticles* place = AddPlace(true);
    StartCar();
    EXPECT_EQ(camera->priority(), -1);
    ASSERT_NE(place->particleSystem(), nullptr);
    EXPECT_EQ(place->ParticlesAlive(), CarInteriorDirtParticles::MAX_PARTICLES_COUNT);
    // The text is compared letter for letter, with the object's name in front; changing the log
    // message means changing it here too.
    EXPECT_TRUE(log().Contains("Footwell: Generated 200 partices"));
    for (const Engine::Particle& p : place->particleSystem()->particles()) {
        EXPECT_NEAR(p.position.y, -0.5f, 1e-3f) << "on the floor, in the place's space";
        EXPECT_LE(std::fabs(p.position.x), 0.25f);
    }
    // A long run, to show that the lifetimes of resting particles are kept from running out.
    StepSeconds(250.0);
    EXPECT_EQ(place->ParticlesAlive(), CarInteriorDirtParticles::MAX_PARTICLES_COUNT) << "resting dirt never expires";
    place->Clean();
    EXPECT_EQ(place->ParticlesAlive(), 0);
}

TEST_F(DirtParticlesTest, APlaceOverNothingGetsNoParticles)
{
    job->InteriorVacuum = Pending;
    // No floor under the place, so the rays meet nothing. The particle count, the log line and a
    // hit by the nozzle must all cope with zero.
    CarInteriorDirtParticles* place = AddPlace(false);
    StartCar();
    EXPECT_EQ(place->ParticlesAlive(), 0);
    EXPECT_TRUE(log().Contains("Footwell: Generated 0 partices"));
    EXPECT_EQ(place->HandleHit(place->transform()->position(), 1.0f), 0);
}

TEST_F(DirtParticlesTest, TheNozzleTakesSixAtATimeAndTheyAreGoneAFifthOfASecondLater)
{
    job->InteriorVacuum = Pending;
    CarInteriorDirtParticles* place = AddPlace(true);
    StartCar();
    Arrange(*place, 10, 5);
    const Engine::Vector3 nozzle = place->transform()->position();
    // One hit takes at most six: 10 near particles give 6, then the remaining 4, then 0. The last
    // two results show that a particle already taken isn't counted again, even though it is still
    // alive.
    EXPECT_EQ(place->HandleHit(nozzle, 0.1f), 6);
    EXPECT_EQ(place->HandleHit(nozzle, 0.1f), 4);
    EXPECT_EQ(place->HandleHit(nozzle, 0.1f), 0);
    // The size of a taken particle is checked below after one frame of its shortened life.
    Step();
    int sucked = 0;
    // Taken particles have less than a second left, which sets them apart from the resting ones.
    for (const Engine::Particle& p : place->particleSystem()->particles())
        if (p.remainingLifetime < 1.0f) {
            ++sucked;
            // The size follows the time left: with 0.2 s to go it is 1 - 0.2 / 0.3 = 0.33, and it
            // grows towards 1 as the time runs out. That is why it must already be above 0.3.
            EXPECT_NEAR(p.startSize, 1.0f - p.remainingLifetime / 0.3f, 1e-4f);
            EXPECT_GT(p.startSize, 0.3f);
        }
    EXPECT_EQ(sucked, 10);
    // Longer than the fifth of a second a taken particle has left, so only the five far ones
    // remain.
    StepSeconds(0.25);
    EXPECT_EQ(place->ParticlesAlive(), 5);
}

} // namespace
