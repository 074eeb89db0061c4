/*
 * Places box, sphere, mesh and 2D colliders in a test scene and checks what ray casts, sphere
 * casts and overlap queries report about them. The fixture's helpers create an object, position it
 * and attach one collider; the tests then call the static query functions, which take no world
 * argument. No frame is stepped between moving or editing an object and querying it, so results
 * have to reflect the current state at once. Expected distances are worked out by hand from the
 * default unit size and the shared ray.
 */
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/FrameDriver.h"

#include <array>

namespace Engine {
namespace {

class PhysicsQueries : public Testing::FrameDriver {
protected:
    // Position is the centre, so with the default size the faces lie 0.5 away on each axis: a box
    // at z = 1 is first met at z = 0.5. The tests tell hits apart by the object name given here.
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one(), int layer = 0)
    {
        GameObject* go = Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    SphereCollider* Sphere(const std::string& name, Vector3 position, float radius, int layer = 0)
    {
        GameObject* go = Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    // A 2 x 2 quad in the XY plane whose front faces -Z.
    MeshCollider* Quad(const std::string& name, Vector3 position)
    {
        auto mesh = std::make_shared<Mesh>("quad");
        // The winding decides the facing. For triangle 0, 1, 2 the edges (0, 2, 0) and (2, 2, 0)
        // have the cross product (0, 0, -4), hence a normal of -Z. Reversing the index order would
        // turn the quad round and break the front-only tests.
        mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        GameObject* go = Create(name);
        go->transform()->SetPosition(position);
        auto* collider = go->AddComponent<MeshCollider>();
        collider->SetSharedMesh(mesh);
        return collider;
    }
    PhysicsWorld& physics() { return PhysicsWorld::Of(world()); }
};

// Starting at z = -10 with a unit direction makes the hit distance equal to the surface's z plus
// 10.
const Ray kForward(Vector3(0, 0, -10), Vector3(0, 0, 1));

TEST_F(PhysicsQueries, RaycastReportsTheNearestOfSeveral)
{
    // The farthest box is created first and the nearest second, so neither creation order nor its
    // reverse can pass for order by distance.
    Box("far", {0, 0, 5});
    Box("near", {0, 0, 1});
    Sphere("middle", {0, 0, 3}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_EQ(hit.transform, hit.collider->transform());
    EXPECT_NEAR(hit.distance, 10.5f, 1e-4f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 0.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));

    // The results must come sorted by distance: the front surfaces lie at z = 0.5, 2.5 and 4.5,
    // giving 10.5, 12.5 and 14.5.
    const auto all = Physics::RaycastAll(kForward);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->name(), "near");
    EXPECT_EQ(all[1].collider->name(), "middle");
    EXPECT_EQ(all[2].collider->name(), "far");
}

TEST_F(PhysicsQueries, LayerMaskAndMaxDistanceTable)
{
    Box("layer3", {0, 0, 0}, Vector3::one(), 3);
    Box("layer8", {0, 0, 4}, Vector3::one(), 8);
    struct Case {
        // Bit n admits layer n, so 1 << 3 admits layer 3, -1 sets every bit and 0 admits nothing.
        // The front faces are 9.5 and 13.5 away, and the 9.5 row shows that a hit exactly at the
        // maximum distance still counts.
        int mask;
        float maxDistance;
        const char* expected; // nullptr: no hit
    } cases[] = {
        {-1, 100, "layer3"},
        {1 << 3, 100, "layer3"},
        {1 << 8, 100, "layer8"},
        {(1 << 8) | (1 << 3), 100, "layer3"},
        {1 << 5, 100, nullptr},
        {0, 100, nullptr},
        {-1, 9.4f, nullptr},       // the first face is 9.5 away
        {-1, 9.5f, "layer3"},
        {1 << 8, 13.4f, nullptr},  // 13.5 away
        {1 << 8, 13.6f, "layer8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << ", max " << c.maxDistance);
        RaycastHit hit;
        const bool any = Physics::Raycast(kForward, hit, c.maxDistance, c.mask);
        EXPECT_EQ(any, c.expected != nullptr);
        // Rows that expect no hit have no name to compare with, and a wrong hit or miss has
        // already been reported by the check above.
        if (any && c.expected) {
            EXPECT_EQ(hit.collider->name(), c.expected);
        }
    }
}

TEST_F(PhysicsQueries, InactiveDisabledAndTriggersAreNotHit)
{
    BoxCollider* inactive = Box("inactive", {0, 0, 0});
    BoxCollider* disabled = Box("disabled", {0, 0, 2});
    BoxCollider* trigger = Box("trigger", {0, 0, 4});
    Box("solid", {0, 0, 6});
    inactive->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    trigger->SetTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider->name(), "solid");
    // Four boxes stand on the ray, yet a single result remains, so the filtering also applies when
    // all hits are collected.
    EXPECT_EQ(Physics::RaycastAll(kForward).size(), 1u);
    // Overlaps see triggers but not inactive or disabled colliders.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 0.6f).size(), 1u);
    // Each 0.6 sphere reaches one box. Around z = 4 it spans 3.4 to 4.6 and meets just the
    // trigger; around the origin it ends at 0.6, well short of the disabled box, which begins at
    // 1.5.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.6f).empty());

    // Reactivation must take effect for the very next query, and this box is the nearest of the
    // four.
    inactive->gameObject()->SetActive(true);
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider->name(), "inactive");
}

TEST_F(PhysicsQueries, CastsStartingInsideABoxOrSphereMissIt)
{
    // Size 4 puts the faces at -2 and 2, so a ray from the origin starts inside and has to pass
    // through the far face without reporting it.
    Box("box", {0, 0, 0}, {4, 4, 4});
    Sphere("sphere", {0, 0, 10}, 1.0f);
    RaycastHit hit;
    const Ray fromInsideBox(Vector3(0, 0, 0), Vector3(0, 0, 1));
    ASSERT_TRUE(Physics::Raycast(fromInsideBox, hit));
    EXPECT_EQ(hit.collider->name(), "sphere");
    const Ray fromInsideSphere(Vector3(0, 0, 10), Vector3(0, 0, 1));
    // From the sphere's centre nothing else lies ahead, since the box is behind the ray. Any hit
    // would therefore be the sphere itself.
    EXPECT_FALSE(Physics::Raycast(fromInsideSphere, hit));
    EXPECT_FALSE(Physics::SphereCast(fromInsideSphere, 0.1f, hit));
}

TEST_F(PhysicsQueries, MeshCollidersAreHitFromTheFrontOnly)
{
    Quad("quad", {0, 0, 0});
    RaycastHit hit;
    // The point (0.2, 0.3) is off the diagonal x = y that the two triangles share, so the ray
    // lands inside one triangle and not on their common edge.
    ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0.3f, -5}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(hit.point, Vector3(0.2f, 0.3f, 0));
    EXPECT_GE(hit.triangleIndex, 0);
    EXPECT_FALSE(Physics::Raycast(Ray({0.2f, 0.3f, 5}, {0, 0, -1}), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({1.5f, 0, -5}, {0, 0, 1}), hit)); // beside it
    // The swept sphere touches the plane z = 0 when its centre is one radius before it, at z =
    // -0.5, so it has travelled 4.5.
    EXPECT_TRUE(Physics::SphereCast(Ray({0, 0, -5}, {0, 0, 1}), 0.5f, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_FALSE(Physics::SphereCast(Ray({0, 0, 5}, {0, 0, -1}), 0.5f, hit));
}

TEST_F(PhysicsQueries, MeshColliderWithoutAMeshUsesTheMeshFilter)
{
    GameObject* go = Create("body");
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // The mesh is given to the filter alone; the collider never gets one of its own and must fall
    // back to this one.
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_NEAR(hit.distance, 10.0f, 1e-5f);
    // Editing the mesh rebuilds the hierarchy.
    mesh->SetVertices({{-1, -1, 2}, {-1, 1, 2}, {1, 1, 2}, {1, -1, 2}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // Nothing is called on the collider after the edit. The query has to notice the change in the
    // shared mesh: the quad now lies at z = 2, so the distance grows from 10 to 12.
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_NEAR(hit.distance, 12.0f, 1e-5f);
}

TEST_F(PhysicsQueries, CollidersFollowTheirMovingTransforms)
{
    MeshCollider* quad = Quad("quad", {0, 0, 0});
    BoxCollider* box = Box("box", {10, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider, quad);
    quad->transform()->SetPosition({0, 0, 3});
    // Doubling the scale widens the quad to x = 2, so the ray at x = 1.5 meets it, while at its
    // old size it would pass beside.
    quad->transform()->SetLocalScale({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast(Ray({1.5f, 0, -10}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 13.0f, 1e-4f);
    box->transform()->SetPosition({0, 0, -2});
    // Turned by 45 degrees, the unit box points an edge at the ray. That edge is half the
    // diagonal, sqrt(0.5) = 0.7071, in front of the centre at z = -2, so the hit comes at 8 -
    // 0.7071.
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 8.0f - 0.70710678f, 1e-4f); // corner first
}

TEST_F(PhysicsQueries, SphereCastTable)
{
    Box("box", {0, 0, 0}, {2, 2, 2});
    Sphere("ball", {5, 0, 0}, 1.0f);
    struct Case {
        Ray ray;
        float radius;
        const char* expected;
        // How far the sphere's centre travels, not how far away the contact is. In the grazing row
        // the path is 0.3 beside the edge, so the centre stops sqrt(0.5^2 - 0.3^2) = 0.4 before
        // the face at z = -1, after 8.6.
        float distance;
    } cases[] = {
        {Ray({0, 0, -10}, {0, 0, 1}), 0.5f, "box", 8.5f},         // face
        {Ray({1.3f, 0, -10}, {0, 0, 1}), 0.5f, "box", 9.0f - 0.4f}, // grazes the edge x = 1
        {Ray({1.6f, 0, -10}, {0, 0, 1}), 0.5f, nullptr, 0},       // passes beside
        {Ray({5, 0, -10}, {0, 0, 1}), 0.5f, "ball", 8.5f},
        {Ray({5, 1.4f, -10}, {0, 0, 1}), 0.5f, "ball", 10.0f - 0.5385165f}, // sqrt(1.5^2 - 1.4^2)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ray.origin.x << ", " << c.ray.origin.y);
        RaycastHit hit;
        const bool any = Physics::SphereCast(c.ray, c.radius, hit);
        ASSERT_EQ(any, c.expected != nullptr);
        if (!any)
            continue;
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The contact point lies on the swept sphere at the hit distance.
        EXPECT_NEAR((hit.point - c.ray.GetPoint(hit.distance)).magnitude(), c.radius, 1e-3f);
    }
}

TEST_F(PhysicsQueries, ColliderRaycastIgnoresLayersAndOtherColliders)
{
    Box("blocker", {0, 0, 0});
    // The blocker stands in front at distance 9.5, but a query on one collider must look past it.
    // The target's face at z = 4.5 is 14.5 away, out of reach for the limit of 14.
    BoxCollider* target = Box("target", {0, 0, 5}, Vector3::one(), 31);
    RaycastHit hit;
    ASSERT_TRUE(target->Raycast(kForward, hit, 100.0f));
    EXPECT_EQ(hit.collider, target);
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
    EXPECT_FALSE(target->Raycast(kForward, hit, 14.0f));
}

TEST_F(PhysicsQueries, OverlapSphereMeetsEveryShape)
{
    Box("box", {0, 0, 0});
    Sphere("ball", {3, 0, 0}, 0.5f);
    Quad("quad", {0, 0, 5});
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found)
            out.push_back(c->name());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0.9f, 0, 0}, 0.5f)), std::vector<std::string>{"box"});
    // The sphere spans x = 0.5 to 2.5 and so just touches both the box's face and the ball:
    // touching counts as overlap. The comparison is also sensitive to order, here that of
    // creation.
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1.0f)), (std::vector<std::string>{"box", "ball"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0.5f, 0.5f, 4.7f}, 0.4f)), std::vector<std::string>{"quad"});
    EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0.5f, 4.0f}, 0.4f).empty());
}

TEST_F(PhysicsQueries, OverlapCircleFillsAFixedBufferWithTriggersToo)
{
    for (int i = 0; i < 5; ++i) {
        GameObject* go = Create("c" + std::to_string(i));
        // The centres run from x = 0 to 0.4, all within the query circle, and z = 7 must not
        // matter to a 2D query.
        go->transform()->SetPosition({static_cast<float>(i) * 0.1f, 0, 7});
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->SetTrigger(i % 2 == 0);
    }
    GameObject* box = Create("box");
    box->transform()->SetPosition({10, 10, 0});
    box->AddComponent<BoxCollider2D>()->size = Vector2(2, 2);

    std::array<Collider2D*, 3> buffer{};
    // Five circles overlap but the buffer holds three, so the return value is the number stored,
    // not the number found.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, buffer), 3);
    EXPECT_EQ(buffer[0]->name(), "c0");
    std::array<Collider2D*, 8> big{};
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, big), 5);
    // The box's right edge is at x = 11. A circle of radius 0.3 at 11.2 reaches back to 10.9 and
    // overlaps, while at 11.4 it stops at 11.1.
    EXPECT_EQ(Physics2D::OverlapCircle({11.2f, 10}, 0.3f, big), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({11.4f, 10}, 0.3f, big), 0);
}

} // namespace
} // namespace Engine
