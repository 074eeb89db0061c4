// Whether an object can be seen from a camera: in the frustum and not behind colliders of the
// mask, the corner rays of a wide target, the first visible object of a list, and the same test
// from a virtual camera's lens and pose.
#include "core/AppConstants.h"
#include "detailing/stages/ObjectsVisibilityUtil.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using Detailing::Utils::ObjectsVisibilityUtil;
using Engine::Vector3;

// Layer indices rather than masks: the tests shift them into bits, so 6 becomes 64 and 17 becomes
// 131072, and a mask naming both is the OR of the two.
constexpr int TargetLayer = 6;
constexpr int WallLayer = 17;

class ObjectsVisibilityUtilTest : public Engine::Testing::FrameDriver {
protected:
    // The camera keeps the pose it is created with, and the tests place their boxes for a view
    // from the origin along +Z. With a square aspect and 60 degrees the view reaches about 0.577
    // of the distance to each side, which is 3.46 at z = 6, so boxes at x = 2 or -2 are well
    // inside.
    ObjectsVisibilityUtilTest()
    {
        auto* go = Create("Camera");
        camera = go->AddComponent<Engine::Camera>();
        camera->SetAspect(1.0f);
        camera->SetFieldOfView(60.0f);
    }

    // A box with a renderer of its size and a collider on the layer.
    Engine::Transform* Box(const std::string& name, const Vector3& at, const Vector3& size, int layer, bool renderer = true)
    {
        auto* go = Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(layer);
        go->AddComponent<Engine::BoxCollider>()->size = size;
        if (renderer) {
            go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Cube(1.0f));
            go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit));
            go->transform()->SetLocalScale(size);
            // The scale now carries the size, so the collider goes back to a unit cube. Leaving it
            // at size would apply the size twice: a 0.4 box would collide as 0.16.
            go->GetComponent<Engine::BoxCollider>()->size = Vector3::one();
        }
        return go->transform();
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(ObjectsVisibilityUtilTest, AWallOnTheMaskHidesTheTargetAndOneOffItDoesNot)
{
    Engine::Transform* target = Box("Target", {0, 0, 5}, {0.4f, 0.4f, 0.4f}, TargetLayer);
    // Seen from the origin, the target's front corners cross z = 3 at about 0.125 from the axis,
    // far inside the wall's half-width of 1, so no corner ray can slip past either.
    Box("Wall", {0, 0, 3}, {2, 2, 0.1f}, WallLayer);
    const int withWall = (1 << TargetLayer) | (1 << WallLayer);
    EXPECT_FALSE(ObjectsVisibilityUtil::IsObjectVisibleByCamera(*camera, *target, withWall));
    Vector3 hit;
    EXPECT_TRUE(ObjectsVisibilityUtil::IsObjectVisibleByCamera(*camera, *target, 1 << TargetLayer, hit));
    // The near face lies half the depth before the centre: 5 - 0.2 = 4.8.
    EXPECT_NEAR(hit.z, 4.8f, 1e-3f) << "the target's front face";
    EXPECT_FALSE(ObjectsVisibilityUtil::IsObjectVisibleByCamera(*camera, *target, 1 << WallLayer))
        << "a target off the mask is never seen";
}

TEST_F(ObjectsVisibilityUtilTest, AWideTargetIsSeenOverAWallThatHidesItsCentre)
{
    Engine::Transform* target = Box("Target", {0, 0, 5}, {3, 1.2f, 0.4f}, TargetLayer);
    // The wall spans y from -0.4 to 0.2 and x from -0.3 to 0.3, which blocks the centre ray. The
    // ray to the target's top left corner crosses z = 3 near (-0.94, 0.38) and passes clear of it.
    Box("Wall", {0, -0.1f, 3}, {0.6f, 0.6f, 0.1f}, WallLayer);
    Vector3 hit;
    ASSERT_TRUE(ObjectsVisibilityUtil::IsObjectVisibleByCamera(*camera, *target, (1 << TargetLayer) | (1 << WallLayer), hit));
    EXPECT_LT(hit.x, -1.0f) << "through the first top corner: left and near";
    EXPECT_GT(hit.y, 0.3f);
}

TEST_F(ObjectsVisibilityUtilTest, ATargetOutsideTheViewIsNotSeenAndAnEmptyListHasNothing)
{
    Engine::Transform* behind = Box("Behind", {0, 0, -5}, {0.4f, 0.4f, 0.4f}, TargetLayer);
    // Starts away from zero, so the check below proves that a failed test resets the hit point.
    Vector3 hit(1, 1, 1);
    EXPECT_FALSE(ObjectsVisibilityUtil::IsObjectVisibleByCamera(*camera, *behind, 1 << TargetLayer, hit));
    EXPECT_EQ(hit, Vector3::zero());
    // A mask of -1 has all layer bits set, so the false answer comes from the empty list and not
    // from the mask.
    EXPECT_FALSE(ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(*camera, {}, -1));
}

TEST_F(ObjectsVisibilityUtilTest, TheFirstVisibleOfAListIsFoundFromACameraAndFromAVirtualCamera)
{
    Engine::Transform* hidden = Box("Hidden", {0, 0, 6}, {0.3f, 0.3f, 0.3f}, TargetLayer);
    // Half a unit to each side at z = 4 covers the hidden box, whose outline there is only about
    // 0.1 from the axis. The line to the box at x = 2 passes z = 4 at 1.33, outside the wall.
    Box("Wall", {0, 0, 4}, {1, 1, 0.1f}, WallLayer);
    Engine::Transform* seen = Box("Seen", {2, 0, 6}, {0.3f, 0.3f, 0.3f}, TargetLayer);
    // Without renderers: tested as a 0.1 box at its position.
    Engine::Transform* bare = Box("Bare", {-2, 0, 6}, {0.3f, 0.3f, 0.3f}, TargetLayer, false);
    const int mask = (1 << TargetLayer) | (1 << WallLayer);
    EXPECT_FALSE(ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(*camera, {hidden}, mask));
    EXPECT_TRUE(ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(*camera, {hidden, seen}, mask));
    EXPECT_TRUE(ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(*camera, {bare}, mask));

    auto* view = Create("View")->AddComponent<Engine::VirtualCamera>();
    // The same angle as the real camera, so the two calls below should repeat its answers for the
    // same lists.
    view->lens.FieldOfView = 60.0f;
    EXPECT_FALSE(ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(*view, {hidden}, mask));
    EXPECT_TRUE(ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(*view, {hidden, seen}, mask));
    // Half a turn about Y points the view along -Z, which leaves the box that was just visible
    // behind it.
    view->transform()->SetRotation(Engine::Quaternion::Euler(0, 180, 0));
    EXPECT_FALSE(ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(*view, {seen}, mask)) << "turned away";
}

} // namespace
