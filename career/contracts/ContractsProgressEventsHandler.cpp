/*
 * Listens on the signal bus and passes game events on to the contracts reporter. Start links each
 * counted signal type to one statistic through Count, which reports 1 per signal and ignores its
 * contents. Garage upgrades take their own path, because their handler needs the garage id and a
 * level is set rather than added. Inject must run before Start, which uses the bus at once.
 */
#include "career/contracts/ContractsProgressEventsHandler.h"

#include "career/contracts/ContractsProgressReporter.h"
#include "career/contracts/EContractStatistic.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/popularity/PopularitySystem.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/signals/GarageSignals.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <string>

namespace Career {

void ContractsProgressEventsHandler::Inject(Engine::DiContainer& container)
{
    _signalBus = container.Resolve<Engine::SignalBus>();
    _reporter = container.Resolve<ContractsProgressReporter>();
    _popularity = container.Resolve<PopularitySystem>();
    _ownedGarages = container.Resolve<OwnedGaragesManager>();
}

// TSignal appears in no parameter, so each call has to name it; one call makes one subscription.
template <typename TSignal>
void ContractsProgressEventsHandler::Count(EContractStatistic statistic)
{
    // The statistic is captured by value because the handler runs after Count has returned. The
    // member list holds the subscription for as long as this object lives.
    _subscriptions.emplace_back(_signalBus->Subscribe<TSignal>([this, statistic] { _reporter->ReportProgress(statistic, 1); }));
}

void ContractsProgressEventsHandler::Start()
{
    using namespace Detailing::Signals;
    using S = EContractStatistic;
    Count<CarLightCleanedSignal>(S::CleanLights);
    Count<CarMirrorCleanedSignal>(S::CleanMirrors);
    Count<InteriorElementCleanedSignal>(S::CleanInteriorElements);
    Count<CarMatCleanedSignal>(S::CleanMats);
    Count<CarSeatCleanedSignal>(S::CleanSeats);
    Count<WheelCleanedSignal>(S::CleanWheels);
    Count<WindowCleanedSignal>(S::CleanWindows);
    Count<TrashCollectedSignal>(S::CollectTrash);
    Count<FoamAppliedSignal>(S::ApplyFoamOnCar);
    Count<InteriorElementAssembledSignal>(S::AssembleInteriorElements);
    Count<InteriorElementDisassembledSignal>(S::DisassembleInteriorElements);
    Count<InteriorVacuumedSignal>(S::VacuumInterior);
    Count<ExteriorWashedSignal>(S::WashCar);
    Count<ExteriorWipedSignal>(S::WipeCar);
    Count<HardDirtRemovedSignal>(S::RemoveHardDirt);
    Count<ScratchRemovedSignal>(S::RemoveScratches);
    Count<WindowReplacedSignal>(S::ReplaceWindows);
    _subscriptions.emplace_back(_signalBus->Subscribe<Garage::Signals::GarageUpgradedSignal>(
        [this](const Garage::Signals::GarageUpgradedSignal& signal) { OnGarageUpgraded(signal); }));
    Count<Core::Signals::CarTunedSignal>(S::Tuning);
    Count<DetailingTaskCompletedSignal>(S::CompleteDetailingTask);
}

void ContractsProgressEventsHandler::OnGarageUpgraded(const Garage::Signals::GarageUpgradedSignal& signal)
{
    // The lock is tested here because UpdateGaragesUpgradeProgress, unlike the two-argument
    // ReportProgress, does not test it.
    if (!_popularity->IsUnlocked()) return;
    const OwnedGarageInfo* selected = _ownedGarages->TryGetSelectedGarage();
    if (!selected) return;
    Engine::Log::Info("Handle garage update: " + selected->GarageId + ", " + std::to_string(selected->Level));
    // The level comes from the owned garage, not from the signal. Upgrades of other garages reach
    // their pages when ContractsStateValidator next runs a pass.
    if (signal.GarageId == selected->GarageId) _reporter->UpdateGaragesUpgradeProgress(selected->GarageId);
}

} // namespace Career
