/*
 * Makes a playable job from a template while leaving the template untouched, as the work is done
 * on a deep copy. Both job generators pass their order through Prepare as the last step.
 */
#include "career/jobs/PrepareGameJobUtil.h"

#include "core/catalogues/CarsCollection.h"
#include "core/catalogues/PredefinedCarPaintColors.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"

namespace Career {

void PrepareGameJobUtil::Inject(Engine::DiContainer& container)
{
    _colors = container.Resolve<Core::Catalogues::PredefinedCarPaintColors>();
    _cars = container.Resolve<Core::Catalogues::CarsCollection>();
}

std::shared_ptr<GameJob> PrepareGameJobUtil::Prepare(const GameJob& gameJob) const
{
    auto job = gameJob.DeepCopy();
    job->Guid = Engine::Guid::NewGuid().ToString();
    // Every copy of a template is a car of its own: collections and parking tell cars apart by it.
    job->Car.Guid = Engine::Guid::NewGuid().ToString();
    // DeepCopy resets only the job-level flags, so without this loop stages finished in the source
    // would arrive already finished.
    for (int stage = 0; stage < GameJobStageCount; ++stage)
        job->GetState(static_cast<EGameJobStage>(stage)).Completed = false;
    if (job->Car.Id.empty()) {
        if (const Cars::CarInfo* car = _cars->GetRandom(job->PriceType))
            job->Car.Id = car->Id;
        else
            Engine::Log::Error("PrepareGameJobUtil: the catalogue has no car for the job's price type");
    }
    if (job->Car.RandomizePaintColor) {
        job->Car.PaintColor = _colors->RandomFromQueue();
        // Cleared so that preparing this job again keeps the paint just drawn.
        job->Car.RandomizePaintColor = false;
    }
    // The draw is 0 to 99, and 50 to 99 show leaves: half of the outcomes.
    job->Car.ShowLeafs = Engine::Random::Range(0, 100) >= 50;
    return job;
}

} // namespace Career
