#pragma once
// The fixed world-map orders shown while the tutorial runs, one row per tutorial jobs done.
#include "career/jobs/GameJobGeneratorConfig.h"
#include "career/jobs/IGameJobGenerator.h"

namespace Engine {
class DiContainer;
}
namespace Persistent {
class IPersistentManager;
}

namespace Career {

class PrepareGameJobUtil;
struct TutorialGameJobs;

class TutorialGameJobGenerator final : public IGameJobGenerator<TutorialGameJobGeneratorConfig> {
public:
    TutorialGameJobGenerator() = default;
    TutorialGameJobGenerator(Persistent::IPersistentManager& persistent, const TutorialGameJobs& jobs,
                             PrepareGameJobUtil& prepare)
        : _persistent(&persistent), _jobs(&jobs), _prepare(&prepare) {}

    void Inject(Engine::DiContainer& container);

    // The prepared order at Index of the row for the tutorial progress; null past the row's end.
    std::shared_ptr<GameJob> Generate(const TutorialGameJobGeneratorConfig& config) override;

private:
    Persistent::IPersistentManager* _persistent = nullptr;
    const TutorialGameJobs* _jobs = nullptr;
    PrepareGameJobUtil* _prepare = nullptr;
};

} // namespace Career
