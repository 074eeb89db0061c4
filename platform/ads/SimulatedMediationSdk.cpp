/*
 * Turns load and show requests for interstitial and rewarded units into calls on the simulated
 * network, and the network's reports back into mediation events. Each request first notes the
 * unit's format in _formats, because the reports carry only the unit id. Refusals go out through
 * the network's Post. Banners do not reach the network; they are just entries in a map.
 */
#include "platform/ads/SimulatedMediationSdk.h"

namespace Platform::Ads {

SimulatedMediationSdk::SimulatedMediationSdk(std::shared_ptr<SimulatedAdNetwork> network) : _network(std::move(network)) {}

void SimulatedMediationSdk::Start()
{
    _network->Post([this] {
        // Set before the event, so a handler that loads a unit at once is no longer refused.
        _started = true;
        _onSdkInitialized();
    });
}

void SimulatedMediationSdk::LoadUnit(const std::string& unitId, EFormat format)
{
    _formats[unitId] = format;
    if (!_started) {
        _network->Post([this, unitId, format] { EventsOf(format).OnLoadFailed(unitId, "SDK not started"); });
        return;
    }
    _network->Load(unitId, this);
}

void SimulatedMediationSdk::ShowUnit(const std::string& unitId, EFormat format)
{
    _formats[unitId] = format;
    // A false result means no show began, so the failure is raised here; otherwise
    // OnSimulatedAdEnded reports the end.
    if (!_network->Show(unitId, this))
        _network->Post([this, unitId, format] { EventsOf(format).OnDisplayFailed(unitId, "ad is not ready"); });
}

void SimulatedMediationSdk::LoadInterstitial(const std::string& unitId) { LoadUnit(unitId, EFormat::Interstitial); }
void SimulatedMediationSdk::ShowInterstitial(const std::string& unitId) { ShowUnit(unitId, EFormat::Interstitial); }
void SimulatedMediationSdk::LoadRewardedAd(const std::string& unitId) { LoadUnit(unitId, EFormat::Rewarded); }
void SimulatedMediationSdk::ShowRewardedAd(const std::string& unitId) { ShowUnit(unitId, EFormat::Rewarded); }

void SimulatedMediationSdk::OnSimulatedAdLoaded(const std::string& unitId) { EventsOf(_formats[unitId]).OnLoaded(unitId); }

void SimulatedMediationSdk::OnSimulatedAdLoadFailed(const std::string& unitId, const std::string& message)
{
    EventsOf(_formats[unitId]).OnLoadFailed(unitId, message);
}

void SimulatedMediationSdk::OnSimulatedAdEnded(const std::string& unitId, ESimulatedAdOutcome outcome)
{
    // The format decides both the event set and whether a reward exists: an interstitial that ends
    // as Completed raises only OnHidden.
    const EFormat format = _formats[unitId];
    auto& events = EventsOf(format);
    const bool rewarded = format == EFormat::Rewarded;
    switch (outcome) {
    case ESimulatedAdOutcome::Completed:
        if (rewarded)
            _onRewardedAdReceivedReward(unitId);
        events.OnHidden(unitId);
        break;
    case ESimulatedAdOutcome::Skipped: events.OnHidden(unitId); break;
    case ESimulatedAdOutcome::FailedToDisplay: events.OnDisplayFailed(unitId, "the ad could not be displayed"); break;
    case ESimulatedAdOutcome::RewardAfterHidden:
        // The same two events as Completed in reverse order: a rewarded unit is hidden first, then
        // rewarded.
        events.OnHidden(unitId);
        if (rewarded)
            _onRewardedAdReceivedReward(unitId);
        break;
    }
}

void SimulatedMediationSdk::CreateBanner(const std::string& unitId, MediationBannerPosition position)
{
    // Creating an id again replaces the entry, which resets its colour and hides it until
    // ShowBanner.
    _banners[unitId] = Banner{position, {}, false};
}

void SimulatedMediationSdk::SetBannerBackgroundColor(const std::string& unitId, const Engine::Color& color)
{
    // Uses find rather than operator[], so colouring an id that was never created does not add a
    // banner.
    if (auto it = _banners.find(unitId); it != _banners.end())
        it->second.Background = color;
}

void SimulatedMediationSdk::ShowBanner(const std::string& unitId)
{
    if (auto it = _banners.find(unitId); it != _banners.end())
        it->second.Visible = true;
}

void SimulatedMediationSdk::HideBanner(const std::string& unitId)
{
    if (auto it = _banners.find(unitId); it != _banners.end())
        it->second.Visible = false;
}

void SimulatedMediationSdk::DestroyBanner(const std::string& unitId) { _banners.erase(unitId); }

} // namespace Platform::Ads
