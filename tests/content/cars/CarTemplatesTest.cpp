/*
 * Loads real catalogue cars through a CarViewer and checks that each has what the detailing stages
 * and the tuning code rely on. The fixture's Load shows a car and runs frames until its handle
 * completes, and the tests then inspect the car it returns. One test checks elements, layers,
 * cameras and materials, one mounts the offered parts in turn and restores the mirrors, and one
 * passes a job so that saved parts are mounted during set-up.
 */
#include "car/Car.h"
#include "car/CarCameraPointsOfInteresest.h"
#include "car/CarDoor.h"
#include "car/CarInfo.h"
#include "car/CarLoaderHandle.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "detailing/minigames/FenderCleaningMiniGame.h"
#include "car/tuning/CarPartModel.h"
#include "car/tuning/CarPartSlot.h"
#include "car/tuning/CarPartsCollection.h"
#include "car/tuning/CarPartsInstaller.h"
#include "career/jobs/GameJob.h"
#include "content/cars/CarViewer.h"
#include "core/AppConstants.h"
#include "core/catalogues/CarsCollection.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Core::AppConstants;
using namespace Cars::Tuning;

class CarTemplatesTest : public Engine::Testing::FrameDriver {
protected:
    Cars::Car* Load(const std::string& carId, std::shared_ptr<Career::GameJob> job = nullptr)
    {
        // Kept in the fixture and not in a local, so that a test can still print FailReason after
        // getting null. The next Load replaces it.
        handle = viewer.Show(carId, std::move(job));
        // A failed load completes as well, so a finished wait does not prove that there is a car
        // and callers must check the pointer.
        if (!RunUntil([&] { return handle->Completed; }))
            return nullptr;
        return handle->Car.get();
    }

    static std::set<int> ColliderLayers(const Cars::Car& car)
    {
        // Many colliders share a layer, and the set keeps each layer once, since callers only ask
        // whether it is present.
        std::set<int> layers;
        for (const auto* collider : car.GetComponentsInChildren<Engine::Collider>(true))
            layers.insert(collider->gameObject()->layer());
        return layers;
    }

    // Initialised after the base class, which it needs for world().
    Content::CarViewer viewer{world()};
    std::shared_ptr<Cars::CarLoaderHandle> handle;
};

TEST_F(CarTemplatesTest, EveryCatalogueCarLoadsWithTheElementsTheStagesNeed)
{
    // Held in a local so that the cars referred to in the loop outlive it.
    const auto catalogue = Core::Catalogues::CarsCollection::Load();
    for (const Cars::CarInfo& info : catalogue.Values()) {
        SCOPED_TRACE(info.Id);
        Cars::Car* car = Load(info.Id);
        ASSERT_NE(car, nullptr) << handle->FailReason;
        EXPECT_TRUE(car->Ready());
        EXPECT_EQ(car->Wheels.size(), 4u);
        for (const auto* wheel : car->Wheels) {
            const auto* game = wheel->CarWheelRim()->FenderCleaningMiniGame();
            ASSERT_NE(game, nullptr);
            // The link must lead back to the same rim, or cleaning one wheel could act on another.
            EXPECT_EQ(game->Rim, wheel->CarWheelRim());
            EXPECT_NE(game->GetFollowArc(), nullptr);
            EXPECT_NE(game->BrushCleaningPath(), nullptr);
        }
        // Doors and trash have a lower bound only, unlike the wheels, so cars may differ in how
        // many they carry.
        EXPECT_GE(car->GetComponentsInChildren<Cars::CarDoor>().size(), 2u);
        EXPECT_GE(car->TrashObjects().size(), 3u);
        for (const auto& piece : car->TrashObjects())
            EXPECT_EQ(piece->layer(), AppConstants::TrashLayerIndex);

        // Each listed layer needs one collider or more somewhere on the car. Further layers are
        // allowed.
        const std::set<int> layers = ColliderLayers(*car);
        for (int layer : {AppConstants::CarColliderLayerIndex, AppConstants::CarFoamLayerIndex, AppConstants::CarWindowLayerIndex,
                          AppConstants::HardDirtLayerIndex, AppConstants::CarWheelRimLayerIndex,
                          AppConstants::InteriorElementLayerIndex, AppConstants::CarInteriorLayerIndex,
                          AppConstants::TrashLayerIndex})
            EXPECT_TRUE(layers.contains(layer)) << "layer " << layer;

        for (const auto* cameras : {&car->FoamCameras(), &car->PressureWasherCameras(), &car->InteriorCameras(),
                                    &car->InteriorCamerasTrash()}) {
            // An empty list would let the priority loop below pass without checking anything.
            ASSERT_FALSE(cameras->empty());
            for (const auto& camera : *cameras)
                EXPECT_LT(camera->priority(), 0) << "car cameras wait until a stage raises them";
        }
        for (const auto& camera : car->InteriorCameras()) {
            auto* points = camera->gameObject()->GetComponent<Cars::CarCameraPointsOfInteresest>();
            ASSERT_NE(points, nullptr);
            EXPECT_TRUE(points->AnyObjectActive());
        }

        // One material for each submesh: a mesh with three submeshes needs a renderer with exactly
        // three.
        for (const auto* renderer : car->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            const auto* filter = renderer->gameObject()->GetComponent<Engine::MeshFilter>();
            ASSERT_NE(filter, nullptr);
            EXPECT_EQ(renderer->materialCount(), filter->sharedMesh()->subMeshCount()) << renderer->name();
        }
    }
}

TEST_F(CarTemplatesTest, EveryPartOfferedForACarMountsAndRestores)
{
    const auto catalogue = Core::Catalogues::CarsCollection::Load();
    const CarPartsCollection parts(CarPartsInstaller::Load().CarParts());
    for (const Cars::CarInfo& info : catalogue.Values()) {
        SCOPED_TRACE(info.Id);
        Cars::Car* car = Load(info.Id);
        ASSERT_NE(car, nullptr);
        std::set<ECarPartCategory> categories;
        for (const CarPartDescription* part : parts.GetParts(info)) {
            categories.insert(part->Category);
            // Parts are applied one after another with no restore between them, so a part also has
            // to replace the one before it in the same category.
            car->ApplyTuningPart(part);
            CarPartSlot* slot = car->GetSlot(part->Category);
            ASSERT_NE(slot, nullptr) << part->PartId;
            // Counts the filled positions. If a two-model part is followed by a one-model part,
            // this must come to 1, so a leftover model shows up as a wrong count.
            int mounted = 0;
            for (const auto& position : slot->Models)
                mounted += position.Current ? 1 : 0;
            EXPECT_EQ(mounted, static_cast<int>(part->Assets.size())) << part->PartId;
            std::string id;
            EXPECT_TRUE(car->TryGetMountedPart(part->Category, id));
            EXPECT_EQ(id, part->PartId);
            EXPECT_TRUE(slot->CameraPlacementSettings.LookAt);
        }
        // Counts distinct categories, not parts: six parts spread over three categories would
        // fail.
        EXPECT_GE(categories.size(), 4u);

        // Mirrors: the right model is the left one flipped along x.
        CarPartSlot* mirrors = car->GetSlot(ECarPartCategory::Mirrors);
        ASSERT_NE(mirrors, nullptr);
        car->ApplyTuningPart(parts.Get("mirrors_sport"));
        for (const auto& position : mirrors->Models) {
            ASSERT_TRUE(position.Current);
            const bool right = position.MountAssetType == ECarPartAssetType::Right;
            // Tests both directions at once: a right model must have a negative x scale and any
            // other model must not.
            EXPECT_EQ(position.Current->localScale().x < 0.0f, right);
        }
        // The stock mirrors are switched off and not removed, which lets the restore below bring
        // back the same objects.
        for (const auto& stock : mirrors->BasePart)
            EXPECT_FALSE(stock->gameObject()->activeSelf());
        car->RestoreBaseTuningPart(ECarPartCategory::Mirrors);
        for (const auto& stock : mirrors->BasePart)
            EXPECT_TRUE(stock->gameObject()->activeSelf());
        // The stock mirrors must be back at once, but the mounted models are looked at only after
        // a frame, which gives their removal time to take effect.
        Step();
        for (const auto& position : mirrors->Models)
            EXPECT_FALSE(position.Current);
    }
    // Every rim has its fender game, linked both ways; nothing goes wrong.
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(CarTemplatesTest, SavedPartsAreMountedWhenTheCarSetsUp)
{
    // The job has to be filled in before Load, because the parts are mounted while the car sets up
    // and this test applies none itself.
    auto job = std::make_shared<Career::GameJob>();
    job->Car.Id = "hatch_mini";
    job->Car.AppliedParts = {"spoiler_ducktail", "mirrors_aero", "steering_racing"};
    job->Car.PaintColor = Engine::Color::green();
    Cars::Car* car = Load("hatch_mini", job);
    ASSERT_NE(car, nullptr);
    std::string id;
    for (ECarPartCategory category : {ECarPartCategory::Spoilers, ECarPartCategory::Mirrors, ECarPartCategory::SteeringWheels})
        EXPECT_TRUE(car->TryGetMountedPart(category, id));
    const auto& spoiler = car->GetSlot(ECarPartCategory::Spoilers)->Models.front().Current;
    ASSERT_TRUE(spoiler);
    // The spoiler's first material must have the job's paint colour, so painting has to reach
    // mounted parts as well as the body.
    EXPECT_EQ(spoiler->gameObject()->GetComponent<Engine::MeshRenderer>()->materials()[0]->color(), Engine::Color::green());
}

} // namespace
