/*
 * Gives a job its identity and reaches its stage fields by number. A table of member pointers,
 * indexed by the stage's integer value, serves both GetState and GetActiveTasks, so its order must
 * match the enumeration: two swapped entries would enable or complete the wrong stages. Both
 * methods hand out the job's own state objects, so writes through them change the job.
 */
#include "career/jobs/GameJob.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"

#include <array>

namespace Career {

namespace {

// The stage fields in stage order; the one table both GetState and GetActiveTasks use.
constexpr std::array<TaskState GameJob::*, GameJobStageCount> StageFields{
    &GameJob::ExteriorFoam,      &GameJob::PressureWasher,        &GameJob::RemoveHardDirt,
    &GameJob::WipeWaterExterior, &GameJob::RemoveScratches,       &GameJob::CleanWheels,
    &GameJob::ReplaceWindow,     &GameJob::CleanWindows,          &GameJob::CleanLights,
    &GameJob::CleanMirrors,      &GameJob::CollectTrash,          &GameJob::InteriorDisassembly,
    &GameJob::InteriorVacuum,    &GameJob::CleanMats,             &GameJob::CleanSeats,
    &GameJob::CleanInteriorElements, &GameJob::InteriorAssembly,  &GameJob::Tuning,
    &GameJob::PrepareForSell,
};

} // namespace

GameJob::GameJob() : Guid(Engine::Guid::NewGuid().ToString()) {}

std::shared_ptr<GameJob> GameJob::DeepCopy() const
{
    // The copy constructor runs here, not the default one, so the copy keeps this job's Guid;
    // PrepareGameJobUtil::Prepare gives it a new one later.
    auto copy = std::make_shared<GameJob>(*this);
    // Only the job-level flags are reset; the Completed flag of each stage is copied as it stands.
    copy->Completed = false;
    copy->RewardsAlreadyGiven = false;
    copy->Car = Car.DeepCopy();
    return copy;
}

std::vector<TaskStateTypePair> GameJob::GetActiveTasks()
{
    std::vector<TaskStateTypePair> pairs;
    for (int stage = 0; stage < GameJobStageCount; ++stage) {
        TaskState& state = this->*StageFields[static_cast<std::size_t>(stage)];
        if (state.Enable) pairs.push_back({static_cast<EGameJobStage>(stage), &state});
    }
    return pairs;
}

TaskState& GameJob::GetState(EGameJobStage task)
{
    const int index = static_cast<int>(task);
    if (index < 0 || index >= GameJobStageCount) throw Engine::ArgumentOutOfRangeException("task");
    return this->*StageFields[static_cast<std::size_t>(index)];
}

const TaskState& GameJob::GetState(EGameJobStage task) const
{
    // The other overload only looks the field up and writes nothing, so const callers can share
    // its range check.
    return const_cast<GameJob*>(this)->GetState(task);
}

PriceInfo GameJob::GetPriceInfo() const
{
    switch (PriceType) {
    case EJobPriceType::Gold: return {ECurrencyType::Gold, PriceGold};
    case EJobPriceType::Premium: return {ECurrencyType::Premium, PricePremium};
    default: throw Engine::ArgumentOutOfRangeException("PriceType");
    }
}

} // namespace Career
