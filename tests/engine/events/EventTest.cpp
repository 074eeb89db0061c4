#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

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
    e.Remove(&a, &Listener::OnValue);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b2"}));
    EXPECT_EQ(e.Count(), 1);
}

TEST(Event, HandlerMayAddAndRemoveDuringRaise)
{
    Event<> e;
    std::vector<std::string> log;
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
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST(Event, ReentrantRaise)
{
    Event<int> e;
    std::vector<int> seen;
    e.Add([&](int v) {
        seen.push_back(v);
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
        ScopedSubscription s = e.Add([&] { ++calls; });
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(e.Empty());
}

} // namespace
