/*
 * Loads each catalogue car with a job that asks for work on its glass, then checks its lamps,
 * mirrors and windows. Besides their starting state, each is tested for visibility: a ray from its
 * camera position towards its centre must meet the element itself, or for a window one of those
 * connected to it. Cars are shown one after another in the same world, so each is switched off
 * before the next is loaded.
 */
#include "car/Car.h"
#include "car/CarInfo.h"
#include "car/CarLoaderHandle.h"
#include "car/elements/CarLight.h"
#include "car/elements/CarMirror.h"
#include "car/elements/CarWindow.h"
#include "car/masks/MaskInfo.h"
#include "career/jobs/GameJob.h"
#include "content/cars/CarViewer.h"
#include "core/AppConstants.h"
#include "core/catalogues/CarsCollection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Cars::CarElements;

class GlassDetailsTest : public Engine::Testing::FrameDriver {
protected:
    // One bit per layer: layers 3 and 5 would give 8 | 32 = 40. Colliders on layers outside the
    // mask are ignored by the ray.
    static constexpr int ToolLayers = (1 << Core::AppConstants::CarColliderLayerIndex) | (1 << Core::AppConstants::CarWindowLayerIndex);

    Cars::Car* Load(const std::string& carId, std::shared_ptr<Career::GameJob> job)
    {
        handle = viewer.Show(carId, std::move(job));
        if (!RunUntil([&] { return handle->Completed; }))
            return nullptr;
        return handle->Car.get();
    }

    // From the element camera's spot the tools' aim meets the element first (the foam skin
    // around the body is not aimed at).
    void ExpectSeenFromItsCamera(const ICarElementCameraTarget& target, std::vector<const Engine::Transform*> alsoOk = {})
    {
        const Engine::Vector3 centre = target.GetWorldCenter();
        // The offset is in the element's own axes, so it is rotated into the world first. With the
        // element turned a quarter about y, an offset of (0, 0, 1) lies along the world x axis.
        const Engine::Vector3 eye = centre + target.Transform()->rotation() * target.CameraOffset();
        const float distance = (centre - eye).magnitude();
        EXPECT_GT(distance, 0.5f) << target.Transform()->name();
        EXPECT_LT(distance, 3.0f) << target.Transform()->name();
        Engine::RaycastHit hit;
        // The centre is under 3 units away when the check above holds, so a reach of 10 covers it.
        // A failed assertion leaves only this helper, and the calling test goes on to the next
        // element.
        ASSERT_TRUE(Engine::PhysicsWorld::Of(world()).Raycast({eye, (centre - eye).normalized()}, hit, 10.0f, ToolLayers))
            << target.Transform()->name();
        // The list is taken by value, so adding the target does not change the caller's.
        alsoOk.push_back(target.Transform());
        EXPECT_NE(std::find(alsoOk.begin(), alsoOk.end(), hit.transform), alsoOk.end())
            << target.Transform()->name() << " hid by " << hit.transform->name();
    }

    Content::CarViewer viewer{world()};
    std::shared_ptr<Cars::CarLoaderHandle> handle;
};

TEST_F(GlassDetailsTest, EveryCatalogueCarHasItsLampsMirrorsAndWindowsInViewOfTheirCameras)
{
    const auto catalogue = Core::Catalogues::CarsCollection::Load();
    for (const Cars::CarInfo& info : catalogue.Values()) {
        SCOPED_TRACE(info.Id);
        auto job = std::make_shared<Career::GameJob>();
        // Set before Load, since the car takes its starting state from the job. The full matting
        // and dirt expected below depend on it.
        job->CleanLights = {true, false};
        job->CleanMirrors = {true, false};
        job->CleanWindows = {true, false};
        job->ReplaceWindow = {true, false};
        Cars::Car* car = Load(info.Id, job);
        ASSERT_NE(car, nullptr) << handle->FailReason;
        ASSERT_EQ(car->CarLights.size(), 4u);
        ASSERT_EQ(car->CarMirrors.size(), 2u);
        ASSERT_GE(car->Windows.size(), 4u);
        for (ICarCleanableLight* light : car->CarLights) {
            EXPECT_EQ(light->GetMattedRatio(), 1.0f);
            ExpectSeenFromItsCamera(*light);
        }
        for (ICarMirror* mirror : car->CarMirrors) {
            EXPECT_EQ(mirror->GetDirtLevel(), 1.0f);
            ExpectSeenFromItsCamera(*mirror);
        }
        int cracked = 0;
        for (ICarWindow* window : car->Windows) {
            cracked += window->NeedReplacement() ? 1 : 0;
            // Connected windows share a camera spot that looks between them, so the ray may meet a
            // neighbour first and that counts as seen.
            std::vector<const Engine::Transform*> connected;
            for (ICarWindow* other : window->ConnectedWindows())
                connected.push_back(other->Transform());
            ExpectSeenFromItsCamera(*window, connected); // framed between them
            // The mask is reached through the concrete class, and the cast gives null for a window
            // of another kind.
            auto* pane = dynamic_cast<CarWindow*>(window);
            ASSERT_NE(pane, nullptr);
            EXPECT_GT(pane->dirtMask()->MaxRatio, 0.0f) << pane->name();
        }
        EXPECT_EQ(cracked, 2); // the windscreen and the front left pane
        car->gameObject()->SetActive(false); // out of the next car's way
    }
}

} // namespace
