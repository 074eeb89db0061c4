#pragma once
// Owns the current job and the world-map orders of the save: selects and drops the current
// job, lays out the tutorial orders and refreshes the map with random orders afterwards.
#include "career/jobs/GameJobGeneratorConfig.h"
#include "career/jobs/IGameJobGenerator.h"
#include "core/save/GameSubState.h"

#include <functional>
#include <memory>

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
}
namespace Core::Catalogues {
class CarsCollection;
}

namespace Career {

class ICareerAnalytics;
class GameJob;
struct WorldMapJobsState;

class GameJobsSystem {
public:
    static constexpr int MAX_JOBS_ON_MAP = 4;
    static constexpr int TutorialMapPlacementSeed = 96;

    // Whether the scripted tutorial is finished; until the tutorial controller answers it,
    // the tutorial counts as completed.
    using TutorialCompletedQuery = std::function<bool()>;

    struct Collaborators {
        Persistent::IPersistentManager* Persistent = nullptr;
        IGameJobGenerator<GameJobGeneratorConfig>* WorldMapGenerator = nullptr;
        IGameJobGenerator<TutorialGameJobGeneratorConfig>* TutorialGenerator = nullptr;
        TutorialCompletedQuery IsTutorialCompleted;
        ICareerAnalytics* Analytics = nullptr; // optional
        Engine::SignalBus* SignalBus = nullptr;
        const Core::Catalogues::CarsCollection* Cars = nullptr;
    };

    void Inject(Engine::DiContainer& container);
    void Construct(Collaborators collaborators) { _c = std::move(collaborators); }

    void SelectJob(const std::shared_ptr<GameJob>& job, bool reportAcceptAnalytics);
    // The current job when there is an active one.
    bool TryGetCurrentJob(std::shared_ptr<GameJob>& job);
    bool IsJobSelected();
    void RemoveSelectedJob();
    void RefreshWorldMap();
    void ForceRefreshWorldMap();

private:
    WorldMapJobsState& MapState();
    void SetTutorialLayout();
    void RandomRefresh();
    // An order of this price type whose car is within the tier; orders whose car left the
    // catalogue are logged and do not count.
    bool HasOrder(EJobPriceType priceType, int tier);
    bool AppendGenerated(EJobPriceType priceType, int desiredTier);

    Collaborators _c;
    Persistent::GameSubState<WorldMapJobsState> _mapState;
};

} // namespace Career
