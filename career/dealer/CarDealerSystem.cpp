#include "career/dealer/CarDealerSystem.h"

#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/Clock.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace Career {

void CarDealerSystem::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
}

CarDealerState& CarDealerSystem::State()
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    if (!game->CarDealer) game->CarDealer = std::make_shared<CarDealerState>();
    return *game->CarDealer;
}

void CarDealerSystem::Initialize() { State(); }

int CarDealerSystem::AvailableCarsToBuy()
{
    const auto& offers = State().Parking;
    return static_cast<int>(std::count_if(offers.begin(), offers.end(), [](const auto& job) { return job && job->IsActive; }));
}

Engine::DateTime CarDealerSystem::GetNextRerollDateTime()
{
    return Engine::DateTime(State().LastRerollTicks, Engine::DateTimeKind::Local).AddSeconds(RerollIntervalSeconds);
}

Engine::TimeSpan CarDealerSystem::TimeLeftToReroll()
{
    const Engine::TimeSpan left = GetNextRerollDateTime() - Engine::Clock::Now();
    return left > Engine::TimeSpan::Zero() ? left : Engine::TimeSpan::Zero();
}

} // namespace Career
