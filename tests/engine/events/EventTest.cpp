/*
 * Checks what a raise of an event does: the order handlers run in, how each way of unsubscribing
 * takes effect, and what happens when a handler changes or destroys what it is running on.
 * Handlers append to a log or bump a counter in the test, which is then compared after the raise,
 * so a missing, extra or misplaced call shows up. The tests built on EventOwnerTest use scene
 * objects, because there a subscription's life hangs on the component it names.
 */
#include "engine/events/Event.h"

#include "engine/core/GameObject.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes into a log it does not own, so the log has to outlive every raise that reaches the
// listener. Tag "a" with value 1 gives "a1".
struct Listener {
    std::vector<std::string>* log;
    std::string tag;
    void OnValue(int v) { log->push_back(tag + std::to_string(v)); }
};

TEST(Event, HandlersRunInSubscriptionOrder)
{
    Event<int> e;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add([&](int v) { log.push_back("l" + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "l1"}));
}

TEST(Event, RemoveByObjectAndMethodAndHarmlessTwice)
{
    Event<int> e;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Remove(&a, &Listener::OnValue);
    // The pair was already taken out above; this call must find nothing and leave b's entry alone.
    e.Remove(&a, &Listener::OnValue);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b2"}));
    EXPECT_EQ(e.Count(), 1);
}

TEST(Event, HandlerMayAddAndRemoveDuringRaise)
{
    Event<> e;
    std::vector<std::string> log;
    // Both handles are declared before the handlers that capture them by reference, and both are
    // filled before the first raise.
    Subscription self;
    Subscription later;
    self = e.Add([&] {
        log.push_back("self");
        self.Unsubscribe();                           // removes itself
        e.Add([&] { log.push_back("added"); });       // not called in this raise
        later.Unsubscribe();                          // removed before its turn: skipped
    });
    later = e.Add([&] { log.push_back("later"); });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"self"}));
    log.clear();
    // Only the handler added during the first raise is left, so it runs once and the other two
    // stay silent.
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST(Event, ReentrantRaise)
{
    Event<int> e;
    std::vector<int> seen;
    e.Add([&](int v) {
        seen.push_back(v);
        // The bound ends the recursion: 1 raises 2, 2 raises 3, and 3 raises nothing.
        if (v < 3)
            e.Invoke(v + 1);
    });
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(Event, ScopedSubscriptionRemovesItselfWhenItsHolderGoes)
{
    Event<> e;
    int calls = 0;
    {
        // The handle lives only in this block, so the first raise counts and the one after the
        // block finds no handler.
        ScopedSubscription s = e.Add([&] { ++calls; });
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(e.Empty());
}

// A handler may destroy the event it is raised from (a close button's click destroys the panel
// that owns the button): the rest of that raise is skipped, outer raises of it included.
TEST(Event, HandlerMayDestroyTheEventItIsRaisedFrom)
{
    struct Case {
        const char* name;
        bool nested;
    };
    for (const Case c : {Case{"direct", false}, Case{"inside a nested raise", true}}) {
        SCOPED_TRACE(c.name);
        auto e = std::make_unique<Event<int>>();
        std::vector<std::string> log;
        // The handler captures the owning pointer by reference, so its reset is what the test sees
        // as null afterwards. Direct: depth 0 logs "first 0" and destroys the event. Nested: depth
        // 0 raises depth 1, which destroys it, and control then returns into the outer raise.
        e->Add([&](int depth) {
            log.push_back("first " + std::to_string(depth));
            if (c.nested && depth == 0)
                e->Invoke(1);
            else
                e.reset();
        });
        e->Add([&](int depth) { log.push_back("second " + std::to_string(depth)); });
        e->Invoke(0);
        EXPECT_EQ(e, nullptr);
        EXPECT_EQ(log, c.nested ? (std::vector<std::string>{"first 0", "first 1"}) : (std::vector<std::string>{"first 0"}));
    }
}

class Counter : public Component {
public:
    int calls = 0;
    void OnRaised() { ++calls; }
};

class EventOwnerTest : public Engine::Testing::FrameDriver {};

// An (object, method) subscription of a scene object ends with the object, whatever the tree
// order of listener and source: nothing has to unsubscribe it.
TEST_F(EventOwnerTest, MethodOfADestroyedObjectIsSkipped)
{
    Event<> e;
    auto* kept = Create("Kept")->AddComponent<Counter>();
    GameObject* goneObject = Create("Gone");
    auto* gone = goneObject->AddComponent<Counter>();
    e.Add(gone, &Counter::OnRaised);
    // Subscribed after the doomed listener, so the second raise has to get past the dead entry to
    // reach this one.
    e.Add(kept, &Counter::OnRaised);
    e.Invoke();
    DestroyImmediate(goneObject);
    EXPECT_EQ(e.Count(), 1);
    e.Invoke();
    EXPECT_EQ(kept->calls, 2);
    e.Remove(gone, &Counter::OnRaised); // harmless once its owner is gone
    EXPECT_EQ(e.Count(), 1);
}

TEST_F(EventOwnerTest, HandlerThatDestroysALaterListenerSkipsIt)
{
    Event<> e;
    GameObject* laterObject = Create("Later");
    auto* later = laterObject->AddComponent<Counter>();
    // Has to be subscribed first: the listener it destroys is then still waiting for its turn in
    // the same raise.
    e.Add([&] { DestroyImmediate(laterObject); });
    e.Add(later, &Counter::OnRaised);
    e.Invoke();
    EXPECT_EQ(e.Count(), 1) << "only the destroying handler is left";
}

} // namespace
