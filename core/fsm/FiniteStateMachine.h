/*
 * Keeps one state object for each concrete type and moves between them by type. A transition
 * updates both state fields first, then calls leave, enter and the change callback, all before it
 * returns. States have to be added before a transition names them, because an unknown type
 * resolves to null.
 */
#pragma once
// A small synchronous state machine over states registered by run-time type. Transitions may be
// requested from inside a leave or enter call: the later steps re-read the fields.
#include "core/fsm/IState.h"
#include "core/TypeNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Core::FSM {

// The machine stores plain pointers and deletes none of them, so the states must outlive it. T
// needs virtual functions, as lookup depends on the run-time type.
template <typename T>
class FiniteStateMachine {
public:
    using StateChanged = std::function<void(T* previous, T* current)>;

    static const std::string& LogMessagePrefix()
    {
        static const std::string prefix = "[FSM<" + ShortTypeName(typeid(T)) + ">] ";
        return prefix;
    }
    static const std::string& TransitionLogTemplate()
    {
        static const std::string text = LogMessagePrefix() + "{0} -> {1}";
        return text;
    }

    T* CurrentState = nullptr;
    T* PrevState = nullptr;
    // Never empty: starts as a callback that does nothing.
    StateChanged OnStateChanged = [](T*, T*) {};

    void AddState(T* state)
    {
        if (!state)
            return;
        // The key is the object's concrete class, not T. A second state of the same class is
        // ignored and the first one stays.
        std::type_index type(typeid(*state));
        if (_states.count(type))
            return;
        _states.emplace(type, state);
        _order.push_back(state);
    }
    template <typename Range>
    void AddStates(const Range& states)
    {
        for (T* s : states)
            AddState(s);
    }
    // In the order of adding, which the map does not keep since it sorts by type.
    const std::vector<T*>& AllStates() const { return _order; }

    T* GetState(std::type_index type) const
    {
        auto it = _states.find(type);
        return it == _states.end() ? nullptr : it->second;
    }
    // The match is exact: asking for a base class does not find a state of a derived class.
    template <typename TState>
    TState* GetState() const { return dynamic_cast<TState*>(GetState(std::type_index(typeid(TState)))); }

    template <typename TState>
    void TransitionTo() { TransitionTo(std::type_index(typeid(TState))); }

    void TransitionTo(std::type_index type)
    {
        if (CurrentState && std::type_index(typeid(*CurrentState)) == type) {
            Engine::Log::Info(LogMessagePrefix() + "Trying to re-enter state we are currently on: " + GetStateName(CurrentState));
            return;
        }
        // A type that was not added gives null: the old state is still left, and the machine then
        // has no current state.
        T* next = GetState(type);
        PrevState = CurrentState;
        CurrentState = next;
        Engine::Log::Info(Engine::Format(TransitionLogTemplate(), GetStateName(PrevState), GetStateName(CurrentState)));
        if (PrevState)
            PrevState->OnLeaveState(CurrentState);
        if (CurrentState)
            CurrentState->OnEnterState(PrevState);
        OnStateChanged(PrevState, CurrentState);
    }

    // The state is told that nothing follows it. PrevState is not changed and OnStateChanged is
    // not called.
    void ExitCurrentState()
    {
        if (CurrentState)
            CurrentState->OnLeaveState(nullptr);
        CurrentState = nullptr;
    }

    void Update()
    {
        if (CurrentState)
            CurrentState->OnUpdate();
    }

    static std::string GetStateName(const T* state) { return state ? ShortTypeName(typeid(*state)) : "__NULL__"; }

private:
    std::map<std::type_index, T*> _states;
    std::vector<T*> _order;
};

} // namespace Core::FSM
