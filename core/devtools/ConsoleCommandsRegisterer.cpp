/*
 * Forwards commands to career services or to the overlay, and drops a command silently when its
 * target is absent. Inject looks the services up once and keeps plain pointers that it does not
 * own; the overlay arrives separately through SetOverlay.
 */
#include "core/devtools/ConsoleCommandsRegisterer.h"

#include "car/tuning/CarPartsCollection.h"
#include "career/inventory/CarPartsInventorySystem.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/levels/LevelSystem.h"
#include "career/wallet/IWalletService.h"
#include "core/devtools/PerformanceOverlay.h"
#include "engine/di/DiContainer.h"

namespace Core::DevTools {

void ConsoleCommandsRegisterer::Inject(Engine::DiContainer& container)
{
    // Optional: the panel is also placed in scenes that lack part of the career.
    _wallet = container.TryResolve<Career::IWalletService>();
    _carParts = container.TryResolve<Career::CarPartsInventorySystem>();
    _levels = container.TryResolve<Career::LevelSystem>();
    _partsCollection = container.TryResolve<Cars::Tuning::CarPartsCollection>();
    _jobs = container.TryResolve<Career::GameJobsSystem>();
}

void ConsoleCommandsRegisterer::GiveGold(int amount)
{
    // Without a wallet the amount is simply lost; nothing is queued for later.
    if (_wallet) _wallet->GiveGold(amount);
}

void ConsoleCommandsRegisterer::GivePremium(int amount)
{
    if (_wallet) _wallet->GivePremium(amount);
}

void ConsoleCommandsRegisterer::GiveExp(int amount)
{
    if (_levels) _levels->AddExp(amount);
}

void ConsoleCommandsRegisterer::TogglePerformanceOverlay()
{
    if (_overlay) _overlay->Toggle();
}

void ConsoleCommandsRegisterer::ResetOrders()
{
    // No order is touched here: the jobs system is made to refresh its world map.
    if (_jobs) _jobs->ForceRefreshWorldMap();
}

void ConsoleCommandsRegisterer::GiveCarPart(const std::string&) {}

} // namespace Core::DevTools
