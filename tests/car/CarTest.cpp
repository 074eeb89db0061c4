/*
 * Tests how a car gathers the elements below it, sets them up for a job and passes requests on to
 * them. The usual path is to attach fake elements to an inactive root, activate it so that the car
 * collects them, hand over a job and initialize. Job stages then decide what is visible at the
 * start: which trash stays, whether the foil shows and whether the seats are out. The last tests
 * cover doors, camera points of interest and the foam fade-out, the latter two without the
 * fixture's car.
 */
#include "car/Car.h"
#include "car/CarCameraPointsOfInteresest.h"
#include "car/CarDoor.h"
#include "car/CarFoamFadeOutController.h"
#include "car/elements/CarWheel.h"
#include "career/jobs/GameJob.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/car/CarTestElements.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace CarTesting;
using Career::TaskState;

class CarTest : public Engine::Testing::FrameDriver {
protected:
    // The root starts inactive so that a test can attach elements first; the car collects them
    // when it wakes.
    CarTest() : root(Create("car", nullptr, false)) { car = root->AddComponent<Cars::Car>(); }

    // Without a parent the element goes directly under the car. While the root is inactive, adding
    // one does not wake it.
    template <typename T>
    T* Element(const std::string& name, Engine::GameObject* parent = nullptr)
    {
        return Create(name, (parent ? parent : root)->transform())->AddComponent<T>();
    }

    // Wakes the car (it gathers its elements) and sets it up for the job.
    void Start(std::shared_ptr<Career::GameJob> setupJob = nullptr)
    {
        // Activation comes first because the car can only set up elements it has gathered, and the
        // job must be there before Initialize reads its stages.
        root->SetActive(true);
        car->SetGameJob(setupJob ? setupJob : job);
        car->Initialize();
    }

    // The pieces share one material, so a highlight set through it shows on all of them. The
    // returned Refs turn false when a piece is destroyed, which lets tests count survivors.
    std::vector<Engine::Ref<Engine::GameObject>> Trash(int count, Engine::GameObject* parent = nullptr)
    {
        std::vector<Engine::Ref<Engine::GameObject>> pieces;
        auto shared = std::make_shared<Engine::Material>("Lit");
        for (int i = 0; i < count; ++i) {
            auto* piece = Create("trash_" + std::to_string(i), (parent ? parent : root)->transform());
            piece->AddComponent<Engine::MeshFilter>();
            piece->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(shared);
            pieces.emplace_back(piece);
        }
        return pieces;
    }

    Engine::GameObject* root;
    Cars::Car* car;
    std::shared_ptr<Career::GameJob> job = std::make_shared<Career::GameJob>();
};

TEST_F(CarTest, GathersElementsOfActiveObjectsInTreeOrder)
{
    auto* first = Element<FakeBody>("body_a");
    // Inactive on its own account, so it stays asleep even after the root is activated and must be
    // left out.
    auto* inactive = Create("hidden", root->transform(), false);
    inactive->AddComponent<FakeBody>();
    auto* nested = Element<FakeBody>("body_b", Create("group", root->transform()));
    Element<Cars::CarElements::CarWheel>("wheel");
    root->SetActive(true);

    first->Dirt = {1.0f, 1, 1};
    nested->Dirt = {0.0f, 1, 1};
    // The two active bodies give (1 + 0) / 2 = 0.5. Activation alone was enough to gather them; no
    // job was set.
    EXPECT_FLOAT_EQ(car->GetDirtMaskRatio(), 0.5f);
    EXPECT_EQ(car->Wheels.size(), 1u);
    car->RemoveDirtExterior();
    EXPECT_EQ(first->Calls, (std::vector<std::string>{"remove dirt"}));
    EXPECT_EQ(nested->Calls, (std::vector<std::string>{"remove dirt"}));
    EXPECT_TRUE(inactive->GetComponent<FakeBody>()->Calls.empty());
}

TEST_F(CarTest, KeepsOnlyMainWindowsAndLamps)
{
    auto* front = Element<FakeWindow>("front");
    auto* connected = Element<FakeWindow>("connected");
    auto* alone = Element<FakeWindow>("alone");
    // Being listed by another window is what drops a window from the car's list. The null entry
    // checks that gaps in the list are tolerated.
    front->Connected = {connected, nullptr};
    auto* lamp = Element<FakeLight>("lamp");
    auto* pair = Element<FakeLight>("pair");
    lamp->Connected = {pair};
    Start();
    EXPECT_EQ(car->Windows, (std::vector<Cars::CarElements::ICarWindow*>{front, alone}));
    EXPECT_EQ(car->CarLights, (std::vector<Cars::CarElements::ICarCleanableLight*>{lamp}));

    car->SetWindowsCalculations(true);
    // The car asks for wetness before dirt, and the comparison is exact, so swapping the two calls
    // breaks this test.
    EXPECT_EQ(front->Calls, (std::vector<std::string>{"wet on", "dirt on"}));
    EXPECT_TRUE(connected->Calls.empty());
}

TEST_F(CarTest, ReportsProgressWhileElementsSetUpOneAfterTheOther)
{
    std::vector<float> seen;
    std::vector<FakeInitializable*> elements;
    for (int i = 0; i < 4; ++i) {
        elements.push_back(Element<FakeInitializable>("element_" + std::to_string(i)));
        // Two frames each keep the elements from finishing at once, so the car can be seen while
        // it is not ready yet.
        elements.back()->Frames = 2;
        elements.back()->ProgressSeen = &seen;
    }
    Start();
    EXPECT_FALSE(car->Ready());
    EXPECT_FALSE(elements[1]->Initialized);
    ASSERT_TRUE(RunUntil([&] { return car->Ready(); }));
    // Each element notes the progress as its turn begins, with i of 4 done: 0/4, 1/4, 2/4, 3/4. If
    // they all started together, each would note 0.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_FLOAT_EQ(car->InitializationProgress(), 1.0f);
    EXPECT_TRUE(log().Contains("Car initialized: " + job->Car.Id));
}

TEST_F(CarTest, PendingTrashKeepsThreeToFivePiecesAndDestroysTheRest)
{
    std::set<std::size_t> keptCounts;
    for (int seed = 1; seed <= 12; ++seed) {
        // A fixed seed per round keeps the random choice repeatable, while twelve different seeds
        // vary the number of pieces kept.
        Engine::Random::InitState(static_cast<unsigned>(seed));
        auto* tree = Create("car_" + std::to_string(seed), nullptr, false);
        auto* one = tree->AddComponent<Cars::Car>();
        auto shared = std::make_shared<Engine::Material>("Lit");
        std::vector<Engine::Ref<Engine::GameObject>> pieces;
        // Eight pieces are more than the upper limit of five, so at least three have to go in
        // every round.
        for (int i = 0; i < 8; ++i) {
            auto* piece = Create("trash", tree->transform());
            piece->AddComponent<Engine::MeshFilter>();
            piece->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(shared);
            pieces.emplace_back(piece);
        }
        one->SetTrashObjects(pieces);
        auto trashJob = std::make_shared<Career::GameJob>();
        trashJob->CollectTrash.Enable = true;
        tree->SetActive(true);
        one->SetGameJob(trashJob);
        one->Initialize();
        // Destroyed pieces are gone only after a frame, so the Refs are counted after this step.
        Step();
        const std::size_t kept = one->TrashObjects().size();
        keptCounts.insert(kept);
        // The car's list and the objects still alive must agree; a destroyed piece left in the
        // list would make them differ.
        EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return static_cast<bool>(p); }),
                  static_cast<long>(kept));
        // Set-up leaves the highlight off. One material serves the whole round, so a single read
        // is enough.
        EXPECT_FLOAT_EQ(shared->GetFloat(Cars::Car::HighlightPropertyId()), 0.0f);
    }
    for (std::size_t kept : keptCounts) {
        EXPECT_GE(kept, 3u);
        EXPECT_LE(kept, 5u);
    }
}

TEST_F(CarTest, FewTrashPiecesAreAllKeptAndTrashOfNoPendingStageIsHidden)
{
    // Two pieces are below the minimum of three, so there is nothing to thin out.
    const auto pieces = Trash(2);
    car->SetTrashObjects(pieces);
    job->CollectTrash.Enable = true;
    Start();
    Step();
    EXPECT_EQ(car->TrashObjects().size(), 2u);
    for (const auto& piece : pieces)
        EXPECT_TRUE(piece && piece->activeSelf());

    // The two ways for the stage not to be pending: false means it is not part of the job, true
    // means it is enabled and already completed.
    for (bool completed : {false, true}) {
        auto* tree = Create("other", nullptr, false);
        auto* other = tree->AddComponent<Cars::Car>();
        const auto more = Trash(4, tree);
        other->SetTrashObjects(more);
        auto trashJob = std::make_shared<Career::GameJob>();
        trashJob->CollectTrash.Enable = completed;
        trashJob->CollectTrash.Completed = completed;
        tree->SetActive(true);
        other->SetGameJob(trashJob);
        other->Initialize();
        Step();
        // Hidden trash is neither thinned out nor destroyed: all four pieces stay in the list,
        // just inactive.
        EXPECT_EQ(other->TrashObjects().size(), 4u);
        for (const auto& piece : more)
            EXPECT_TRUE(piece && !piece->activeSelf());
    }
}

TEST_F(CarTest, TrashHighlightChangesTheSharedMaterial)
{
    const auto pieces = Trash(3);
    car->SetTrashObjects(pieces);
    root->SetActive(true);
    car->SetTrashHighlight(true);
    // Read through the first piece only, as all three share the material. No job is needed for the
    // highlight, just an awake car.
    EXPECT_FLOAT_EQ(pieces[0]->GetComponent<Engine::MeshRenderer>()->sharedMaterial()->GetFloat("_Highlight"), 1.0f);
}

TEST_F(CarTest, ProtectionFoilFollowsTheExteriorStages)
{
    struct Row {
        TaskState Foam;
        TaskState Washer;
        bool Shown;
    };
    // In these rows the foil shows when the foam pair starts with true and the washer pair is not
    // {true, true}. A washer stage of {false, false} does not hide it, as the last two rows show.
    const Row rows[] = {
        {{true, true}, {true, false}, true},
        {{true, true}, {true, true}, false},
        {{false, false}, {false, false}, false},
        {{true, true}, {false, false}, true},
        {{true, false}, {false, false}, true},
    };
    for (const Row& row : rows) {
        auto* tree = Create("foil_car", nullptr, false);
        auto* one = tree->AddComponent<Cars::Car>();
        auto* foil = Create("foil", tree->transform());
        one->SetProtectionFoil(foil->transform());
        tree->SetActive(true);
        // Waking the car hides the foil before there is a job; only Initialize can show it again.
        EXPECT_FALSE(foil->activeSelf());
        auto foilJob = std::make_shared<Career::GameJob>();
        foilJob->ExteriorFoam = row.Foam;
        foilJob->PressureWasher = row.Washer;
        one->SetGameJob(foilJob);
        one->Initialize();
        EXPECT_EQ(foil->activeSelf(), row.Shown);
    }
}

TEST_F(CarTest, RatiosAverageTheElementsThatMeasure)
{
    auto* a = Element<FakeBody>("a");
    auto* b = Element<FakeBody>("b");
    auto* c = Element<FakeBody>("c");
    auto* foamA = Element<FakeFoam>("foam_a");
    auto* foamB = Element<FakeFoam>("foam_b");
    root->SetActive(true);

    // One element with masks but no measurement yet.
    a->Dirt = {-1.0f, 2, 0};
    a->Droplets = {-1.0f, 2, 0};
    EXPECT_FLOAT_EQ(car->GetDirtMaskRatio(), 0.0f);
    EXPECT_FLOAT_EQ(car->GetWaterDropletsRatio(), -1.0f);

    b->Dirt = {1.0f, 1, 1};
    c->Dirt = {1.0f, 1, 1};
    // The -1 of the first body enters the sum: (-1 + 1 + 1) / 3 = 1/3. Counting it as 0 would give
    // 2/3.
    EXPECT_NEAR(car->GetDirtMaskRatio(), 1.0f / 3.0f, 1e-6f);

    foamA->Ratio = 1.4f;
    foamB->Ratio = -1.0f;
    // Each ratio is clamped to 0..1 before averaging: 1.4 becomes 1 and -1 becomes 0, so (1 + 0) /
    // 2 = 0.5. Without clamping it would be 0.2.
    EXPECT_FLOAT_EQ(car->GetFoamCoverageRatio(), 0.5f);
    foamA->Excluded = foamB->Excluded = true;
    // With every foam element excluded there is nothing to divide by, and the result is 0.
    EXPECT_FLOAT_EQ(car->GetFoamCoverageRatio(), 0.0f);
}

TEST_F(CarTest, ResumedJobStartsWithTheSeatsOutAndTheMatsIn)
{
    auto* seat = Element<FakeSeat>("seat");
    auto* mat = Element<FakeMat>("mat");
    // Disassembly is done and assembly still pending, so the car has to start in the state between
    // the two. Only seat cleaning is enabled, which is why the seat is out and the mat is not.
    job->InteriorDisassembly = {true, true};
    job->InteriorAssembly = {true, false};
    job->CleanSeats.Enable = true;
    Start();
    EXPECT_EQ(seat->State(), Cars::CarElements::ECarInteriorElementState::Disassembled);
    EXPECT_EQ(mat->State(), Cars::CarElements::ECarInteriorElementState::Assembled);

    // Puts the seat back; the mat is already in and keeps its state. The dirt removal that follows
    // reaches both.
    car->AssemblyCleanableInteriorElements();
    EXPECT_EQ(seat->State(), Cars::CarElements::ECarInteriorElementState::Assembled);
    car->RemoveDirtFromInteriorElements();
    EXPECT_EQ(seat->DirtRemoved, 1);
    EXPECT_EQ(mat->DirtRemoved, 1);
}

TEST_F(CarTest, PaintReachesEveryPaintedElement)
{
    auto* body = Element<FakeBody>("body");
    Start();
    car->SetPaintColor(Engine::Color::green());
    EXPECT_EQ(body->Paint, Engine::Color::green());
}

TEST_F(CarTest, DoorsSwingToTheirCapturedRotations)
{
    auto* door = Element<Cars::CarDoor>("door");
    // Closed and open rotation, set before the car wakes and gathers the door.
    door->SetRotations(Engine::Quaternion::identity(), Engine::Quaternion::Euler(0, 60, 0));
    root->SetActive(true);
    car->OpenDoors();
    StepSeconds(0.5);
    EXPECT_NEAR(door->transform()->localEulerAngles().y, 60.0f, 0.01f);
    car->CloseDoors();
    StepSeconds(0.1);
    // A tenth of a second into closing the door is still on its way, so it swings instead of
    // jumping. After 0.5 seconds in total it has arrived.
    EXPECT_GT(door->transform()->localEulerAngles().y, 1.0f);
    StepSeconds(0.4);
    EXPECT_NEAR(door->transform()->localEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(CarTest, PointsOfInterestAskAboutListedActiveObjects)
{
    auto* camera = Create("camera")->AddComponent<Cars::CarCameraPointsOfInteresest>();
    auto* seatObject = Create("seat");
    seatObject->AddComponent<FakeSeat>();
    auto* mat = Create("mat", nullptr, false);
    mat->AddComponent<FakeMat>();
    auto* unlisted = Create("unlisted");
    // A listed active object, a listed inactive one and a null entry. The unlisted object is
    // active, so a false answer for it can only come from the list.
    camera->VisibleObjects = {seatObject->transform(), mat->transform(), nullptr};

    EXPECT_TRUE(camera->AnyObjectActive());
    EXPECT_TRUE(camera->IsObjectActive(seatObject->transform()));
    EXPECT_FALSE(camera->IsObjectActive(mat->transform()));
    EXPECT_FALSE(camera->IsObjectActive(unlisted->transform()));
    EXPECT_FALSE(camera->IsObjectActive(nullptr));
    EXPECT_TRUE(camera->IsObjectActive<Cars::CarElements::ICarInteriorElementSeat>());
    EXPECT_FALSE(camera->IsObjectActive<Cars::CarElements::ICarInteriorElementMat>());
    // Existence ignores the active state, unlike the check above it.
    EXPECT_TRUE(camera->ObjectExists<Cars::CarElements::ICarInteriorElementMat>());
    // The seat was the last active object in the list; the active unlisted one does not count.
    seatObject->SetActive(false);
    EXPECT_FALSE(camera->AnyObjectActive());
}

TEST_F(CarTest, FoamFadeOutMovesTheMaskTowardItsClearColour)
{
    auto* controller = Create("fade")->AddComponent<Cars::CarFoamFadeOutController>();
    auto* layer = Create("foam");
    layer->AddComponent<Engine::MeshFilter>();
    layer->AddComponent<Engine::MeshRenderer>();
    auto* paintable = layer->AddComponent<Engine::PaintableMesh>();
    auto* mask = layer->AddComponent<Engine::PaintableTexture>();
    mask->Width = mask->Height = 4;
    // Opaque black, so the red painted below has a long way to fade while alpha is the same at
    // both ends.
    mask->ClearColor = Engine::Color(0, 0, 0, 1);
    // The mask is registered and activated before it is painted, so that there is a texture to
    // write to.
    paintable->Register(mask);
    paintable->Activate();
    for (Engine::Color32& texel : mask->BeginPaint(false))
        texel = Engine::Color32(255, 0, 0, 255);
    mask->EndPaint(false);

    controller->Register(mask);
    controller->Register(mask);
    controller->Unregister(mask);
    // Registrations are counted: two added and one removed leave 1. A plain set would already be
    // empty here.
    EXPECT_EQ(controller->RegisteredCount(), 1);
    controller->PerformFadeOut(*mask);
    const auto copy = mask->GetReadableCopy();
    const Engine::Color32 faded = copy->GetPixel32(0, 0);
    // One call makes only part of the way: red drops below 255 but does not reach 0. Alpha is 255
    // at both ends and must not move.
    EXPECT_LT(faded.r, 255);
    EXPECT_GT(faded.r, 0);
    EXPECT_EQ(faded.a, 255);
}

} // namespace
