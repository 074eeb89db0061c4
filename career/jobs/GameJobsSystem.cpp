/*
 * Keeps the save's current job and the list of orders on the world map. RefreshWorldMap asks
 * whether the tutorial is done, then either rebuilds the fixed layout or tops up the random one.
 * The random path drops expired orders, fills each price type that has no order within the
 * player's tier, and may add one more gold order. Inject or Construct must supply the
 * collaborators before any other call.
 */
#include "career/jobs/GameJobsSystem.h"

#include "career/analytics/ICareerAnalytics.h"
#include "career/auctions/CarsTier.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/TutorialGameJobGenerator.h"
#include "career/jobs/WorldMapGameJobGenerator.h"
#include "career/jobs/WorldMapJobsState.h"
#include "core/catalogues/CarsCollection.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <climits>

namespace Career {

void GameJobsSystem::Inject(Engine::DiContainer& container)
{
    Collaborators c;
    c.Persistent = container.Resolve<Persistent::IPersistentManager>();
    c.WorldMapGenerator = container.Resolve<WorldMapGameJobGenerator>();
    c.TutorialGenerator = container.Resolve<TutorialGameJobGenerator>();
    c.Analytics = container.TryResolve<ICareerAnalytics>();
    c.SignalBus = container.Resolve<Engine::SignalBus>();
    c.Cars = container.Resolve<Core::Catalogues::CarsCollection>();
    // The query holds a raw pointer and asks the controller anew on each call, so the controller
    // must outlive this system.
    if (auto* tutorial = container.TryResolve<Tutorial::TutorialController>())
        c.IsTutorialCompleted = [tutorial] { return tutorial->IsTutorialCompleted(); };
    Construct(std::move(c));
}

WorldMapJobsState& GameJobsSystem::MapState() { return _mapState.Get(*_c.Persistent, &Persistent::GameState::WorldMapJobs); }

void GameJobsSystem::SelectJob(const std::shared_ptr<GameJob>& job, bool reportAcceptAnalytics)
{
    if (!job) {
        Engine::Log::Error("Cannot select a null job");
        return;
    }
    // The save shares the caller's object, not a copy, so later changes to that job are changes to
    // the current job.
    _c.Persistent->GetInstance<Persistent::GameState>()->CurrentJob = job;
    job->IsActive = true;
    _c.Persistent->SetDirty<Persistent::GameState>();
    // Fired after the job is stored and active, so a listener that calls TryGetCurrentJob already
    // gets this one.
    _c.SignalBus->Fire(Core::Signals::GameJobSelectedSignal(job));
    if (!reportAcceptAnalytics || !_c.Analytics) return;
    switch (job->PriceType) {
    case EJobPriceType::Gold: _c.Analytics->AcceptBasicJob(); break;
    case EJobPriceType::Premium: _c.Analytics->AcceptPremiumJob(); break;
    case EJobPriceType::Video: _c.Analytics->AcceptPremiumVideoJob(); break;
    }
}

bool GameJobsSystem::TryGetCurrentJob(std::shared_ptr<GameJob>& job)
{
    // The out parameter is set even when the result is false, so callers must go by the return
    // value and not by a non-null job.
    job = _c.Persistent->GetInstance<Persistent::GameState>()->CurrentJob;
    return job && job->IsActive;
}

bool GameJobsSystem::IsJobSelected()
{
    auto game = _c.Persistent->GetInstance<Persistent::GameState>();
    // Stricter than TryGetCurrentJob: a valid selected garage is needed as well as an active job.
    return game->Garages && game->Garages->IsSelectedGarageValid() && game->CurrentJob && game->CurrentJob->IsActive;
}

void GameJobsSystem::RemoveSelectedJob()
{
    // A blank job stands for no job: its IsActive is false, so TryGetCurrentJob and IsJobSelected
    // both answer false.
    _c.Persistent->GetInstance<Persistent::GameState>()->CurrentJob = std::make_shared<GameJob>();
    _c.Persistent->SetDirty<Persistent::GameState>();
}

void GameJobsSystem::RefreshWorldMap()
{
    const bool tutorialCompleted = !_c.IsTutorialCompleted || _c.IsTutorialCompleted();
    if (tutorialCompleted)
        RandomRefresh();
    else
        SetTutorialLayout();
}

void GameJobsSystem::ForceRefreshWorldMap()
{
    // Emptying the list first makes the random path replace orders that have not yet expired.
    MapState().GameJobs->clear();
    RefreshWorldMap();
}

void GameJobsSystem::SetTutorialLayout()
{
    WorldMapJobsState& map = MapState();
    map.GameJobs->clear();
    map.MapPlacementSeed = TutorialMapPlacementSeed;
    for (int index = 0; index < 3; ++index)
        if (auto job = _c.TutorialGenerator->Generate(TutorialGameJobGeneratorConfig(index)))
            map.GameJobs->push_back(std::move(job));
}

bool GameJobsSystem::HasOrder(EJobPriceType priceType, int tier)
{
    for (const auto& job : *MapState().GameJobs) {
        if (!job || job->PriceType != priceType) continue;
        const Cars::CarInfo* car = _c.Cars ? _c.Cars->Get(job->Car.Id) : nullptr;
        if (!car) {
            Engine::Log::Error("World-map order " + job->Guid + " has a car missing from the catalogue: " + job->Car.Id);
            continue;
        }
        // A lower tier counts too: for tier 3, an order with a tier 1 car fills its price type,
        // while one with a tier 4 car does not.
        if (car->Tier <= tier) return true;
    }
    return false;
}

bool GameJobsSystem::AppendGenerated(EJobPriceType priceType, int desiredTier)
{
    GameJobGeneratorConfig config;
    config.JobPriceType = priceType;
    config.ForceCarTier = true;
    config.DesiredCarTier = desiredTier;
    auto job = _c.WorldMapGenerator->Generate(config);
    if (!job) return false;
    MapState().GameJobs->push_back(std::move(job));
    return true;
}

void GameJobsSystem::RandomRefresh()
{
    auto game = _c.Persistent->GetInstance<Persistent::GameState>();
    const int tier = CurrentCarsTier(*game);
    auto& jobs = *MapState().GameJobs;

    const std::int64_t now = Engine::Clock::UnixSeconds();
    // Walking backwards keeps the indexes still to be visited correct after an erase. An order
    // whose end equals the current second is already expired.
    for (std::size_t i = jobs.size(); i-- > 0;)
        if (!jobs[i] || jobs[i]->JobEndTimestamp <= now) jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(i));

    if (static_cast<int>(jobs.size()) >= MAX_JOBS_ON_MAP) return;

    bool added = false;
    for (EJobPriceType priceType : {EJobPriceType::Gold, EJobPriceType::Premium, EJobPriceType::Video}) {
        // Drawn before HasOrder is asked, so each price type uses up one draw whether or not an
        // order is added. The upper bound is exclusive: tier 3 gives 1 to 3.
        const int desiredTier = Engine::Random::Range(1, tier + 1);
        if (!HasOrder(priceType, tier) && AppendGenerated(priceType, desiredTier)) added = true;
    }

    if (static_cast<int>(jobs.size()) < MAX_JOBS_ON_MAP) {
        const bool maxTier = tier >= MaxCarsTier;
        // Below the top tier the extra order is one tier above the player's; at the top there is
        // none higher, so it is drawn from 1 to the current tier.
        const int nextTier = maxTier ? Engine::Random::Range(1, tier + 1) : std::clamp(tier + 1, 1, MaxCarsTier);
        AppendGenerated(EJobPriceType::Gold, nextTier);
    }

    // The seed changes only when a price type was filled; the extra gold order alone leaves it as
    // it was.
    if (added) MapState().MapPlacementSeed = Engine::Random::Range(0, INT_MAX);
    _c.Persistent->SetDirty<Persistent::GameState>();
}

} // namespace Career
