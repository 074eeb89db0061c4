/*
 * Checks the state machine's order of calls with three small states that write each enter, leave
 * and update into one global trace. The fixture clears the trace, registers the states and
 * collects the change callbacks as "from>to" texts, so a test can compare what the states saw with
 * what a listener was told. The machine works with pointers to states that the fixture owns.
 */
#include "core/fsm/FiniteStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Core::FSM;

namespace {

std::vector<std::string> g_trace;

class AStage : public IState {
public:
    std::function<void()> onLeave;
    std::function<void()> onEnter;
    void OnEnterState(IState* previous) override
    {
        // Traced before the hook runs, so a transition started inside the hook appears after its
        // cause. The cast expects the other state to be an AStage as well.
        g_trace.push_back(Name() + ".enter(" + (previous ? dynamic_cast<AStage*>(previous)->Name() : "none") + ")");
        if (onEnter)
            onEnter();
    }
    void OnLeaveState(IState* next) override
    {
        g_trace.push_back(Name() + ".leave(" + (next ? dynamic_cast<AStage*>(next)->Name() : "none") + ")");
        if (onLeave)
            onLeave();
    }
    void OnUpdate() override { g_trace.push_back(Name() + ".update"); }
    virtual std::string Name() const = 0;
};
struct FoamStage : AStage {
    std::string Name() const override { return "Foam"; }
};
struct WashStage : AStage {
    std::string Name() const override { return "Wash"; }
};
struct WipeStage : AStage {
    std::string Name() const override { return "Wipe"; }
};

class FsmTest : public ::testing::Test {
protected:
    FsmTest()
    {
        g_trace.clear();
        fsm.AddStates(std::vector<AStage*>{&foam, &wash, &wipe});
        fsm.OnStateChanged = [this](AStage* prev, AStage* cur) {
            changes.push_back((prev ? prev->Name() : "none") + ">" + (cur ? cur->Name() : "none"));
        };
    }
    Engine::LogCapture log;
    FoamStage foam;
    WashStage wash;
    WipeStage wipe;
    FiniteStateMachine<AStage> fsm;
    std::vector<std::string> changes;
};

TEST_F(FsmTest, FirstTransitionLogsNullAndEntersWithNone)
{
    fsm.TransitionTo<FoamStage>();
    EXPECT_TRUE(log.Contains("[FSM<AStage>] __NULL__ -> FoamStage"));
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Foam.enter(none)"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"none>Foam"}));
}

TEST_F(FsmTest, ReenteringCurrentTypeLogsOnceAndDoesNothing)
{
    fsm.TransitionTo<FoamStage>();
    g_trace.clear();
    fsm.TransitionTo<FoamStage>();
    EXPECT_TRUE(log.Contains("[FSM<AStage>] Trying to re-enter state we are currently on: FoamStage"));
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(FsmTest, UnregisteredTypeLeavesAndBecomesNone)
{
    FiniteStateMachine<AStage> small;
    FoamStage f;
    small.AddState(&f);
    small.TransitionTo<FoamStage>();
    // WashStage was not added to this machine, so Foam is left with no next state and nothing is
    // entered: its leave is the last trace entry.
    small.TransitionTo<WashStage>();
    EXPECT_EQ(small.CurrentState, nullptr);
    EXPECT_EQ(g_trace.back(), "Foam.leave(none)");
}

TEST_F(FsmTest, AddingSecondStateOfATypeKeepsTheFirst)
{
    FoamStage other;
    // The machine keeps one state per type, so this one is ignored and the count stays 3.
    fsm.AddState(&other);
    EXPECT_EQ(fsm.GetState<FoamStage>(), &foam);
    EXPECT_EQ(fsm.AllStates().size(), 3u);
}

TEST_F(FsmTest, TransitionFromInsideLeaveTakesEffectAndOuterStepsReadNewFields)
{
    fsm.TransitionTo<FoamStage>();
    foam.onLeave = [this] {
        foam.onLeave = nullptr;
        fsm.TransitionTo<WipeStage>();
    };
    g_trace.clear();
    changes.clear();
    // The outer call has already made Wash current when Foam's leave hook moves on to Wipe. So
    // Wash is left without being entered, and both calls finish with Wash as previous and Wipe as
    // current, which doubles the enter and the change callback.
    fsm.TransitionTo<WashStage>();
    // Inner: Wash is current and left for Wipe; the outer then enters the newer current state.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Foam.leave(Wash)", "Wash.leave(Wipe)", "Wipe.enter(Wash)",
                                                  "Wipe.enter(Wash)"}));
    EXPECT_EQ(fsm.CurrentState, &wipe);
    EXPECT_EQ(changes, (std::vector<std::string>{"Wash>Wipe", "Wash>Wipe"}));
}

TEST_F(FsmTest, ExitThenTransitionEntersWithNoPreviousState)
{
    fsm.TransitionTo<FoamStage>();
    fsm.ExitCurrentState();
    g_trace.clear();
    // With no current state, Update must do nothing. The trace was cleared after the exit, so
    // Foam's own leave does not count here.
    fsm.Update();
    EXPECT_TRUE(g_trace.empty());
    fsm.TransitionTo<WashStage>();
    // The transition's step 2 copies the (empty) current state into PrevState.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Wash.enter(none)"}));
    EXPECT_EQ(fsm.PrevState, nullptr);
}

} // namespace
