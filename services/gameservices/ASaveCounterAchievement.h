#pragma once
// An achievement that is one of the save's counts out of a target: checked when it starts and
// again each time TSignal says the count may have moved.
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/gameservices/AScriptableNativeAchievement.h"

#include <string>

namespace Services::GameServices {

template <typename TSignal>
class ASaveCounterAchievement : public AScriptableNativeAchievement {
public:
    ASaveCounterAchievement(std::string name, std::string googleId, int target)
        : AScriptableNativeAchievement(std::move(name), std::move(googleId)), _target(target)
    {
    }
    void Inject(Engine::DiContainer& container) override
    {
        AScriptableNativeAchievement::Inject(container);
        _persistent = container.Resolve<Persistent::IPersistentManager>();
    }
    void Initialize() override
    {
        Check();
        _subscription = signalBus().template Subscribe<TSignal>([this] { Check(); });
    }

protected:
    virtual int Count(const Persistent::GameState& state) const = 0;

private:
    void Check()
    {
        const auto& state = *_persistent->template GetInstance<Persistent::GameState>();
        ReportProgress(RatioProgress(static_cast<float>(Count(state)), static_cast<float>(_target)));
    }

    int _target;
    Persistent::IPersistentManager* _persistent = nullptr;
};

} // namespace Services::GameServices
