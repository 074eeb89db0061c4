/*
 * Hands out authored orders: the count of finished tutorial jobs picks a row, and the configured
 * index picks the order in it. The table is only read; the chosen order is copied, given a new
 * expiry and passed to Prepare, which copies it again under new identities.
 */
#include "career/jobs/TutorialGameJobGenerator.h"

#include "career/jobs/GameJobHolder.h"
#include "career/jobs/PrepareGameJobUtil.h"
#include "career/jobs/WorldMapGameJobGenerator.h"
#include "core/ravkit/utils/TimeUtils.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace Career {

void TutorialGameJobGenerator::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _jobs = container.Resolve<TutorialGameJobs>();
    _prepare = container.Resolve<PrepareGameJobUtil>();
}

std::shared_ptr<GameJob> TutorialGameJobGenerator::Generate(const TutorialGameJobGeneratorConfig& config)
{
    const int rows = static_cast<int>(_jobs->Jobs.size());
    if (rows == 0) {
        Engine::Log::Error("TutorialGameJobGenerator: the tutorial job table is empty");
        return nullptr;
    }
    const auto state = _persistent->GetInstance<Persistent::GameState>();
    const int completed = state->TutorialState ? state->TutorialState->TutorialWorldJobsCompletedCounter : 0;
    // Progress past the last row stays on it: with 3 rows, 5 completed jobs give row 2, and a
    // negative counter gives row 0.
    const int k = std::clamp(completed, 0, rows - 1);
    const auto& collection = _jobs->Jobs[static_cast<std::size_t>(k)].Collection;
    // Not logged as an error, since GameJobsSystem asks for indexes 0 to 2 whatever the row's
    // length.
    if (config.Index < 0 || config.Index >= static_cast<int>(collection.size()))
        return nullptr;
    Engine::Log::Info(Engine::Format("Generating tuning game job, index: {0}, jobs completed: {1}", config.Index, k));
    auto job = collection[static_cast<std::size_t>(config.Index)].GameJob.DeepCopy();
    job->IsRandomGenerated = false;
    // Replaces the template's own expiry, so the lifetime counts from this moment.
    job->JobEndTimestamp =
        Ravkit::Modules::Utils::TimeUtils::NowSeconds() + WorldMapGameJobGenerator::JobLifetimeSeconds;
    return _prepare->Prepare(*job);
}

} // namespace Career
