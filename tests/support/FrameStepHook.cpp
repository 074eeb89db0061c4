/*
 * Runs a one-shot action at a chosen point of a frame, by whichever route reaches that point.
 * System callbacks and the host component's Update and LateUpdate share one slot in HookSystem;
 * Start uses a fresh component, and the two routine points use a coroutine that waits once.
 * BetweenFrames needs no route and runs inside Arm. The slot holds one action, so arming a second
 * slot point before the first has fired replaces it.
 */
#include "tests/support/FrameStepHook.h"

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

#include <utility>

namespace Engine::Testing {

using Point = FrameStepHook::Point;

// The World's own fixed points: holds one armed action and runs it when its point comes.
class FrameStepHook::HookSystem final : public IWorldSystem {
public:
    void Arm(Point point, std::function<void()> action)
    {
        _point = point;
        _action = std::move(action);
    }
    void Fire(Point point)
    {
        // The slot is emptied before the action is called, so the action runs once and may itself
        // arm another point without that being wiped afterwards.
        if (_action && _point == point)
            std::exchange(_action, {})();
    }
    void OnPollInput() override { Fire(Point::PollInput); }
    void OnUIEvents() override { Fire(Point::UIEvents); }
    void OnAfterUpdate() override { Fire(Point::AfterUpdate); }
    void OnAfterLateUpdate() override { Fire(Point::AfterLateUpdate); }
    void OnRender() override { Fire(Point::Render); }
    void OnEndOfFrame() override { Fire(Point::EndOfFrame); }

private:
    // No callback fires BetweenFrames, so it serves as the idle value.
    Point _point = Point::BetweenFrames;
    std::function<void()> _action;
};

// The component callbacks; started before anything is armed.
class FrameStepHook::HookComponent final : public Component {
public:
    explicit HookComponent(HookSystem& system) : _system(system) {}
    void Update() override { _system.Fire(Point::Update); }
    void LateUpdate() override { _system.Fire(Point::LateUpdate); }

private:
    HookSystem& _system;
};

namespace {

class StartAction final : public Component {
public:
    explicit StartAction(std::function<void()> action) : _action(std::move(action)) {}
    void Start() override { _action(); }

private:
    std::function<void()> _action;
};

// The action is taken by value so that the coroutine frame owns it; a reference would dangle once
// Arm has returned and the routine is still waiting.
template <typename Wait>
Routine Co_AfterWait(std::function<void()> action)
{
    co_await Wait();
    action();
}

} // namespace

const std::vector<FrameStepHook::Named>& FrameStepHook::AllPoints()
{
    static const std::vector<Named> points{
        {Point::BetweenFrames, "between frames"}, {Point::PollInput, "input polling"},
        {Point::Start, "Start"},                  {Point::UIEvents, "UI events"},
        {Point::Update, "Update"},                {Point::RoutineResume, "a routine resuming"},
        {Point::AfterUpdate, "after Update"},     {Point::LateUpdate, "LateUpdate"},
        {Point::AfterLateUpdate, "after LateUpdate"}, {Point::Render, "render"},
        {Point::EndOfFrameWait, "an end-of-frame routine"}, {Point::EndOfFrame, "end of frame"},
    };
    return points;
}

FrameStepHook::FrameStepHook(World& world)
{
    _system = &world.EmplaceSystem<HookSystem>();
    _host = GameObject::Create("FrameStepHook")->AddComponent<HookComponent>(*_system);
    // Spends the host's first frame here, so a later action meets a component that already gets
    // its updates.
    world.Step(); // the host starts
}

// The system stays in the world, so the slot is emptied to keep it from calling an action whose
// captured locals may be gone.
FrameStepHook::~FrameStepHook() { _system->Arm(Point::BetweenFrames, {}); }

void FrameStepHook::Arm(Point point, std::function<void()> action)
{
    switch (point) {
    case Point::BetweenFrames: action(); break;
    case Point::Start: _host->gameObject()->AddComponent<StartAction>(std::move(action)); break;
    case Point::RoutineResume: _host->StartRoutine(Co_AfterWait<NextFrame>(std::move(action))); break;
    case Point::EndOfFrameWait: _host->StartRoutine(Co_AfterWait<WaitForEndOfFrame>(std::move(action))); break;
    // The eight points left are the ones HookSystem or HookComponent fires.
    default: _system->Arm(point, std::move(action)); break;
    }
}

} // namespace Engine::Testing
