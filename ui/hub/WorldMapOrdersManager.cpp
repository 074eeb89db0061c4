/*
 * Spreads the saved jobs over the map's pins and carries a clicked order through to acceptance.
 * Refresh updates the world map and then deals the jobs out; a click opens the accept popup, whose
 * confirmation calls AcceptJob, and the result comes back to HandleAcceptResult, which ends in
 * another Refresh. Both Inject and SetOrders belong before the first OnEnable, since that already
 * refreshes.
 */
#include "ui/hub/WorldMapOrdersManager.h"

#include "career/garages/GarageController.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/WorldMapJobsState.h"
#include "core/facade/QZVEngine.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "ui/gameplay/AcceptOrderPopupPanel.h"
#include "ui/hub/NoParkingSlotPopupPanel.h"
#include "ui/hub/WorldMapOrder.h"

#include <algorithm>

namespace UI {

void WorldMapOrdersManager::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _uiManager = container.Resolve<UIManager>();
    _qzvEngine = container.Resolve<Core::QZVEngine>();
    // Optional: without a garage controller, PlaceJobsOnMap skips the garage check and shows the
    // orders.
    _garageController = container.TryResolve<Career::GarageController>();
}

void WorldMapOrdersManager::SetOrders(std::vector<WorldMapOrder*> orders)
{
    _mapOrders.clear();
    for (WorldMapOrder* order : orders) _mapOrders.emplace_back(order);
}

void WorldMapOrdersManager::OnEnable() { Refresh(); }

void WorldMapOrdersManager::Refresh()
{
    _qzvEngine->RefreshWorldMap();
    PlaceJobsOnMap();
}

void WorldMapOrdersManager::PlaceJobsOnMap()
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    std::vector<std::shared_ptr<Career::GameJob>> jobs;
    if (game && game->WorldMapJobs && game->WorldMapJobs->GameJobs) jobs = *game->WorldMapJobs->GameJobs;
    const int seed = game && game->WorldMapJobs ? game->WorldMapJobs->MapPlacementSeed : 0;

    // Shuffles a copy so that each refresh starts from the order given to SetOrders. Shuffling the
    // member itself would start from the previous result and move the orders around despite the
    // equal seed.
    std::vector<Engine::Ref<WorldMapOrder>> pins = _mapOrders;
    {
        // The same seed and pins give the same places on every refresh; other code's draws are untouched.
        Engine::Random::ScopedState seeded(seed);
        Ravkit::Modules::Utils::ListExtensions::Shuffle(pins);
    }

    // A player without a garage has nowhere to take a car: the orders wait for the first one.
    const bool hasGarage = !_garageController || _garageController->IsGarageSelected();
    for (size_t i = 0; i < pins.size(); ++i) {
        if (!pins[i]) continue;
        // With five pins and three jobs, the first three shuffled pins take jobs 0 to 2 and the
        // other two are hidden. Without a selected garage all are hidden.
        if (i < jobs.size() && hasGarage) {
            pins[i]->gameObject()->SetActive(true);
            std::shared_ptr<Career::GameJob> job = jobs[i];
            // The lambda holds its own shared pointer, so the job stays alive for the click even
            // after it leaves the saved list.
            pins[i]->Initialize(job, [this, job] { HandleOrderClicked(job); });
        } else {
            pins[i]->gameObject()->SetActive(false);
        }
    }
}

void WorldMapOrdersManager::HandleOrderClicked(const std::shared_ptr<Career::GameJob>& job)
{
    auto* popup = _uiManager->Show<AcceptOrderPopupPanel>();
    if (!popup) return;
    // Both callbacks can run after this call has returned, so they carry a Ref to test and a copy
    // of the Guid, not references to locals.
    Engine::Ref<WorldMapOrdersManager> self(this);
    const std::string guid = job->Guid;
    popup->Initialize(
        job,
        [self, job, guid] {
            if (!self) return;
            self->_qzvEngine->AcceptJob(
                job,
                [self, guid](Core::EAcceptJobResult result) {
                    if (self) self->HandleAcceptResult(guid, result);
                },
                Core::EAcceptJobFlags::None);
        },
        [] {});
}

void WorldMapOrdersManager::HandleAcceptResult(const std::string& guid, Core::EAcceptJobResult result)
{
    // Results other than these two change nothing here and only lead to the refresh below.
    if (result == Core::EAcceptJobResult::ParkingIsFull) {
        _uiManager->Show<NoParkingSlotPopupPanel>();
    } else if (result == Core::EAcceptJobResult::Success) {
        _uiManager->Hide<AcceptOrderPopupPanel>();
        // By its Guid: a rewarded ad ends frames later, and the list may have changed meanwhile.
        auto game = _persistent->GetInstance<Persistent::GameState>();
        if (game && game->WorldMapJobs && game->WorldMapJobs->GameJobs) {
            auto& jobs = *game->WorldMapJobs->GameJobs;
            // Null entries are kept, and a Guid no longer in the list removes nothing.
            jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [&guid](const auto& j) { return j && j->Guid == guid; }), jobs.end());
        }
        _persistent->SetDirty<Persistent::GameState>();
    }
    // Runs after the erase, so the accepted job is already out of the list when the pins are dealt
    // again.
    Refresh();
}

} // namespace UI
