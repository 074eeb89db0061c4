// Camera conversions and frustum tests, as tables.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::FrameDriver;

constexpr float Tolerance = 1e-3f;

// Compares each component by itself, so a failure names the axis. Failures are reported at these
// lines, which is why the table tests add a trace with the row's values.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = Tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public FrameDriver {
protected:
    Camera* MakeCamera(const Vector3& position, const Vector3& lookAt)
    {
        GameObject* object = Create("Camera");
        object->transform()->SetPosition(position);
        // Passing the position as the target leaves no direction to look in, so the camera keeps
        // its unrotated view along +Z. Tests use this to get a plain camera at the origin.
        if (lookAt != position)
            object->transform()->LookAt(lookAt);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldToViewportAndScreenAtTheEdgesOfTheView)
{
    Camera* camera = MakeCamera(Vector3::zero(), Vector3::zero());
    camera->SetFieldOfView(60.0f);
    // 1080 x 1920 screen without a render system.
    const float aspect = 1080.0f / 1920.0f;
    // The field of view is the full vertical angle, so half of it spans the upper half of the
    // view: 5 * tan(30 degrees) = 2.887 at depth 5. The half width is that times the aspect
    // 0.5625, about 1.624.
    const float halfHeight = 5.0f * Mathf::Tan(30.0f * Mathf::Deg2Rad);
    struct Case {
        Vector3 World;
        Vector3 Viewport;
        Vector3 Screen;
    };
    // In viewport and screen points z carries the depth, and y grows upwards. In the fifth row the
    // point lies half way to the left edge and half way to the top, giving viewport (0.25, 0.75)
    // and pixels 0.25 * 1080 = 270 and 0.75 * 1920 = 1440.
    const Case cases[] = {
        {{0, 0, 5}, {0.5f, 0.5f, 5}, {540, 960, 5}},
        {{0, halfHeight, 5}, {0.5f, 1.0f, 5}, {540, 1920, 5}},
        {{0, -halfHeight, 5}, {0.5f, 0.0f, 5}, {540, 0, 5}},
        {{halfHeight * aspect, 0, 5}, {1.0f, 0.5f, 5}, {1080, 960, 5}},
        {{-halfHeight * aspect * 0.5f, halfHeight * 0.5f, 5}, {0.25f, 0.75f, 5}, {270, 1440, 5}},
        {{0, 0, 20}, {0.5f, 0.5f, 20}, {540, 960, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.World.x << "," << c.World.y << "," << c.World.z);
        ExpectNear(camera->WorldToViewportPoint(c.World), c.Viewport);
        // Pixel values run up to 1920, so rounding errors are larger than in the 0 to 1 viewport
        // range and need a wider tolerance.
        ExpectNear(camera->WorldToScreenPoint(c.World), c.Screen, 0.05f);
        ExpectNear(camera->ViewportToWorldPoint(c.Viewport), c.World);
        ExpectNear(camera->ScreenToWorldPoint(c.Screen), c.World);
    }
}

TEST_F(CameraTest, ConversionsRoundTripForAPlacedCamera)
{
    Camera* camera = MakeCamera(Vector3(3, 2, -6), Vector3(0, 0.5f, 1));
    camera->SetFieldOfView(40.0f);
    camera->SetRect(Rect(0.1f, 0.2f, 0.5f, 0.6f));
    // The last point lies outside the view on both axes; it returns unchanged only if the
    // conversions do not clamp.
    const Vector3 viewportPoints[] = {{0.5f, 0.5f, 3}, {0, 0, 1}, {1, 1, 50}, {0.2f, 0.9f, 7.5f}, {-0.5f, 1.5f, 2}};
    for (const Vector3& viewport : viewportPoints) {
        SCOPED_TRACE(testing::Message() << viewport.x << "," << viewport.y << "," << viewport.z);
        const Vector3 world = camera->ViewportToWorldPoint(viewport);
        ExpectNear(camera->WorldToViewportPoint(world), viewport);
        const Vector3 screen = camera->ViewportToScreenPoint(viewport);
        ExpectNear(camera->ScreenToViewportPoint(screen), viewport);
        // Going from world to screen directly has to agree with going through the viewport.
        ExpectNear(camera->WorldToScreenPoint(world), screen, 0.05f);
        // Depth is the distance along the view direction.
        EXPECT_NEAR(Vector3::Dot(world - camera->transform()->position(), camera->transform()->forward()), viewport.z, Tolerance);
    }
    // The viewport rect maps onto the screen's pixels.
    ExpectNear(camera->ViewportToScreenPoint(Vector3(0, 0, 1)), Vector3(108, 384, 1), 0.05f);
    // The rect starts at (0.1, 0.2) and is 0.5 by 0.6, so it ends at (0.6, 0.8): 0.6 * 1080 = 648
    // and 0.8 * 1920 = 1536.
    ExpectNear(camera->ViewportToScreenPoint(Vector3(1, 1, 1)), Vector3(648, 1536, 1), 0.05f);
}

TEST_F(CameraTest, RayThroughTheCentreRunsAlongTheViewFromTheNearPlane)
{
    const Vector3 target(1, 0, 4);
    Camera* camera = MakeCamera(Vector3(-2, 3, -5), target);
    const Ray viewportRay = camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0));
    ExpectNear(viewportRay.direction, camera->transform()->forward());
    // The ray starts on the near plane, not at the camera. Adding forward times the near distance
    // gives the origin for the central ray; an off-centre ray starts elsewhere on that plane.
    ExpectNear(viewportRay.origin, camera->transform()->position() + camera->transform()->forward() * camera->nearClipPlane());
    // The target sits on the ray.
    const float along = Vector3::Dot(target - viewportRay.origin, viewportRay.direction);
    ExpectNear(viewportRay.GetPoint(along), target);

    // Half of 1080 x 1920, so this pixel must give the same direction as the viewport's centre.
    const Ray screenRay = camera->ScreenPointToRay(Vector3(540, 960, 0));
    ExpectNear(screenRay.direction, viewportRay.direction);
    // An off-centre ray passes through the world point drawn at that pixel.
    const Vector3 world(0.5f, 1, 2);
    const Ray through = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
    // The projection onto the direction is the distance along the ray because the direction has
    // unit length. Evaluating the ray there gives its closest point to the target, which coincides
    // with it only if the ray passes through.
    const float t = Vector3::Dot(world - through.origin, through.direction);
    ExpectNear(through.GetPoint(t), world, 2e-3f);
}

TEST_F(CameraTest, TargetTextureSetsThePixelSizeAndAspect)
{
    Camera* camera = MakeCamera(Vector3::zero(), Vector3::zero());
    // The texture's size replaces that of the screen: 64 / 32 gives an aspect of 2, and the centre
    // moves to pixel (32, 16).
    camera->SetTargetTexture(std::make_shared<RenderTexture>(64, 32));
    EXPECT_EQ(camera->pixelWidth(), 64);
    EXPECT_EQ(camera->pixelHeight(), 32);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 3)), Vector3(32, 16, 3));
}

TEST_F(CameraTest, OrthographicViewMapsItsSizeToTheViewport)
{
    Camera* camera = MakeCamera(Vector3(0, 0, -10), Vector3::zero());
    camera->SetOrthographic(true);
    // The size is half the view's height, so 2 shows y from -2 to 2, and with an aspect of 1 the
    // same range in x. World (2, -2, 0) is then the lower right corner, at depth 10 from the
    // camera.
    camera->SetOrthographicSize(2.0f);
    camera->SetAspect(1.0f);
    ExpectNear(camera->WorldToViewportPoint(Vector3(2, -2, 0)), Vector3(1, 0, 10));
    ExpectNear(camera->ViewportToWorldPoint(Vector3(0, 1, 10)), Vector3(-2, 2, 0));
    // Orthographic rays are parallel, so even the one through a corner runs straight ahead.
    ExpectNear(camera->ViewportPointToRay(Vector3(0, 0, 0)).direction, Vector3::forward());
}

TEST_F(CameraTest, FrustumKeepsBoxesInViewAndDropsTheOthers)
{
    Camera* camera = MakeCamera(Vector3::zero(), Vector3::zero());
    camera->SetFieldOfView(60.0f);
    camera->SetAspect(1.0f);
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(100.0f);
    const Frustum::Planes planes = camera->CalculateFrustumPlanes();
    struct Case {
        const char* What;
        Bounds Box;
        bool Visible;
    };
    const float edge = 10.0f * Mathf::Tan(30.0f * Mathf::Deg2Rad); // half width at z = 10
    // Boxes are given by centre and full size. "Left outside" ends at x = -edge - 0.5 = -6.27,
    // beyond the plane even at its far side, where the plane reaches x = -6.06 at z = 10.5. A box
    // that crosses a plane or surrounds the camera counts as visible.
    const Case cases[] = {
        {"ahead", Bounds(Vector3(0, 0, 10), Vector3::one()), true},
        {"behind", Bounds(Vector3(0, 0, -10), Vector3::one()), false},
        {"beyond far", Bounds(Vector3(0, 0, 120), Vector3::one()), false},
        {"crossing far", Bounds(Vector3(0, 0, 100), Vector3(2, 2, 2)), true},
        {"between camera and near", Bounds(Vector3(0, 0, 0.2f), Vector3(0.1f, 0.1f, 0.1f)), false},
        {"left outside", Bounds(Vector3(-edge - 1, 0, 10), Vector3::one()), false},
        {"straddling left", Bounds(Vector3(-edge, 0, 10), Vector3::one()), true},
        {"above outside", Bounds(Vector3(0, edge + 1, 10), Vector3::one()), false},
        {"around the camera", Bounds(Vector3::zero(), Vector3(50, 50, 50)), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Frustum::TestPlanesAABB(planes, c.Box), c.Visible) << c.What;
    // Inward normals in the fixed order: left, right, bottom, top, near, far.
    EXPECT_GT(planes[0].normal.x, 0.0f);
    EXPECT_LT(planes[1].normal.x, 0.0f);
    EXPECT_GT(planes[2].normal.y, 0.0f);
    EXPECT_LT(planes[3].normal.y, 0.0f);
    ExpectNear(planes[4].normal, Vector3::forward());
    // Points on a plane satisfy dot(normal, point) + distance = 0, and points inside the view give
    // a positive value. For the near plane at z = 0.5 the distance is -0.5; the far plane faces
    // back, so its distance is +100.
    EXPECT_NEAR(planes[4].distance, -0.5f, Tolerance);
    ExpectNear(planes[5].normal, Vector3::back());
    EXPECT_NEAR(planes[5].distance, 100.0f, 0.01f);
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTagged)
{
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera(Vector3::zero(), Vector3::zero());
    Camera* tagged = MakeCamera(Vector3::zero(), Vector3::zero());
    tagged->gameObject()->SetTag(Camera::MainCameraTag);
    // The lower depth must bring this camera to the front of the list although it was created
    // second.
    tagged->SetDepth(-1);
    EXPECT_EQ(Camera::main(), tagged);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{tagged, other}));
    tagged->SetEnabled(false);
    // The other camera is still enabled but untagged, and it must not step in as the main one.
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace Engine
