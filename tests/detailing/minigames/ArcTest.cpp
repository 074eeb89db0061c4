/*
 * Drives an arc band and an arc path directly, with no game around them. In the arc tests a point
 * index becomes a viewport position through a real camera, which is passed to HandlePointHit as if
 * a finger were there. Hits consume points, so each result depends on the hits before it, and
 * GeneratePoints brings back the full 13. Mesh changes show only after a world step, which is why
 * the mesh test alternates hits and steps. The path tests need no camera: they set angles or
 * shares and compare weights, positions and directions.
 */
#include "detailing/minigames/ArcPathWithTilt.h"
#include "detailing/minigames/FollowArc.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using Detailing::Tools::ArcPathWithTilt;
using Detailing::Tools::FollowArc;
using Engine::Vector3;

// An arc of radius 1 at the origin, seen straight on by a camera 4 units back.
class FollowArcTest : public Engine::Testing::FrameDriver {
protected:
    FollowArcTest()
    {
        auto* cameraObject = Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -4.0f});
        camera = cameraObject->AddComponent<Engine::Camera>();
        // Created inactive so that _circle is assigned before the object is switched on.
        Engine::GameObject* object = Create("Arc", nullptr, false);
        arc = object->AddComponent<FollowArc>();
        arc->_circle = Create("Circle", object->transform())->transform();
        object->SetActive(true);
    }

    // Points are stored in the arc's local space. Each is pulled half the band's thickness towards
    // the centre before projection, because hits are measured from the middle of the band: with a
    // thickness of 0.2, a point at radius 1 is aimed at radius 0.9.
    Vector3 ViewportOf(int pointIndex) const
    {
        const Vector3 p = arc->Points()[static_cast<std::size_t>(pointIndex)];
        const Vector3 middle = p - p.normalized() * (arc->_thickness / 2.0f);
        return camera->WorldToViewportPoint(arc->transform()->TransformPoint(middle));
    }
    // Hits the point that is next in the arc's direction; answers its t.
    float HitNext()
    {
        // Starts outside 0 to 1, so a hit that fails to write its share cannot pass for a real
        // one.
        float t = -1.0f;
        // Collected points leave the list, so the next one is index 0 going left to right and the
        // last index going right to left. At least one point must be left, or the index is out of
        // range.
        EXPECT_TRUE(arc->HandlePointHit(*camera, ViewportOf(arc->RightToLeft ? arc->PointsLeft() - 1 : 0), t));
        return t;
    }

    Engine::Camera* camera = nullptr;
    FollowArc* arc = nullptr;
};

TEST_F(FollowArcTest, PointsAreCollectedInOrderFromEitherEndWithTheShareCollectedBefore)
{
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft);
        arc->RightToLeft = rightToLeft;
        // The first pass uses up all the points, so the second direction needs a new set.
        arc->GeneratePoints();
        ASSERT_EQ(arc->PointsLeft(), 13);
        for (int i = 0; i < 13; ++i) {
            // The share is taken before the hit counts. Left to right gives 0, 1/13, 2/13 and so
            // on; right to left gives 1, 12/13, 11/13. Progress counts upwards in both directions.
            const float expected = rightToLeft ? 1.0f - static_cast<float>(i) / 13.0f : static_cast<float>(i) / 13.0f;
            EXPECT_FLOAT_EQ(HitNext(), expected);
            EXPECT_FLOAT_EQ(arc->Progress(), static_cast<float>(i + 1) / 13.0f);
        }
        EXPECT_EQ(arc->PointsLeft(), 0);
        // Starts at 5 so that the reset to 0 on an empty arc can be seen.
        float t = 5.0f;
        EXPECT_FALSE(arc->HandlePointHit(*camera, Vector3(0.5f, 0.5f, 0.0f), t));
        EXPECT_EQ(t, 0.0f);
    }
}

TEST_F(FollowArcTest, OnlyTheNextPointCanBeHit)
{
    float t = 0.0f;
    EXPECT_FALSE(arc->HandlePointHit(*camera, ViewportOf(6), t)) << "a finger ahead on the arc collects nothing";
    EXPECT_FALSE(arc->HandlePointHit(*camera, ViewportOf(12), t));
    EXPECT_EQ(arc->PointsLeft(), 13);
    const Vector3 next = ViewportOf(0);
    // Probes just outside and just inside the hit distance, sideways in viewport units. A miss
    // consumes nothing, so both probes are aimed at the same point.
    EXPECT_FALSE(arc->HandlePointHit(*camera, next + Vector3(FollowArc::HitDistance + 0.001f, 0.0f, 0.0f), t));
    EXPECT_TRUE(arc->HandlePointHit(*camera, next + Vector3(FollowArc::HitDistance - 0.01f, 0.0f, 0.0f), t));
}

TEST_F(FollowArcTest, MeshesAreRebuiltOnceAfterEachChangeWithTheirVertexCounts)
{
    Step();
    const int built = arc->MeshRebuilds();
    // The fill has two vertices for each remaining point and the outline four for each point of
    // the full arc, plus their caps. With _endCapVertices at 4 that makes 26 + 12 = 38 and 52 + 20
    // = 72.
    EXPECT_EQ(arc->FillMesh()->vertexCount(), 2 * 13 + 2 * (arc->_endCapVertices + 2));
    EXPECT_EQ(arc->OutlineMesh()->vertexCount(), 4 * 13 + 4 * (arc->_endCapVertices + 1));
    Step(3);
    EXPECT_EQ(arc->MeshRebuilds(), built) << "nothing changed";
    // Two hits land before any step, so the single rebuild expected below shows that changes are
    // gathered up until the next frame.
    HitNext();
    HitNext();
    Step(2);
    EXPECT_EQ(arc->MeshRebuilds(), built + 1);
    EXPECT_EQ(arc->FillMesh()->vertexCount(), 2 * 11 + 2 * (arc->_endCapVertices + 2));
    EXPECT_EQ(arc->OutlineMesh()->vertexCount(), 4 * 13 + 4 * (arc->_endCapVertices + 1)) << "the outline keeps the full arc";

    while (arc->PointsLeft() > 1)
        HitNext();
    Step();
    EXPECT_EQ(arc->FillMesh()->vertexCount(), 0) << "one point left draws no band";
    EXPECT_LT((arc->_circle->position() - arc->transform()->TransformPoint(arc->Points()[0])).magnitude(), arc->_thickness)
        << "the circle still marks it";

    arc->GeneratePoints();
    EXPECT_EQ(arc->PointsLeft(), 13);
    EXPECT_EQ(arc->Progress(), 0.0f);
    EXPECT_FLOAT_EQ(HitNext(), 0.0f) << "a new arc starts its shares from 0";
}

TEST_F(FollowArcTest, WorldPointsFollowTheAnglesAndClampTheShare)
{
    // Share 0 lies on the local x axis at radius 1, and the angle grows towards y, so three
    // quarters of 120 degrees ends at the top.
    EXPECT_LT((arc->GetWorldPoint(0.0f) - Vector3(1.0f, 0.0f, 0.0f)).magnitude(), 1e-5f);
    EXPECT_LT((arc->GetWorldPoint(-1.0f) - arc->GetWorldPoint(0.0f)).magnitude(), 1e-6f);
    EXPECT_LT((arc->GetWorldPoint(2.0f) - arc->GetWorldPoint(1.0f)).magnitude(), 1e-6f);
    EXPECT_LT((arc->GetWorldPoint(0.75f) - Vector3(0.0f, 1.0f, 0.0f)).magnitude(), 1e-5f) << "90 of 120 degrees";
}

class TiltWeightTest : public Engine::Testing::FrameDriver,
                       public testing::WithParamInterface<std::tuple<float, float, float, float, float>> {};

// start, end, transition, angle -> weight
TEST_P(TiltWeightTest, RampsInAndOutOfTheTiltRegion)
{
    auto* path = Create("Path")->AddComponent<ArcPathWithTilt>();
    const auto [start, end, transition, angle, weight] = GetParam();
    path->_tiltStartAngle = start;
    path->_tiltEndAngle = end;
    path->_transitionDistanceAngle = transition;
    EXPECT_NEAR(path->TiltWeight(angle), weight, 1e-5f);
}

// The ramps lie inside the region. From 20 to 140 with a transition of 40, angle 40 gives (40 -
// 20) / 40 = 0.5 and angle 130 gives (140 - 130) / 40 = 0.25. In the short region from 0 to 60 the
// weight jumps at 40, from nearly 1 down to about a half, because falling is measured from the
// end: (60 - 41) / 40.
INSTANTIATE_TEST_SUITE_P(Table, TiltWeightTest,
                         testing::Values(std::make_tuple(0.0f, 0.0f, 45.0f, 30.0f, 0.0f),    // defaults: never tilted
                                         std::make_tuple(20.0f, 140.0f, 40.0f, 10.0f, 0.0f), // before the region
                                         std::make_tuple(20.0f, 140.0f, 40.0f, 40.0f, 0.5f), // rising
                                         std::make_tuple(20.0f, 140.0f, 40.0f, 80.0f, 1.0f), // inside
                                         std::make_tuple(20.0f, 140.0f, 40.0f, 130.0f, 0.25f), // falling
                                         std::make_tuple(20.0f, 140.0f, 40.0f, 150.0f, 0.0f),  // after
                                         // shorter than two ramps: rising up to start + transition, then falling
                                         std::make_tuple(0.0f, 60.0f, 40.0f, 39.0f, 39.0f / 40.0f),
                                         std::make_tuple(0.0f, 60.0f, 40.0f, 41.0f, 19.0f / 40.0f)));

TEST_F(FollowArcTest, APlainArcPathFacesOneWayAndClampsItsEnds)
{
    auto* path = Create("Path")->AddComponent<ArcPathWithTilt>();
    // Turned away from the default so that a fixed world direction could not pass. The tilt angles
    // stay at their defaults, where the weight is 0, so the forward vector must be the opposite of
    // the transform's at every share.
    path->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_LT((path->GetWorldPosition(-3.0f) - path->GetWorldPosition(0.0f)).magnitude(), 1e-6f);
    EXPECT_LT((path->GetWorldPosition(3.0f) - path->GetWorldPosition(1.0f)).magnitude(), 1e-6f);
    for (float t : {0.0f, 0.3f, 1.0f})
        EXPECT_LT((path->GetForwardVector(t) + path->transform()->forward()).magnitude(), 1e-5f) << t;
}

} // namespace
