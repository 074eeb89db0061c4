#pragma once
// The player's likes. Locked until a tutorial step unlocks it; points given while locked are
// dropped for good.
#include "core/save/GameSubState.h"

#include <string>

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
}

namespace Career {

struct PopularityState;

class PopularitySystem {
public:
    void Inject(Engine::DiContainer& container);
    void Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& signalBus);

    int PopularityPoints();
    bool IsUnlocked();
    // Unbounded either way; a negative amount lowers the points.
    void AddPopularity(int amount);
    void Unlock();

private:
    PopularityState& State();

    Persistent::IPersistentManager* _persistent = nullptr;
    Persistent::GameSubState<PopularityState> _state;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Career
