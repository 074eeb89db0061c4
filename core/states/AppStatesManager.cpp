/*
 * Maps run-time types to state components and changes state in a coroutine that awaits the old
 * state's leave, then the current state's entry. Awake must fill the map before Start requests
 * InitAppState. Each change that goes ahead clears _allowUpdate first and sets it again when it
 * ends.
 */
#include "core/states/AppStatesManager.h"

#include "core/signals/AppStateSignals.h"
#include "core/states/InitAppState.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Core::States {
namespace {
// Dereferencing yields the derived state's type, not AAppState; the null test comes first because
// typeid on a dereferenced null pointer throws.
const std::type_info* TypeOf(const AAppState* state) { return state ? &typeid(*state) : nullptr; }
} // namespace

void AppStatesManager::Inject(Engine::DiContainer& container) { _signalBus = container.Resolve<Engine::SignalBus>(); }

void AppStatesManager::Awake()
{
    for (AAppState* state : GetComponentsInChildren<AAppState>(false)) {
        std::type_index type(typeid(*state));
        // emplace leaves an existing entry alone, so the first state found for a type wins.
        if (!_states.emplace(type, state).second)
            Engine::Log::Error("[AppStatesManager] Two states of type " + ShortTypeName(typeid(*state)) +
                                   ": the second is ignored",
                               name());
    }
}

void AppStatesManager::Start() { RequestStateChange<InitAppState>(); }

void AppStatesManager::Update()
{
    if (_allowUpdate && _currentState)
        _currentState->OnUpdate();
}

AAppState* AppStatesManager::GetState(std::type_index type) const
{
    auto it = _states.find(type);
    return it == _states.end() ? nullptr : it->second;
}

std::string AppStatesManager::GetStateName(const AAppState* state) { return state ? state->name() : "[NULL]"; }

void AppStatesManager::LogMissingState(const std::string& typeName)
{
    Engine::Log::Error("Couldn't find state of type " + typeName);
}

Engine::Routine AppStatesManager::Co_ChangeState(std::type_index type)
{
    // Compares exact types, and returns before any field changes or signal fires.
    if (_currentState && std::type_index(typeid(*_currentState)) == type) {
        Engine::Log::Info("Trying to re-enter state we are currently on: " + GetStateName(_currentState));
        co_return;
    }
    AAppState* next = GetState(type);
    _prevState = _currentState;
    // Set before the leave routine runs, so the old state is left while the new one is already
    // current. A type not in the map makes this null: the old state is left and nothing is
    // entered.
    _currentState = next;
    _allowUpdate = false;
    Engine::Log::Info(Engine::Format(TransitionLogTemplate, GetStateName(_prevState), GetStateName(_currentState)));
    if (_signalBus)
        _signalBus->Fire(Signals::AppStateChangeStartedSignal(TypeOf(_prevState), TypeOf(_currentState)));

    if (AAppState* leaving = _prevState) {
        Engine::Log::Info(Engine::Format(TransitionLogTemplate, GetStateName(leaving), "LEAVE()"));
        co_await leaving->OnLeaveState(_currentState);
    }
    // Another change may have run meanwhile: enter whatever is current now.
    if (AAppState* entering = _currentState) {
        Engine::Log::Info(Engine::Format(TransitionLogTemplate, GetStateName(entering), "ENTER()"));
        co_await entering->OnEnterState(_prevState);
    }
    _allowUpdate = true;
    // Reads both members afresh, so the signal reports the states held once entry has finished.
    if (_signalBus)
        _signalBus->Fire(Signals::AppStateChangedSignal(TypeOf(_prevState), TypeOf(_currentState)));
}

} // namespace Core::States
