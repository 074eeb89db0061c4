/*
 * Exercises a bus that passes typed signals to subscribers within the call to Fire. The fixture
 * declares four signal types before each test, because subscribing to or firing an undeclared one
 * throws. Handlers append to a shared list of strings, and most tests compare that list with the
 * expected order of calls. The harder cases change the bus from inside a handler: unsubscribing,
 * subscribing, firing again, or destroying the bus itself. The last test resolves the bus through
 * dependency containers.
 */
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"

#include "engine/core/GameObject.h"
#include "tests/support/FrameDriver.h"

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

struct AppStateChangedSignal {
    int From = 0;
    int To = 0;
};
// Extends the base and adds nothing; still its own signal.
struct AppStateChangeStartedSignal : AppStateChangedSignal {};
struct CarUnloadedSignal {
    std::string CarId;
};
struct TutorialCompletedSignal {};
// Left out of the fixture's declarations on purpose; the tests for undeclared signals depend on
// that.
struct UndeclaredSignal {};

using Calls = std::vector<std::string>;

// Plain object with no tie to the engine's object lifetimes. Both handlers use calls without a
// null check, so it must be set before a signal is fired.
struct Listener {
    Calls* calls = nullptr;
    std::string name;
    void OnChanged(const AppStateChangedSignal& s) { calls->push_back(name + " " + std::to_string(s.To)); }
    // Takes no argument, which shows that a method may ignore the signal's payload.
    void OnCompleted() { calls->push_back(name + " completed"); }
};

// A component, so its life ends with its GameObject. That lets a test check what becomes of a
// subscription whose owner is gone.
class Panel : public Component {
public:
    // Must be set after AddComponent and before the first fire, as OnCompleted dereferences it
    // unchecked.
    Calls* calls = nullptr;
    void OnCompleted() { calls->push_back(gameObject()->name()); }
};

class SignalBusTest : public FrameDriver {
protected:
    SignalBusTest()
    {
        bus.DeclareSignal<AppStateChangedSignal>();
        bus.DeclareSignal<AppStateChangeStartedSignal>();
        bus.DeclareSignal<CarUnloadedSignal>();
        bus.DeclareSignal<TutorialCompletedSignal>();
    }
    SignalBus bus;
    Calls calls;
};

} // namespace

TEST_F(SignalBusTest, DeliversSynchronouslyInSubscriptionOrder)
{
    // Methods, a lambda with the payload and a lambda without it are mixed, to show that all kinds
    // share one order instead of being grouped by kind.
    Listener first{&calls, "first"}, second{&calls, "second"};
    bus.Subscribe<AppStateChangedSignal>(&first, &Listener::OnChanged);
    bus.Subscribe<AppStateChangedSignal>([&](const AppStateChangedSignal& s) { calls.push_back("lambda " + std::to_string(s.To)); });
    bus.Subscribe<AppStateChangedSignal>(&second, &Listener::OnChanged);
    bus.Subscribe<AppStateChangedSignal>([&] { calls.push_back("no payload"); });
    bus.Fire(AppStateChangedSignal{1, 2});
    EXPECT_EQ(calls, (Calls{"first 2", "lambda 2", "second 2", "no payload"}));
}

TEST_F(SignalBusTest, DeliveryIsByExactType)
{
    Listener base{&calls, "base"}, started{&calls, "started"};
    bus.Subscribe<AppStateChangedSignal>(&base, &Listener::OnChanged);
    // The method takes the base type, and the derived signal converts to it by reference. What
    // selects the subscription is the type given to Subscribe, not the method's parameter.
    bus.Subscribe<AppStateChangeStartedSignal>(&started, &Listener::OnChanged);
    AppStateChangeStartedSignal startedSignal;
    startedSignal.To = 5;
    bus.Fire(startedSignal);
    // The base subscriber hears nothing, although the fired signal derives from its type.
    EXPECT_EQ(calls, (Calls{"started 5"}));
    bus.Fire(AppStateChangedSignal{0, 6});
    EXPECT_EQ(calls, (Calls{"started 5", "base 6"}));
}

TEST_F(SignalBusTest, UndeclaredSignalsThrowOnFireAndSubscribeButNotOnTryFire)
{
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    Listener listener{&calls, "l"};
    const std::vector<Case> throwing = {
        {"Fire", [&] { bus.Fire(UndeclaredSignal{}); }},
        {"Fire<T>()", [&] { bus.Fire<UndeclaredSignal>(); }},
        {"Subscribe handler", [&] { bus.Subscribe<UndeclaredSignal>([] {}); }},
        {"Subscribe method", [&] { bus.Subscribe<UndeclaredSignal>(&listener, &Listener::OnCompleted); }},
    };
    for (const auto& c : throwing) {
        SCOPED_TRACE(c.name);
        // A try block is used rather than EXPECT_THROW because the message is examined too: it
        // must contain the type's name.
        try {
            c.call();
            ADD_FAILURE() << "expected a throw";
        } catch (const InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("UndeclaredSignal"), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(bus.TryFire(UndeclaredSignal{}));
    EXPECT_NO_THROW(bus.TryFire<UndeclaredSignal>());
    // Removing a subscription is tolerant as well: with nothing declared there is nothing to
    // remove, and that isn't an error.
    EXPECT_NO_THROW(bus.Unsubscribe<UndeclaredSignal>(&listener, &Listener::OnCompleted));
}

TEST_F(SignalBusTest, FiringWithoutSubscribersDoesNothing)
{
    // The signal is declared, so even the strict Fire accepts having nobody to call.
    EXPECT_NO_THROW(bus.Fire(CarUnloadedSignal{"car_1"}));
    EXPECT_NO_THROW(bus.TryFire(CarUnloadedSignal{"car_1"}));
}

TEST_F(SignalBusTest, UnsubscribingByTokenOrByOwnerAndMethod)
{
    Listener a{&calls, "a"}, b{&calls, "b"};
    bus.Subscribe<TutorialCompletedSignal>(&a, &Listener::OnCompleted);
    // A lambda has no owner and method to name it by, so the returned token is the way to remove
    // it.
    auto token = bus.Subscribe<TutorialCompletedSignal>([&] { calls.push_back("token"); });
    bus.Subscribe<TutorialCompletedSignal>(&b, &Listener::OnCompleted);

    bus.Unsubscribe<TutorialCompletedSignal>(&a, &Listener::OnCompleted);
    bus.Unsubscribe<TutorialCompletedSignal>(token);
    bus.Unsubscribe<TutorialCompletedSignal>(token);                     // again: harmless
    bus.Unsubscribe<TutorialCompletedSignal>(&a, &Listener::OnCompleted); // not subscribed: harmless
    // Owner and method together identify a subscription, so matching the owner alone must not
    // remove b.
    bus.Unsubscribe<TutorialCompletedSignal>(&b, &Listener::OnChanged);   // other method: keeps b
    bus.Fire<TutorialCompletedSignal>();
    EXPECT_EQ(calls, (Calls{"b completed"}));
    EXPECT_EQ(bus.SubscriberCount<TutorialCompletedSignal>(), 1);
}

TEST_F(SignalBusTest, SameOwnerAndMethodTwiceIsIgnoredWithAWarning)
{
    Listener a{&calls, "a"};
    auto first = bus.Subscribe<TutorialCompletedSignal>(&a, &Listener::OnCompleted);
    // Returns a token for the subscription that already exists, not a second one; the handler
    // therefore runs once per fire.
    auto second = bus.Subscribe<TutorialCompletedSignal>(&a, &Listener::OnCompleted);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    bus.Fire<TutorialCompletedSignal>();
    EXPECT_EQ(calls, (Calls{"a completed"}));
    // Ending it through the second token also ends it for the first.
    second.Unsubscribe();
    EXPECT_FALSE(first.IsActive()) << "both tokens name the one subscription";
}

TEST_F(SignalBusTest, HandlersMayFireUnsubscribeAndSubscribeDuringDelivery)
{
    // Declared ahead of the handlers, which capture them by reference and use them once the
    // subscriptions have been assigned.
    Subscription selfRemoving, removedLater;
    selfRemoving = bus.Subscribe<TutorialCompletedSignal>([&] {
        calls.push_back("self");
        // The handler removes itself while it is still running and goes on using its captures, so
        // the callable has to stay alive until it returns.
        selfRemoving.Unsubscribe();
        removedLater.Unsubscribe();
        // Added during a delivery, so it waits for the next fire: "added" is missing from the
        // first result and is all there is in the second.
        bus.Subscribe<TutorialCompletedSignal>([&] { calls.push_back("added"); });
        bus.Fire(CarUnloadedSignal{"inner"});
    });
    bus.Subscribe<CarUnloadedSignal>([&](const CarUnloadedSignal& s) { calls.push_back("unloaded " + s.CarId); });
    removedLater = bus.Subscribe<TutorialCompletedSignal>([&] { calls.push_back("removed"); });

    bus.Fire<TutorialCompletedSignal>();
    // "removed" is absent because its subscription ended before its turn came, although the
    // delivery had already begun.
    EXPECT_EQ(calls, (Calls{"self", "unloaded inner"})) << "the nested fire runs before the outer one returns";
    calls.clear();
    bus.Fire<TutorialCompletedSignal>();
    EXPECT_EQ(calls, (Calls{"added"}));
}

TEST_F(SignalBusTest, ReentrantFireOfTheSameSignal)
{
    int depth = 0;
    bus.Subscribe<AppStateChangedSignal>([&](const AppStateChangedSignal& s) {
        calls.push_back("outer " + std::to_string(s.To));
        // Only the first call fires again; without the counter the handler would recurse without
        // end.
        if (depth++ == 0)
            bus.Fire(AppStateChangedSignal{0, s.To + 1});
    });
    bus.Subscribe<AppStateChangedSignal>([&](const AppStateChangedSignal& s) { calls.push_back("second " + std::to_string(s.To)); });
    bus.Fire(AppStateChangedSignal{0, 1});
    // Firing 1 records "outer 1", then the nested fire of 2 runs through both handlers, and only
    // then does the first delivery go on to "second 1".
    EXPECT_EQ(calls, (Calls{"outer 1", "outer 2", "second 2", "second 1"}));
}

TEST_F(SignalBusTest, SubscriptionOfADestroyedComponentIsDropped)
{
    GameObject* go = Create("MainPanel");
    auto* panel = go->AddComponent<Panel>();
    panel->calls = &calls;
    bus.Subscribe<TutorialCompletedSignal>(panel, &Panel::OnCompleted);
    bus.Fire<TutorialCompletedSignal>();
    EXPECT_EQ(calls, (Calls{"MainPanel"}));

    Destroy(go);
    bus.Fire<TutorialCompletedSignal>();
    // Destroy only schedules the removal, so the fire before Step still reaches the panel and adds
    // a second entry.
    EXPECT_EQ(calls.size(), 2u) << "until the deferred destroy runs the panel is still there";
    Step();
    bus.Fire<TutorialCompletedSignal>();
    EXPECT_EQ(calls.size(), 2u);
    // Nobody called Unsubscribe; the bus drops the entry because its owner is gone.
    EXPECT_EQ(bus.SubscriberCount<TutorialCompletedSignal>(), 0);
}

// Restarting the game from a signal handler disposes the container that owns the bus.
TEST_F(SignalBusTest, HandlerMayDestroyTheBusItIsCalledFrom)
{
    auto owned = std::make_unique<SignalBus>();
    owned->DeclareSignal<TutorialCompletedSignal>();
    owned->Subscribe<TutorialCompletedSignal>([&] {
        calls.push_back("restart");
        // Deletes the bus while its own Fire is still on the stack. After this handler returns,
        // Fire must not touch the bus's members, and the remaining handlers are skipped, so
        // "after" isn't recorded.
        owned.reset();
    });
    owned->Subscribe<TutorialCompletedSignal>([&] { calls.push_back("after"); });
    owned->Fire<TutorialCompletedSignal>();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, (Calls{"restart"}));
}

TEST_F(SignalBusTest, ScopedSubscriptionEndsWithItsHolder)
{
    {
        // The token returned by Subscribe converts to a holder that unsubscribes when the block
        // ends, so the second fire finds no one.
        ScopedSubscription scoped = bus.Subscribe<TutorialCompletedSignal>([&] { calls.push_back("scoped"); });
        bus.Fire<TutorialCompletedSignal>();
    }
    bus.Fire<TutorialCompletedSignal>();
    EXPECT_EQ(calls, (Calls{"scoped"}));
}

TEST_F(SignalBusTest, DeclaringTwiceKeepsSubscribers)
{
    bus.Subscribe<TutorialCompletedSignal>([&] { calls.push_back("kept"); });
    // The repeat must not reset the signal's entry: it logs a warning and the handler subscribed
    // earlier still runs.
    bus.DeclareSignal<TutorialCompletedSignal>();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "SignalBus: " + TypeName<TutorialCompletedSignal>() +
                                                      " is already declared; the second declaration is ignored"));
    bus.Fire<TutorialCompletedSignal>();
    EXPECT_EQ(calls, (Calls{"kept"}));
}

TEST(SignalBusInstaller, OneBusIsSharedByChildContainers)
{
    DiContainer app;
    SignalBusInstaller installer;
    app.Install(installer);
    // The installer runs on the parent alone; the child finds the bus through its parent pointer
    // and yields the same instance. Being declared later, the child is also destroyed first, while
    // its parent still exists.
    DiContainer scene(&app);
    EXPECT_EQ(scene.Resolve<SignalBus>(), app.Resolve<SignalBus>());
}
