#pragma once
// Owns the application states (components on its object and children), keeps one current
// state, switches with routines (leave, then enter), announces each change on the signal bus
// and updates the current state once a frame.
#include "core/TypeNames.h"
#include "core/states/AAppState.h"
#include "engine/di/Injectable.h"

#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine

namespace Core::States {

class AppStatesManager : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr const char* TransitionLogTemplate = "[AppStatesManager] {0} -> {1}";

    int ExecutionOrder() const override { return -1000; }
    void Inject(Engine::DiContainer& container) override;

    AAppState* CurrentState() const { return _currentState; }
    AAppState* PrevState() const { return _prevState; }

    template <typename T>
    void RequestStateChange()
    {
        StartRoutine(Co_ChangeState(std::type_index(typeid(T))));
    }

    template <typename T>
    T* Get() const
    {
        AAppState* state = GetState(std::type_index(typeid(T)));
        if (!state)
            LogMissingState(ShortTypeName(typeid(T)));
        return dynamic_cast<T*>(state);
    }

    AAppState* GetState(std::type_index type) const;
    static std::string GetStateName(const AAppState* state);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine Co_ChangeState(std::type_index type);
    static void LogMissingState(const std::string& typeName);

    Engine::SignalBus* _signalBus = nullptr;
    std::map<std::type_index, AAppState*> _states;
    bool _allowUpdate = false;
    AAppState* _currentState = nullptr;
    AAppState* _prevState = nullptr;
};

} // namespace Core::States
