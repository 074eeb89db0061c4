/*
 * Waits for the boot to end, then makes one ad request and logs its stages. Create builds the
 * object and sets the ad type, injection supplies the ads manager and loading screen, and Start
 * launches the waiting routine. The wait has a time limit, so a boot that hangs delays the request
 * but does not prevent it.
 */
#include "services/ads/DevAdRequest.h"

#include "core/ui/loading/LoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Template.h"
#include "services/ads/IAdsManager.h"
#include "services/ads/ShowAdContext.h"
#include "services/platform/BootEnd.h"

namespace Services {
namespace {

const char* NameOf(EAdType type) { return type == EAdType::Interstitial ? "interstitial" : "rewarded"; }

const char* NameOf(EShowAdResponse response)
{
    switch (response) {
    case EShowAdResponse::FailedToShow: return "FailedToShow";
    case EShowAdResponse::TryingToShow: return "TryingToShow";
    case EShowAdResponse::Showing: return "Showing";
    case EShowAdResponse::Completed: return "Completed";
    }
    return "?";
}

} // namespace

std::optional<EAdType> DevAdRequest::ParseAdType(const std::string& text)
{
    if (text == "rewarded") return EAdType::RewardedVideo;
    if (text == "interstitial") return EAdType::Interstitial;
    return std::nullopt;
}

DevAdRequest* DevAdRequest::Create(Engine::DiContainer& container, EAdType type)
{
    // Filled by reference from inside the template's function, which is how the new component gets
    // out to the caller.
    DevAdRequest* request = nullptr;
    container.InstantiateWithInjection(Engine::Template(
        [type, &request](Engine::Transform* parent) {
            Engine::GameObject* go = Engine::GameObject::Create("DevAdRequest", parent, false);
            request = go->AddComponent<DevAdRequest>();
            request->_type = type;
            return go;
        },
        true, "DevAdRequest"));
    return request;
}

void DevAdRequest::Inject(Engine::DiContainer& container)
{
    // Either pointer may stay null: Request tests _ads, and the loading screen is passed to
    // BootEnd::Reached as it is.
    _ads = container.TryResolve<IAdsManager>();
    _loadingScreen = container.TryResolve<UI::LoadingScreen>();
}

void DevAdRequest::Start() { StartRoutine(Co_RequestAfterBoot()); }

Engine::Routine DevAdRequest::Co_RequestAfterBoot()
{
    // Unscaled time keeps the limit running even when game time is slowed or stopped.
    const float started = Engine::Time::unscaledTime();
    Engine::WaitUntil bootEnded(
        [this, started] { return BootEnd::Reached(_loadingScreen) || Engine::Time::unscaledTime() - started >= BootEnd::WaitLimitSeconds; });
    co_await bootEnded;
    // The wait also ends on the time limit, so the condition is tested again to tell the two cases
    // apart.
    if (!BootEnd::Reached(_loadingScreen)) Engine::Log::Warning("[DevAdRequest] the boot has not ended; asking anyway");
    Request();
}

void DevAdRequest::Request()
{
    // Set before the checks below, so requested() tells that the attempt was made, not that an ad
    // was shown.
    _requested = true;
    const std::string name = NameOf(_type);
    if (!_ads) {
        Engine::Log::Error("[DevAdRequest] no ads manager is bound; no " + name + " ad");
        return;
    }
    Engine::Log::Info("[DevAdRequest] asking for a " + name + " ad");
    const auto context = _type == EAdType::Interstitial ? _ads->ShowInterstitial() : _ads->ShowRewarded();
    Engine::Log::Info("[DevAdRequest] " + name + " ad: " + NameOf(context->Response()));
    if (context->Response() == EShowAdResponse::FailedToShow) return;
    // The context stores this handler, so a shared pointer captured here would make a cycle and
    // the context would never be freed. The raw pointer is valid whenever the context itself
    // raises Completed.
    context->Completed += [name, context = context.get()](bool success) {
        Engine::Log::Info("[DevAdRequest] " + name + " ad ended: " + NameOf(context->Response()) + (success ? ", success" : ", failure"));
    };
}

} // namespace Services
