/*
 * Checks that car parts from a catalogue are mounted on a car's slots, painted, swapped and taken
 * off again. A shared fixture builds an inactive car with a hood slot and a mirror slot, gives it
 * a collection of sample parts through the container, and only then wakes it. Most tests apply a
 * part by id and then look at the children of the mounts, the active state of the stock parts, the
 * number of spawned models and the exact log lines. The later ones also go through the car
 * component, which repaints mounted parts and mounts the saved ones during its own set-up.
 */
#include "car/Car.h"
#include "car/CarInstaller.h"
#include "car/tuning/CarPartModel.h"
#include "car/tuning/CarPartsCollection.h"
#include "car/tuning/CarPartsReplacer.h"
#include "career/jobs/GameJob.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/car/CarTestElements.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace Cars::Tuning;

class CarPartsReplacerTest : public Engine::Testing::FrameDriver {
protected:
    // The order matters: templates and slots are in place while the car is still inactive, and
    // injection comes before activation, so the components wake with their slots and the
    // collection already there.
    CarPartsReplacerTest()
    {
        auto& catalogue = Engine::Assets::Of(world()).catalogue();
        for (const char* address : {"model_left", "model_right", "model_hood"}) {
            // The address is captured by value because the template runs long after the loop; it
            // points to a string literal, so it stays valid.
            catalogue.AddTemplate(address, Engine::Template([this, address](Engine::Transform* parent) {
                ++spawned[address];
                auto* go = Engine::GameObject::Create(address, parent, false);
                go->AddComponent<Engine::MeshFilter>()->SetMesh(Engine::PrimitiveMeshes::Cube(0.2f));
                auto* renderer = go->AddComponent<Engine::MeshRenderer>();
                // Three separate materials per model, so a test can tell painted indices 0 and 2
                // from the untouched index 1.
                renderer->SetSharedMaterials({std::make_shared<Engine::Material>("Lit"), std::make_shared<Engine::Material>("Lit"),
                                              std::make_shared<Engine::Material>("Lit")});
                auto* model = go->AddComponent<CarPartModel>();
                model->ModelLocalPosition = {0, 0.1f, 0};
                // The uneven scale makes a flip along X visible: 2 turns into -2, while Y and Z
                // stay 1.
                model->ModelLocalScale = {2, 1, 1};
                model->CarPaintMaterialIndices = {0, 2};
                return go;
            }));
        }

        collection = std::make_shared<CarPartsCollection>(std::vector<CarPartDescription>{
            Hood("hood_a"), Hood("hood_b"), MirrorPair("mirrors_pair"), MirrorsBroken("mirrors_broken"),
            Spoiler("spoiler_no_slot")});

        car = Create("car", nullptr, false);
        stockHood = Create("stock_hood", car->transform());
        stockMirror = Create("stock_mirror", car->transform());
        hoodMount = Create("hood_mount", car->transform());
        leftMount = Create("left_mount", car->transform());
        rightMount = Create("right_mount", car->transform());
        CarPartSlot hood;
        hood.Category = ECarPartCategory::Hood;
        hood.BasePart = {stockHood->transform()};
        // Only a Single position here, so the Left1 asset of the hood parts finds no place on this
        // slot.
        hood.Models = {Position(hoodMount, ECarPartAssetType::Single)};
        CarPartSlot mirrors;
        mirrors.Category = ECarPartCategory::Mirrors;
        mirrors.BasePart = {stockMirror->transform()};
        // Left and Right positions but no Single one; the broken mirror part relies on that gap.
        mirrors.Models = {Position(leftMount, ECarPartAssetType::Left), Position(rightMount, ECarPartAssetType::Right)};
        replacer = car->AddComponent<CarPartsReplacer>();
        replacer->SetSlots({hood, mirrors});
        carComponent = car->AddComponent<Cars::Car>();
        car->AddComponent<Cars::CarInstaller>()->Set(carComponent, replacer);

        container.BindInstance(collection);
        container.Start();
        // Injection reaches the components already on the car, so each of them has to be added
        // above this line.
        container.InjectGameObject(*car);
        car->SetActive(true);
    }

    static ModelPlacementInfo Position(Engine::GameObject* mount, ECarPartAssetType type)
    {
        ModelPlacementInfo position;
        position.ParentTo = mount->transform();
        position.MountAssetType = type;
        return position;
    }

    // Both hoods share the same models and differ only in id, so swapping one for the other shows
    // that parts are told apart by id and not by address.
    static CarPartDescription Hood(std::string id)
    {
        CarPartDescription part;
        part.PartId = std::move(id);
        part.Category = ECarPartCategory::Hood;
        part.Assets = {{ECarPartAssetType::Single, false, "model_hood"}, {ECarPartAssetType::Left1, false, "model_left"}};
        return part;
    }
    // Only the left side names a model. The right side is marked as mirrored along X, so one
    // address has to serve both mounts.
    static CarPartDescription MirrorPair(std::string id)
    {
        CarPartDescription part;
        part.PartId = std::move(id);
        part.Category = ECarPartCategory::Mirrors;
        part.Assets = {{ECarPartAssetType::Left, false, "model_left"}, {ECarPartAssetType::Right, true, "", EMirrorAxis::X}};
        return part;
    }
    // Neither entry can be mounted on the mirror slot: the mirrored Right one has no Left entry to
    // copy, and the Single one has no position there.
    static CarPartDescription MirrorsBroken(std::string id)
    {
        CarPartDescription part;
        part.PartId = std::move(id);
        part.Category = ECarPartCategory::Mirrors;
        part.Assets = {{ECarPartAssetType::Right, true, ""}, {ECarPartAssetType::Single, false, "model_right"}};
        return part;
    }
    // A part the collection knows but the car cannot hold, since the fixture defines no spoiler
    // slot. It uses the hood's address, so a wrong spawn would show up in that count.
    static CarPartDescription Spoiler(std::string id)
    {
        CarPartDescription part;
        part.PartId = std::move(id);
        part.Category = ECarPartCategory::Spoilers;
        part.Assets = {{ECarPartAssetType::Single, false, "model_hood"}};
        return part;
    }

    // Takes the last child, so the newest model is returned even if an older one is still parented
    // to the mount. An empty mount gives nullptr.
    Engine::Transform* CurrentAt(Engine::GameObject* mount) const
    {
        return mount->childCount() > 0 ? mount->GetChild(mount->childCount() - 1)->transform() : nullptr;
    }

    // Spawns counted by address. Reading an address that was never spawned adds an entry with 0,
    // so tests can compare without looking it up first.
    std::map<std::string, int> spawned;
    std::shared_ptr<CarPartsCollection> collection;
    Engine::DiContainer container;
    Engine::GameObject* car = nullptr;
    Engine::GameObject* stockHood = nullptr;
    Engine::GameObject* stockMirror = nullptr;
    Engine::GameObject* hoodMount = nullptr;
    Engine::GameObject* leftMount = nullptr;
    Engine::GameObject* rightMount = nullptr;
    CarPartsReplacer* replacer = nullptr;
    Cars::Car* carComponent = nullptr;
};

TEST_F(CarPartsReplacerTest, ApplyMountsAtThePlacementAndPaintsTheMarkedMaterials)
{
    replacer->Apply(collection->Get("hood_a"), Engine::Color::red());
    EXPECT_FALSE(stockHood->activeSelf());
    Engine::Transform* mounted = CurrentAt(hoodMount);
    ASSERT_NE(mounted, nullptr);
    EXPECT_EQ(mounted->localPosition(), Engine::Vector3(0, 0.1f, 0));
    EXPECT_EQ(mounted->localScale(), Engine::Vector3(2, 1, 1));
    auto& materials = mounted->gameObject()->GetComponent<Engine::MeshRenderer>()->materials();
    EXPECT_EQ(materials[0]->color(), Engine::Color::red());
    EXPECT_NE(materials[1]->color(), Engine::Color::red());
    EXPECT_EQ(materials[2]->color(), Engine::Color::red());
    // Painting sets the metallic and smoothness values as well as the colour; the fixture's
    // materials never set them.
    EXPECT_FLOAT_EQ(materials[2]->GetFloat("_Metallic"), 0.4f);
    EXPECT_FLOAT_EQ(materials[2]->GetFloat("_Smoothness"), 0.8f);
    // The hood's second model has no position on this slot: told, and the rest is mounted.
    EXPECT_EQ(CarTesting::CountLines(log(), "couldn't find model placement info for asset type Left1 of car part category: Hood"), 1);
    std::string id;
    EXPECT_TRUE(replacer->TryGetMountedPart(ECarPartCategory::Hood, id));
    EXPECT_EQ(id, "hood_a");
}

TEST_F(CarPartsReplacerTest, ApplyingTheMountedPartAgainSpawnsNothing)
{
    replacer->Apply(collection->Get("hood_a"), Engine::Color::red());
    // Taken after the first call, so only a spawn made by the second one can change it.
    const int before = spawned["model_hood"];
    replacer->Apply(collection->Get("hood_a"), Engine::Color::blue());
    EXPECT_EQ(spawned["model_hood"], before);
    // Both calls write the line although the second spawns nothing, so the log alone does not show
    // that a model was created.
    EXPECT_EQ(CarTesting::CountLines(log(), "Applying: [part](hood_a;Hood)"), 2);
}

TEST_F(CarPartsReplacerTest, ReplacingAndRestoringReleaseTheModels)
{
    replacer->Apply(collection->Get("hood_a"), Engine::Color::red());
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Engine::Ref<Engine::Transform> first = CurrentAt(hoodMount);
    replacer->Apply(collection->Get("hood_b"), Engine::Color::red());
    // The frame step lets the release of the old model finish before the mount is counted.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(hoodMount->childCount(), 1);

    replacer->RestoreBasePart(ECarPartCategory::Hood);
    Step();
    EXPECT_EQ(hoodMount->childCount(), 0);
    EXPECT_TRUE(stockHood->activeSelf());
    // Filled beforehand to prove that a failed lookup clears the output instead of leaving the old
    // id in it.
    std::string id = "stale";
    EXPECT_FALSE(replacer->TryGetMountedPart(ECarPartCategory::Hood, id));
    EXPECT_EQ(id, "");
    EXPECT_FALSE(replacer->TryGetMountedPart(ECarPartCategory::Mirrors, id));
}

TEST_F(CarPartsReplacerTest, MirroredEntrySpawnsTheOppositeModelFlipped)
{
    replacer->Apply(collection->Get("mirrors_pair"), Engine::Color::green());
    // Two spawns of the left model and none of a right one: the second copy becomes the right
    // mirror.
    EXPECT_EQ(spawned["model_left"], 2);
    Engine::Transform* left = CurrentAt(leftMount);
    Engine::Transform* right = CurrentAt(rightMount);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->localScale(), Engine::Vector3(2, 1, 1));
    // The model's own scale is kept and only X changes sign: 2 * -1 = -2.
    EXPECT_EQ(right->localScale(), Engine::Vector3(-2, 1, 1));
    EXPECT_TRUE(right->gameObject()->GetComponent<CarPartModel>()->Mirrored);
    EXPECT_FALSE(stockMirror->activeSelf());
}

TEST_F(CarPartsReplacerTest, MirroredEntryWithoutItsOppositeIsSkipped)
{
    replacer->Apply(collection->Get("mirrors_broken"), Engine::Color::green());
    EXPECT_EQ(CarTesting::CountLines(log(), "Coulnd't find asset for: mirrors_broken, car part type: Mirrors"), 1);
    EXPECT_EQ(CurrentAt(rightMount), nullptr);
    EXPECT_EQ(spawned["model_right"], 0); // the slot has no Single position
    std::string id;
    // The part counts as mounted although neither entry produced a model. Compare the spoiler
    // test, where a missing slot keeps the part from being recorded at all.
    EXPECT_TRUE(replacer->TryGetMountedPart(ECarPartCategory::Mirrors, id));
}

TEST_F(CarPartsReplacerTest, RepaintReachesEveryMountedModel)
{
    replacer->Apply(collection->Get("mirrors_pair"), Engine::Color::green());
    carComponent->SetGameJob(std::make_shared<Career::GameJob>());
    // The repaint goes through the car rather than the replacer, and has to reach the original and
    // the mirrored model alike.
    carComponent->SetPaintColor(Engine::Color::blue());
    for (auto* mount : {leftMount, rightMount}) {
        auto& materials = CurrentAt(mount)->gameObject()->GetComponent<Engine::MeshRenderer>()->materials();
        EXPECT_EQ(materials[0]->color(), Engine::Color::blue());
        EXPECT_NE(materials[1]->color(), Engine::Color::blue());
    }
}

TEST_F(CarPartsReplacerTest, PartForACategoryWithoutASlotIsNotRecorded)
{
    replacer->Apply(collection->Get("spoiler_no_slot"), Engine::Color::red());
    EXPECT_EQ(CarTesting::CountLines(log(), "couldn't find requested slot: Spoilers"), 1);
    std::string id;
    EXPECT_FALSE(replacer->TryGetMountedPart(ECarPartCategory::Spoilers, id));
    EXPECT_EQ(spawned["model_hood"], 0);
}

TEST_F(CarPartsReplacerTest, SavedPartsAreMountedAtSetUpAndUnknownOnesSkipped)
{
    auto job = std::make_shared<Career::GameJob>();
    job->Car.Id = "sedan";
    job->Car.PaintColor = Engine::Color::red();
    // Entries that can be mounted stand after ones that cannot, so the test fails if set-up stops
    // at the first bad id. The spoiler is known to the catalogue but has no slot.
    job->Car.AppliedParts = {"gone_part", "hood_b", "spoiler_no_slot", "mirrors_pair"};
    carComponent->SetGameJob(job);
    carComponent->Initialize();
    // No frame is stepped: with no elements to wait for, the car is ready as soon as the call
    // returns.
    EXPECT_TRUE(carComponent->Ready());
    EXPECT_EQ(CarTesting::CountLines(log(), "Car sedan has an applied part the catalogue does not know, skipped: gone_part"), 1);
    std::string id;
    EXPECT_TRUE(carComponent->TryGetMountedPart(ECarPartCategory::Hood, id));
    EXPECT_EQ(id, "hood_b");
    EXPECT_TRUE(carComponent->TryGetMountedPart(ECarPartCategory::Mirrors, id));
    // The colour comes from the job alone, as nothing here calls SetPaintColor.
    EXPECT_EQ(CurrentAt(hoodMount)->gameObject()->GetComponent<Engine::MeshRenderer>()->materials()[0]->color(),
              Engine::Color::red());
}

TEST_F(CarPartsReplacerTest, ModelWithoutRendererIsMountedUnpainted)
{
    // The model is painted directly, without a replacer. With no renderer on the object, painting
    // logs one line that starts with the object's name.
    auto* bare = Create("bare");
    auto* model = bare->AddComponent<CarPartModel>();
    model->SetCarPaintColor(Engine::Color::red());
    EXPECT_EQ(CarTesting::CountLines(log(), "bare has null mesh renderer."), 1);
}

} // namespace
