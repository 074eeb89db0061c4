/*
 * Ends each request in success from a routine, whatever the ad type.
 */
#include "services/ads/DummyAdsManager.h"

namespace Services {

std::shared_ptr<ShowAdContext> DummyAdsManager::Request(EAdType type)
{
    auto context = std::make_shared<ShowAdContext>(type, EShowAdResponse::Showing);
    StartRoutine(Co_TriggerCompletedNextFrame(context));
    return context;
}

Engine::Routine DummyAdsManager::Co_TriggerCompletedNextFrame(std::shared_ptr<ShowAdContext> context)
{
    // Gives the caller time to add its Completed handler; finishing at once would raise it too
    // early.
    co_await Engine::NextFrame();
    context->Finish(EShowAdResponse::Completed, true);
}

} // namespace Services
