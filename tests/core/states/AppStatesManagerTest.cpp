/*
 * Checks how AppStatesManager moves between states and what it announces. The fixture builds a
 * manager with child state objects and turns the bus's two signals into "From>To" strings, in
 * started when a change begins and in changed when a change routine ends. Entering a state is a
 * coroutine, so a change may stay open over many frames, and the tests move time forward to see
 * which state is current, updated or announced at each point.
 */
#include "core/signals/AppStateSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/DetailingAppState.h"
#include "core/states/InitAppState.h"
#include "core/states/MainAppState.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

using namespace Core::States;
using Core::Signals::AppStateChangedSignal;
using Core::Signals::AppStateChangeStartedSignal;
using Engine::Testing::FrameDriver;

namespace {

std::string Name(const std::type_info* t) { return t ? Core::ShortTypeName(*t) : "none"; }

// Stand-ins with scripted entries, indexed under their own types.
class FirstState : public AAppState {
public:
    // Left empty, the entry ends at once. A lambda coroutine reads its captures from the stored
    // lambda, so this must not be replaced while an entry is still running.
    std::function<Engine::Routine()> enter;
    int updates = 0;
    Engine::Routine OnEnterState(AAppState* previous) override
    {
        if (enter)
            co_await enter();
        (void)previous;
    }
    void OnUpdate() override { ++updates; }
};
class SecondState : public AAppState {
public:
    int updates = 0;
    Engine::Routine OnEnterState(AAppState*) override
    {
        co_await Engine::WaitForSeconds(0.5f);
    }
    void OnUpdate() override { ++updates; }
};

class AppStatesManagerTest : public FrameDriver {
protected:
    AppStatesManagerTest()
    {
        container.Bind<Engine::SignalBus>().AsSingle();
        container.Start();
        bus = container.Resolve<Engine::SignalBus>();
        // No signals installer is used here, so the two signals are declared by hand before
        // anything subscribes to them.
        bus->DeclareSignal<AppStateChangedSignal>();
        bus->DeclareSignal<AppStateChangeStartedSignal>();
        bus->Subscribe<AppStateChangedSignal>([this](const AppStateChangedSignal& s) {
            changed.push_back(Name(s.From) + ">" + Name(s.To));
        });
        bus->Subscribe<AppStateChangeStartedSignal>([this](const AppStateChangeStartedSignal& s) {
            started.push_back(Name(s.From) + ">" + Name(s.To));
        });
        // Inactive until its children exist and the manager is injected, so that both are in place
        // when the manager wakes.
        root = Create("States", nullptr, false);
        manager = root->AddComponent<AppStatesManager>();
        first = Create("First", root->transform())->AddComponent<FirstState>();
        second = Create("Second", root->transform())->AddComponent<SecondState>();
        detailing = Create("Detailing", root->transform())->AddComponent<DetailingAppState>();
        Create("Init", root->transform())->AddComponent<InitAppState>();
        container.Inject(*manager);
        root->SetActive(true);
        Step(); // the manager's Start enters the (empty) initial state
        changed.clear();
        started.clear();
    }

    Engine::DiContainer container;
    Engine::SignalBus* bus = nullptr;
    Engine::GameObject* root = nullptr;
    AppStatesManager* manager = nullptr;
    FirstState* first = nullptr;
    SecondState* second = nullptr;
    DetailingAppState* detailing = nullptr;
    std::vector<std::string> changed;
    std::vector<std::string> started;
};

TEST_F(AppStatesManagerTest, StartEntersInitialStateFromNull)
{
    EXPECT_TRUE(log().Contains("[AppStatesManager] [NULL] -> Init"));
    EXPECT_TRUE(log().Contains("[AppStatesManager] Init -> ENTER()"));
    EXPECT_EQ(Name(&typeid(*manager->CurrentState())), "InitAppState");
}

TEST_F(AppStatesManagerTest, ChangeRequestedInsideEntryIsAnnouncedTwiceAndUpdatesEarly)
{
    first->enter = [this]() -> Engine::Routine {
        manager->RequestStateChange<SecondState>();
        co_await Engine::WaitForSeconds(0.2f);
    };
    manager->RequestStateChange<FirstState>();
    // Both changes start within the one request: first's entry asks for second before its own
    // wait, so second is already current while first's entry is suspended for 0.2 s.
    EXPECT_EQ(started, (std::vector<std::string>{"InitAppState>FirstState", "FirstState>SecondState"}));
    EXPECT_EQ(manager->CurrentState(), second);
    EXPECT_TRUE(log().Contains("[AppStatesManager] First -> LEAVE()"));

    StepSeconds(0.1);
    EXPECT_EQ(second->updates, 0) << "no updates before the first change routine ends";
    EXPECT_TRUE(changed.empty());

    // 0.3 s in all: past the 0.2 s of first's entry, short of the 0.5 s of second's.
    StepSeconds(0.2); // the outer routine (first's entry) ends: it announces the newer change
    EXPECT_EQ(changed, (std::vector<std::string>{"FirstState>SecondState"}));
    StepSeconds(0.05);
    EXPECT_GT(second->updates, 0) << "updated before its own entry ended";
    EXPECT_EQ(first->updates, 0);

    // 0.65 s in all, past second's 0.5 s: its own routine announces the same change a second time.
    StepSeconds(0.3); // second's own entry ends
    EXPECT_EQ(changed, (std::vector<std::string>{"FirstState>SecondState", "FirstState>SecondState"}));
}

TEST_F(AppStatesManagerTest, ReenteringCurrentStateLogsOnceAndAnnouncesNothing)
{
    manager->RequestStateChange<InitAppState>();
    EXPECT_TRUE(log().Contains("Trying to re-enter state we are currently on: Init"));
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(changed.empty());
}

TEST_F(AppStatesManagerTest, UnknownStateLogsAndLeavesManagerWithoutState)
{
    EXPECT_EQ(manager->Get<MainAppState>(), nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Couldn't find state of type MainAppState"));
    // The failed lookup does not cancel the change: Init is left, no state is current, and the
    // change is announced without a frame passing.
    manager->RequestStateChange<MainAppState>();
    EXPECT_EQ(manager->CurrentState(), nullptr);
    EXPECT_EQ(changed, (std::vector<std::string>{"InitAppState>none"}));
    EXPECT_TRUE(log().Contains("[AppStatesManager] Init -> [NULL]"));
}

TEST_F(AppStatesManagerTest, InputPropertyIsClearedOnLeave)
{
    manager->Get<DetailingAppState>()->Request = std::make_shared<DetailingStateRequest>();
    manager->RequestStateChange<DetailingAppState>();
    // Entering keeps the request and the leave below clears it, so a later entry needs a request
    // set anew.
    EXPECT_NE(detailing->Request, nullptr);
    manager->RequestStateChange<FirstState>();
    EXPECT_EQ(detailing->Request, nullptr);
}

} // namespace
