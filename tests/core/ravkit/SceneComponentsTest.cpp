/*
 * Runs small scene components and transform helpers inside a simulated world whose frames the
 * tests step by hand. Objects are built, configured and then stepped, because starting, updating
 * and deferred destruction happen as frames pass. Components that need settings before they start
 * are put on an inactive object, which is activated last. The helpers for bounds and centres are
 * called directly and need no frame.
 */
#include "core/ravkit/gamecenter/GameCenterFactory.h"
#include "core/ravkit/gamecenter/GameCenterNull.h"
#include "core/ravkit/misc/CopyRotationFromTransform.h"
#include "core/ravkit/misc/DestroySceneObjectWithDelay.h"
#include "core/ravkit/misc/InstantiateOnDestroy.h"
#include "core/ravkit/misc/Rotator2d.h"
#include "core/ravkit/misc/Rotator3d.h"
#include "core/ravkit/utils/Misc.h"
#include "core/ravkit/utils/TransformUtils.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/FrameDriver.h"

using namespace Ravkit::Modules;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;

namespace {

class SceneComponentsTest : public Engine::Testing::FrameDriver {};

// Carries no behaviour; it only gives a type to search for.
class Marker : public Engine::Component {};

void ExpectSameRotation(const Quaternion& a, const Quaternion& b)
{
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    // Comparing components would reject half of the valid answers.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-4f);
}

TEST_F(SceneComponentsTest, RotatorsTurnAtTheirSpeedInOwnSpace)
{
    GameObject* flat = Create("flat");
    flat->AddComponent<Misc::Rotator2d>();
    GameObject* spinner = Create("spinner");
    // Tilting by 90 degrees moves the object's own up axis away from the world's, so turning about
    // the wrong one would show.
    spinner->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    spinner->AddComponent<Misc::Rotator3d>();

    StepSeconds(1.0);
    // The first frame only starts the components, so the turn lags a frame behind a full second.
    const float frames = static_cast<float>(world().time().frameCount - 1);
    const float dt = world().fixedStep();
    ExpectSameRotation(flat->transform()->localRotation(), Quaternion::Euler(0, 0, 50 * dt * frames));
    // Multiplying the spin on the right applies it in the tilted object's own space; on the left
    // it would turn about the world's up axis.
    ExpectSameRotation(spinner->transform()->localRotation(),
                       Quaternion::Euler(90, 0, 0) * Quaternion::AngleAxis(45 * dt * frames, Vector3::up()));
}

TEST_F(SceneComponentsTest, CopyRotationFollowsTargetEveryFrame)
{
    GameObject* target = Create("target");
    GameObject* follower = Create("follower");
    follower->AddComponent<Misc::CopyRotationFromTransform>()->SetTarget(target->transform());
    target->transform()->SetRotation(Quaternion::Euler(10, 20, 30));
    // One frame to start the component and one for it to copy the rotation.
    Step(2);
    ExpectSameRotation(follower->transform()->rotation(), target->transform()->rotation());
}

TEST_F(SceneComponentsTest, DestroyWithDelayRemovesOwnObjectAfterTheDelay)
{
    // Created inactive so that the delay is set before the component starts counting.
    GameObject* go = Create("temporary", nullptr, false);
    go->AddComponent<Misc::DestroySceneObjectWithDelay>()->SetDelay(0.5f);
    go->SetActive(true);
    // A Ref turns false once its object is destroyed, while the raw pointer would dangle and could
    // not be tested.
    Ref<GameObject> ref = go;
    // Checks at about 0.4 and 0.6 s leave 0.1 s on both sides of the 0.5 s delay, more than the
    // odd frame of start-up lag.
    StepSeconds(0.4);
    EXPECT_TRUE(ref);
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(SceneComponentsTest, DestroyChildrenAllOrOnlyThoseWithComponent)
{
    GameObject* root = Create("root");
    Ref<GameObject> plain = Create("plain", root->transform());
    Ref<GameObject> marked = Create("marked", root->transform());
    marked->AddComponent<Marker>();

    // The filtered call has to come first, since the unfiltered one below removes children of
    // either kind.
    Utils::TransformUtils::DestroyChildren<Marker>(*root->transform());
    Step();
    EXPECT_TRUE(plain);
    EXPECT_FALSE(marked);

    Utils::TransformUtils::DestroyChildren(*root->transform());
    EXPECT_TRUE(plain); // deferred to the end of the frame
    Step();
    EXPECT_FALSE(plain);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(SceneComponentsTest, RequiredComponentMissingThrowsWithTypeName)
{
    GameObject* go = Create("go");
    auto* marker = go->AddComponent<Marker>();
    EXPECT_EQ(&Utils::Misc::GetComponentRequired<Marker>(*marker), marker);
    try {
        // The message holds the bare type name, without its namespaces.
        Utils::Misc::GetComponentRequired<Misc::Rotator2d>(*marker);
        FAIL() << "expected a throw";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Couldn't find component of type: Rotator2d");
    }
    // The first call adds the missing component and the second finds it again; the count of 1
    // below rules out a duplicate.
    auto& rotator = Utils::Misc::GetOrCreateComponent<Misc::Rotator2d>(*marker);
    EXPECT_EQ(&Utils::Misc::GetOrCreateComponent<Misc::Rotator2d>(*marker), &rotator);
    EXPECT_EQ(go->GetComponents<Misc::Rotator2d>().size(), 1u);
}

TEST_F(SceneComponentsTest, GameCenterFacadeOnlyWarns)
{
    GameCenter::IGameCenter* center = GameCenter::GameCenterFactory::Create();
    // Without an argument the factory places its component on a named object in the persistent
    // scene. With an object, as at the end of this test, it uses that one.
    GameObject* host = world().persistentScene().Find("Native Platform");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetComponent<GameCenter::GameCenterNull>(), center);

    center->Login();
    center->ShowLeadersBoards();
    center->ShowAchievements();
    center->ReportScore("best", 10);
    center->ReportProgress("first", 50.0);
    // The whole list of warnings is compared, so an extra, missing or reordered line fails as
    // well.
    EXPECT_EQ(log().Lines(Engine::LogLevel::Warning),
              (std::vector<std::string>{"GameCenter:Login not supported on this platform.",
                                        "GameCenter:ShowLeadersBoards not supported on this platform.",
                                        "GameCenter:ShowAchievements not supported on this platform.",
                                        "GameCenter:ReportScore not supported on this platform.",
                                        "GameCenter:ReportProgress not supported on this platform."}));

    GameObject* own = Create("own");
    GameCenter::IGameCenter* onOwn = GameCenter::GameCenterFactory::Create(own);
    EXPECT_EQ(onOwn, own->GetComponent<GameCenter::GameCenterNull>());
}

} // namespace

namespace {

// The position is set after parenting and is in world space, so a root at x = 10 does not shift
// the cubes.
GameObject* MakeCube(const std::string& name, Engine::Transform* parent, Vector3 position, float size)
{
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Cube(size));
    go->AddComponent<Engine::MeshRenderer>();
    return go;
}

TEST_F(SceneComponentsTest, BoundsOfRenderersBelowTransform)
{
    GameObject* root = Create("root");
    root->transform()->SetPosition({10, 0, 0});
    // With no renderer below it, a transform still gets a small box of 0.1 around its own
    // position, not one at the world origin.
    EXPECT_EQ(Utils::TransformUtils::GetBounds(*root->transform()).center, Vector3(10, 0, 0));
    EXPECT_EQ(Utils::TransformUtils::GetBounds(*root->transform()).size(), Vector3(0.1f, 0.1f, 0.1f));
    EXPECT_EQ(Utils::TransformUtils::GetCenterWorldPointByRenderers(*root->transform()), Vector3(10, 0, 0));

    MakeCube("a", root->transform(), {0, 0, 0}, 2);
    MakeCube("b", root->transform(), {4, 0, 0}, 2);
    // Inactive renderers are left out; counting this one would push the maximum x to 101.
    MakeCube("hidden", root->transform(), {100, 0, 0}, 2)->SetActive(false);
    const auto bounds = Utils::TransformUtils::GetBounds(*root->transform());
    // Cube "a" covers x -1..1 and "b" covers 3..5, so together they span -1..5 with the centre at
    // 2. The root's own position at 10 plays no part.
    EXPECT_EQ(bounds.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(bounds.max(), Vector3(5, 1, 1));
    EXPECT_EQ(Utils::TransformUtils::GetCenterWorldPointByRenderers(*root->transform()), Vector3(2, 0, 0));
}

} // namespace

namespace {

TEST_F(SceneComponentsTest, InstantiateOnDestroyLeavesTemplateCopyAtOffset)
{
    int built = 0;
    Engine::Template debris([&built](Engine::Transform* parent) {
        ++built;
        // Built inactive, so the active copy found below shows that the spawner switches it on.
        GameObject* go = GameObject::Create("Debris", parent, false);
        go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
        return go;
    });
    GameObject* crate = Create("crate", nullptr, false);
    crate->transform()->SetPosition({1, 2, 3});
    crate->transform()->SetRotation(Quaternion::Euler(45, 0, 0));
    // The crate is still inactive here, so the template and offset are in place before the spawner
    // wakes.
    auto* spawner = crate->AddComponent<Misc::InstantiateOnDestroy>();
    spawner->SetTemplate(debris);
    spawner->SetOffset({0, 1, 0});
    crate->SetActive(true);

    Engine::Destroy(crate);
    // Destroy is deferred, so the copy appears only once the frame has run.
    Step();
    ASSERT_EQ(built, 1);
    GameObject* copy = scene().Find("Debris");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    // The offset is added in world axes: (1, 2, 3) + (0, 1, 0). Turned by the crate's 45 degrees
    // it would have split between y and z.
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 3, 3));
    // The rotation comes from the template, not from the crate.
    ExpectSameRotation(copy->transform()->rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(SceneComponentsTest, InstantiateOnDestroyWithoutTemplateLogs)
{
    GameObject* crate = Create("crate");
    crate->AddComponent<Misc::InstantiateOnDestroy>();
    // Destruction happens inside this call, so the log can be read without stepping a frame.
    Engine::DestroyImmediate(crate);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "InstantiateOnDestroy has no template"));
}

// Has no expectation of its own: it passes if teardown gets through destroying a live spawner that
// holds a template.
TEST_F(SceneComponentsTest, InstantiateOnDestroyAliveWhenWorldEnds)
{
    GameObject* crate = Create("crate", nullptr, false);
    crate->AddComponent<Misc::InstantiateOnDestroy>()->SetTemplate(
        Engine::Template([](Engine::Transform* parent) { return GameObject::Create("Debris", parent, false); }));
    crate->SetActive(true);
    // The fixture tears the world down with the spawner still alive.
}

} // namespace

namespace {

TEST_F(SceneComponentsTest, CenterOfTwoDimensionalColliders)
{
    GameObject* root = Create("root");
    root->transform()->SetPosition({10, 10, 0});
    // With no colliders the answer is the world origin, unlike the renderer version, which falls
    // back to the transform's position.
    EXPECT_EQ(Utils::TransformUtils::GetCenterWorldPointByColliders(*root->transform()), Vector3::zero());

    GameObject* circle = Create("circle", root->transform());
    circle->transform()->SetPosition({0, 0, 0});
    circle->AddComponent<Engine::CircleCollider2D>()->radius = 1.0f; // x -1..1, y -1..1
    GameObject* box = Create("box", root->transform());
    box->transform()->SetPosition({4, 2, 0});
    // Scale counts towards the bounds: a width of 1 times 2 gives x 3..5.
    box->transform()->SetLocalScale({2, 1, 1});
    box->AddComponent<Engine::BoxCollider2D>()->size = {1, 2}; // x 3..5, y 1..3
    // The union is x -1..5 and y -1..3, which puts the centre at (2, 1). Averaging the two
    // positions would give the same point.
    EXPECT_EQ(Utils::TransformUtils::GetCenterWorldPointByColliders(*root->transform()), Vector3(2, 1, 0));

    box->SetActive(false);
    // Only the circle is left, so its centre is the answer.
    EXPECT_EQ(Utils::TransformUtils::GetCenterWorldPointByColliders(*root->transform()), Vector3(0, 0, 0));
}

} // namespace
