/*
 * Checks when 2D trigger contacts begin and end, and which pairs of shapes touch. The fixture
 * tests attach a recorder beside each collider, move or disable colliders, step frames and compare
 * the recorded calls. Changes are seen by the listeners only after a step, so each change is
 * followed by one before the expectations. The last test needs no frames: it asks the touch
 * function directly about placed shapes.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/TriggerContacts2D.h"

#include "engine/core/Transform.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Keeps the calls as text in the order they arrive, so one comparison of the whole list covers the
// kind of call, the other collider's name, the order and any repeats.
class TriggerRecorder : public Component, public ITriggerListener2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Calls.push_back("enter " + other.name()); }
    void OnTriggerExit2D(Collider2D& other) override { Calls.push_back("exit " + other.name()); }
    std::vector<std::string> Calls;
};

using Calls = std::vector<std::string>;

class TriggerContacts2DTest : public Testing::FrameDriver {
protected:
    // The recorder sits on the same object as the collider, and both exist before the first step.
    // The trigger flag is set before that step too, so no contact is judged with the wrong flag.
    template <typename Shape>
    std::pair<Shape*, TriggerRecorder*> Make(const std::string& name, Vector3 position, bool trigger)
    {
        GameObject* go = Create(name);
        go->transform()->SetPosition(position);
        auto* shape = go->AddComponent<Shape>();
        shape->SetTrigger(trigger);
        return {shape, go->AddComponent<TriggerRecorder>()};
    }
};

TEST_F(TriggerContacts2DTest, EnterOnceWhileTouchingAndExitWhenApart)
{
    auto [zone, zoneCalls] = Make<BoxCollider2D>("zone", {0, 0, 0}, true);
    auto [ball, ballCalls] = Make<CircleCollider2D>("ball", {5, 0, 0}, false);
    Step();
    EXPECT_TRUE(zoneCalls->Calls.empty());

    // Moving to x = 0.8 brings the shapes together; z = 3 shows that depth plays no part in 2D
    // contacts.
    ball->transform()->SetPosition({0.8f, 0, 3});
    // Three steps in lasting contact must still give one enter call.
    Step(3);
    EXPECT_EQ(zoneCalls->Calls, Calls{"enter ball"});
    // The ball is not a trigger itself, yet it is told as well: one trigger in the pair is enough
    // for both sides.
    EXPECT_EQ(ballCalls->Calls, Calls{"enter zone"});

    ball->transform()->SetPosition({2, 0, 0});
    Step();
    EXPECT_EQ(zoneCalls->Calls, (Calls{"enter ball", "exit ball"}));
    EXPECT_EQ(ballCalls->Calls, (Calls{"enter zone", "exit zone"}));
}

TEST_F(TriggerContacts2DTest, TwoSolidCollidersAreNoTriggerContact)
{
    auto [a, aCalls] = Make<CircleCollider2D>("a", {0, 0, 0}, false);
    auto [b, bCalls] = Make<CircleCollider2D>("b", {0.5f, 0, 0}, false);
    // The circles are half a unit apart and overlap, so the missing calls come from neither being
    // a trigger.
    Step(2);
    EXPECT_TRUE(aCalls->Calls.empty());
    EXPECT_TRUE(bCalls->Calls.empty());
}

TEST_F(TriggerContacts2DTest, DisablingAColliderEndsItsContacts)
{
    auto [zone, zoneCalls] = Make<CircleCollider2D>("zone", {0, 0, 0}, true);
    auto [ball, ballCalls] = Make<BoxCollider2D>("ball", {0.5f, 0.5f, 0}, false);
    Step();
    ASSERT_EQ(zoneCalls->Calls, Calls{"enter ball"});
    // The shapes still overlap; disabling alone must produce the exit on the next step.
    ball->SetEnabled(false);
    Step();
    EXPECT_EQ(zoneCalls->Calls, (Calls{"enter ball", "exit ball"}));
}

TEST(TriggerContacts2DShapes, TouchBetweenEveryShapePair)
{
    World world;
    world.CreateScene("shapes").Start();
    // Returns the object so that the collider can be added in the same expression.
    auto place = [](GameObject* go, Vector3 p) { go->transform()->SetPosition(p); return go; };
    auto* c1 = place(GameObject::Create("c1"), {0, 0, 0})->AddComponent<CircleCollider2D>();
    auto* c2 = place(GameObject::Create("c2"), {0.9f, 0, 0})->AddComponent<CircleCollider2D>();
    auto* b1 = place(GameObject::Create("b1"), {0, 0.9f, 0})->AddComponent<BoxCollider2D>();
    auto* b2 = place(GameObject::Create("b2"), {0.9f, 1.8f, 0})->AddComponent<BoxCollider2D>();
    auto* far = place(GameObject::Create("far"), {10, 10, 0})->AddComponent<BoxCollider2D>();
    EXPECT_TRUE(TriggerContacts2D::Touch(*c1, *c2));
    EXPECT_TRUE(TriggerContacts2D::Touch(*c1, *b1));
    // The same pair with its arguments swapped, since the answer must not depend on which shape
    // comes first.
    EXPECT_TRUE(TriggerContacts2D::Touch(*b1, *c1));
    EXPECT_TRUE(TriggerContacts2D::Touch(*b1, *b2));
    EXPECT_FALSE(TriggerContacts2D::Touch(*b2, *c1));
    EXPECT_FALSE(TriggerContacts2D::Touch(*far, *b2));
}

} // namespace
