/*
 * Loads the tutorial orders and the customer texts from JSON resources and finds a text by a job's
 * stored index. The index is wrapped at lookup, so a number saved with a longer list still finds a
 * text.
 */
#include "career/jobs/GameJobHolder.h"
#include "career/jobs/GameJobsCustomerTexts.h"

#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Career {

TutorialGameJobs TutorialGameJobs::Load() { return Engine::LoadJsonResource<TutorialGameJobs>(ResourceName); }

GameJobsCustomerTexts GameJobsCustomerTexts::Load()
{
    auto texts = Engine::LoadJsonResource<GameJobsCustomerTexts>(ResourceName);
    if (texts.Texts.empty())
        Engine::Log::Error("GameJobsCustomerTexts: no customer texts");
    return texts;
}

CustomerText GameJobsCustomerTexts::Get(int index) const
{
    if (Texts.empty()) {
        Engine::Log::Error("GameJobsCustomerTexts: no text for index " + std::to_string(index));
        return {};
    }
    const int count = static_cast<int>(Texts.size());
    // A saved index may be negative (a hand-edited save); wrap it like a positive one.
    const int wrapped = ((index % count) + count) % count;
    // With 5 texts, index -7 gives -7 % 5 = -2, then (-2 + 5) % 5 = 3.
    return Texts[static_cast<std::size_t>(wrapped)];
}

int GameJobsCustomerTexts::RandomIndex() const
{
    return Engine::Random::Range(1, static_cast<int>(Texts.size()));
}

} // namespace Career
