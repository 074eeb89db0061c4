#pragma once
// The daily car dealer as the application flow reads it: how many of its three offers are
// still for sale and when the next draw is due. The draw itself joins with the dealer's
// catalogue and settings.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace Engine {
class DiContainer;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Career {

struct CarDealerState;

class CarDealerSystem {
public:
    static constexpr int RerollIntervalSeconds = 86400;

    void Inject(Engine::DiContainer& container);

    void Initialize();
    int AvailableCarsToBuy();
    int MaxCars() const { return 3; }
    Engine::DateTime GetNextRerollDateTime();
    // Zero once a draw is due.
    Engine::TimeSpan TimeLeftToReroll();

private:
    CarDealerState& State();

    Persistent::IPersistentManager* _persistent = nullptr;
};

} // namespace Career
