/*
 * Brings the saved contract pages in line with the garages and page definitions, then decides
 * which contract of each page is current. ValidateState does the whole pass: it adds pages, fits
 * their contracts and counters, selects, writes garage levels, finishes the tutorial's contract
 * and selects again. It runs when systems initialise and after each signal that a contract,
 * special job or page is complete. A pass can itself cause such a signal through the reporter, so
 * passes may nest.
 */
#include "career/contracts/ContractsStateValidator.h"

#include "career/contracts/ContractsPagesCollection.h"
#include "career/contracts/ContractsPagesProvider.h"
#include "career/contracts/ContractsProgressReporter.h"
#include "career/contracts/ContractsSystemState.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/OwnedGaragesManager.h"
#include "core/AppConstants.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <map>
#include <string>

namespace Career {

void ContractsStateValidator::Inject(Engine::DiContainer& container)
{
    _signalBus = container.Resolve<Engine::SignalBus>();
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _garages = container.Resolve<GaragesCollection>();
    _pagesCollection = container.Resolve<ContractsPagesCollection>();
    _ownedGarages = container.Resolve<OwnedGaragesManager>();
    _pages = container.Resolve<ContractsPagesProvider>();
    _reporter = container.Resolve<ContractsProgressReporter>();
    _tutorial = container.TryResolve<Tutorial::TutorialController>();
    _contractChangedSignalsToFire.reserve(8);
}

void ContractsStateValidator::OnEnable()
{
    using namespace Contracts::Signals;
    _subscriptions.emplace_back(_signalBus->Subscribe<ContractCompletedSignal>([this] { ValidateState(); }));
    _subscriptions.emplace_back(_signalBus->Subscribe<ContractSpecialJobCompletedSignal>([this] { ValidateState(); }));
    _subscriptions.emplace_back(_signalBus->Subscribe<ContractsPageCompleteSignal>([this] { ValidateState(); }));
    _subscriptions.emplace_back(_signalBus->Subscribe<Core::Signals::InitializeSystemsSignal>([this] { Initialize(); }));
}

// The handlers capture this, so they are dropped while disabled; OnEnable makes them anew.
void ContractsStateValidator::OnDisable() { _subscriptions.clear(); }

void ContractsStateValidator::Initialize()
{
    _pagesCollection->CheckGarages(*_garages);
    std::map<std::string, int> uses;
    // All uses are counted first, so that the second loop can log the page for each garage sharing
    // it: two garages on one page give two errors.
    for (const GarageInfo& garage : _garages->Garages)
        if (!garage.ContractsPageDefinition.empty()) ++uses[garage.ContractsPageDefinition];
    for (const GarageInfo& garage : _garages->Garages)
        if (!garage.ContractsPageDefinition.empty() && uses[garage.ContractsPageDefinition] > 1)
            Engine::Log::Error("Achievements tree is used twice: " + garage.ContractsPageDefinition);
    ValidateState();
}

void ContractsStateValidator::ValidateState()
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    if (!game) return;
    if (!game->Contracts) game->Contracts = std::make_shared<ContractsSystemState>();
    ContractsSystemState& state = *game->Contracts;
    if (!state.ContractsPages) state.ContractsPages.emplace();
    // Pages are added before FitPages, which gives the new ones their contracts and counters; the
    // later steps index into both.
    AddMissingPages(state);
    // Erasing moves the pages behind it, so pointers from GetPageInstance must not be kept across
    // a pass.
    std::erase_if(*state.ContractsPages, [](const ContractsPageInstance& page) { return page.ContractPageId.empty(); });
    FitPages(state);
    // The reporter refuses a page whose index lies outside its contracts, so the indexes are
    // settled before garage levels are written.
    SelectCurrentContracts(state);
    // Levels are written for all owned garages with a page, not only the selected one. A write can
    // fulfil a contract and fire ContractCompletedSignal, which starts a nested pass; that pass
    // finds the contract fulfilled already and does not announce it again.
    for (const std::string& garageId : _ownedGarages->OwnedGaragesIds())
        if (_pages->GetGaragePageDefinition(garageId)) _reporter->UpdateGaragesUpgradeProgress(garageId);
    CompleteFirstContractAfterTutorial(state);
    // A garage level or the tutorial may have completed a current contract since the first
    // selection.
    SelectCurrentContracts(state);
    _persistent->SetDirty<Persistent::GameState>();
}

void ContractsStateValidator::AddMissingPages(ContractsSystemState& state)
{
    for (const GarageInfo& garage : _garages->Garages) {
        // A garage without an authored page has no contracts (logged as a configuration error).
        if (!_pages->GetGaragePageDefinition(garage.Id)) {
            Engine::Log::Error("Achievements tree is null for garage " + garage.Id);
            continue;
        }
        // Garages that name the same page share one instance: the second finds the page that the
        // first one added.
        const bool present = std::ranges::any_of(*state.ContractsPages, [&](const ContractsPageInstance& page) {
            return page.ContractPageId == garage.ContractsPageDefinition;
        });
        if (present) continue;
        ContractsPageInstance page;
        page.ContractPageId = garage.ContractsPageDefinition;
        state.ContractsPages->push_back(std::move(page));
    }
}

void ContractsStateValidator::FitPages(ContractsSystemState& state)
{
    for (ContractsPageInstance& page : *state.ContractsPages) {
        // The page's own iteration picks the definition, so a generated page is measured against
        // its generated contracts, not the authored ones.
        const auto definition = _pages->GetPageDefinition(page.ContractPageId, page.Iteration);
        if (!definition) {
            Engine::Log::Error("Couldn't find contracts page definition for instance id: " + page.ContractPageId);
            continue;
        }
        const std::size_t count = definition->Contracts.size();
        // A page whose contracts changed in number starts again from zero.
        if (!page.Contracts || page.Contracts->size() != count) page.Contracts = std::vector<ContractInstance>(count);
        // A contract whose number of conditions changed loses only its own counters: going from
        // two conditions to three leaves {0, 0, 0}, while its neighbours keep their progress.
        for (std::size_t i = 0; i < count; ++i) {
            auto& progress = (*page.Contracts)[i].Progress;
            const std::size_t conditions = definition->Contracts[i].Conditions.size();
            if (!progress || progress->size() != conditions) progress = std::vector<int>(conditions, 0);
        }
    }
}

void ContractsStateValidator::CompleteFirstContractAfterTutorial(ContractsSystemState& state)
{
    // The controller is resolved as optional; without it the first contract has to be fulfilled by
    // play.
    if (!_tutorial || !_tutorial->IsTutorialCompleted()) return;
    const auto first = _pages->GetGaragePageDefinition(Core::AppConstants::FIRST_GARAGE_ID);
    if (!first || first->Contracts.empty()) return;
    const ContractDefinition& authored = first->Contracts.front();
    for (ContractsPageInstance& page : *state.ContractsPages) {
        if (page.ContractPageId != first->Id || page.Iteration != 0 || !page.Contracts || page.Contracts->empty()) continue;
        ContractInstance& contract = page.Contracts->front();
        // RewardClaimed doubles as the mark that this work is done, so later passes leave the
        // contract alone.
        if (contract.RewardClaimed) continue;
        // The counters are set directly, not through SetStat, so no ContractCompletedSignal is
        // fired. Targets of 5 and -1 give counters of 5 and 0, the same floor that SetStat uses.
        contract.Progress = std::vector<int>(authored.Conditions.size(), 0);
        for (std::size_t i = 0; i < authored.Conditions.size(); ++i)
            (*contract.Progress)[i] = std::max(authored.Conditions[i].Value, 0);
        contract.RewardClaimed = true;
    }
}

void ContractsStateValidator::SelectCurrentContracts(ContractsSystemState& state)
{
    _contractChangedSignalsToFire.clear();
    for (std::size_t p = 0; p < state.ContractsPages->size(); ++p) {
        ContractsPageInstance& page = (*state.ContractsPages)[p];
        const std::vector<ContractStatusPayload> pairs = _pages->RequestPageContracts(page.ContractPageId);
        if (pairs.empty()) continue;
        // A pair that is not valid counts as open, and IsCompleted is asked only of valid ones.
        const auto open = std::ranges::find_if(pairs, [](const ContractStatusPayload& pair) {
            return !pair.IsValid() || !pair.IsCompleted();
        });
        const int first = open == pairs.end() ? -1 : static_cast<int>(open - pairs.begin());
        const int old = page.CurrentContractIndex;
        const bool outside = old < 0 || old >= static_cast<int>(pairs.size());
        // An index inside the page stays until its contract is completed, even if an earlier one
        // is open. With four contracts, 0 and 1 completed and 1 current, the first open one is 2
        // and becomes current. Once all are completed the index no longer moves.
        int next = old;
        if (outside) {
            // A finished page keeps a usable index rather than -1.
            next = first == -1 ? 0 : first;
        } else if (first != -1 && pairs[static_cast<std::size_t>(old)].IsCompleted()) {
            next = first;
        }
        if (next == old) continue;
        page.CurrentContractIndex = next;
        // Queued rather than fired, since a handler may start another pass that changes the page
        // list this loop is walking.
        _contractChangedSignalsToFire.emplace_back(true, page.ContractPageId, page.Iteration, old, next);
    }
    // Copied: a handler may start another pass, which empties the list.
    const std::vector<Contracts::Signals::ContractChangedSignal> queued = _contractChangedSignalsToFire;
    for (const auto& signal : queued) _signalBus->Fire(signal);
}

} // namespace Career
