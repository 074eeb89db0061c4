/*
 * Checks CarViewer with a plain box in place of a modelled car. The box template is registered
 * under a car's address, shown, and framed from each named view, with the camera's aim judged by
 * where the car's middle lands on screen. An unknown id must fail cleanly and leave nothing to
 * frame.
 */
#include "car/Car.h"
#include "car/CarInstaller.h"
#include "car/CarLoaderHandle.h"
#include "car/tuning/CarPartsReplacer.h"
#include "content/cars/CarViewer.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

// A box on wheels' height, the size of a small car, under the first catalogue car's address.
Engine::GameObject* BoxCar(Engine::Transform* parent)
{
    auto* root = Engine::GameObject::Create("BoxCar", parent, false);
    auto* car = root->AddComponent<Cars::Car>();
    // The installer is handed the car and the parts replacer, which sit with it on the root
    // object.
    root->AddComponent<Cars::CarInstaller>()->Set(car, root->AddComponent<Cars::Tuning::CarPartsReplacer>());
    auto* body = Engine::GameObject::Create("Body", root->transform());
    // A cube of height 1.0 centred at 0.7 spans 0.2 to 1.2 above the ground. The test projects
    // this same centre, so the two must change together.
    body->transform()->SetLocalPosition({0, 0.7f, 0});
    body->transform()->SetLocalScale({1.8f, 1.0f, 4.2f});
    body->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Cube(1.0f));
    body->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>("Lit"));
    return root;
}

class CarViewerTest : public Engine::Testing::FrameDriver {};

TEST_F(CarViewerTest, ShowsTheCarAndFramesItFromEverySide)
{
    Content::CarViewer viewer(world());
    // The viewer is asked for the bare id, while the catalogue address has cars/ before it. The
    // template must be there before Show.
    Engine::Assets::Of(world()).catalogue().AddTemplate("cars/hatch_mini", Engine::Template(BoxCar));
    const auto handle = viewer.Show("hatch_mini");
    ASSERT_TRUE(RunUntil([&] { return handle->Completed; }));
    ASSERT_TRUE(handle->Car);
    EXPECT_TRUE(handle->Car->Ready());

    for (const char* name : {"front", "side", "back", "interior"}) {
        const auto view = Content::CarViewer::ParseView(name);
        ASSERT_TRUE(view.has_value()) << name;
        ASSERT_TRUE(viewer.Frame(*view)) << name;
        // The car's middle is in sight, in front of the camera.
        const Engine::Vector3 seen = viewer.camera()->WorldToViewportPoint({0, 0.7f, 0});
        // A viewport z above zero means in front of the camera. The middle of the screen is 0.5,
        // so x and y may lie between 0.45 and 0.55. The interior view need not centre the car.
        EXPECT_GT(seen.z, 0.0f) << name;
        if (*view != Content::ECarView::Interior) {
            EXPECT_NEAR(seen.x, 0.5f, 0.05f) << name;
            EXPECT_NEAR(seen.y, 0.5f, 0.05f) << name;
        }
    }
    EXPECT_FALSE(Content::CarViewer::ParseView("top").has_value());
}

TEST_F(CarViewerTest, UnknownCarFailsWithItsReason)
{
    Content::CarViewer viewer(world());
    const auto handle = viewer.Show("no_such_car");
    // No frames are run first, so the handle must already be complete when Show returns.
    EXPECT_TRUE(handle->Completed);
    EXPECT_TRUE(handle->Failed);
    EXPECT_FALSE(viewer.Frame(Content::ECarView::Front));
}

} // namespace
