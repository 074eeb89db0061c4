/*
 * Plays the vendor SDK's initialize, load and show calls on the simulated network and hands the
 * results to per-unit listeners. An accepted request leaves its listener under the unit id, and
 * the network's report looks it up there. Requests refused at once skip that lookup: the posted
 * action captures the listener itself. Loads need a successful Initialize first.
 */
#include "platform/ads/SimulatedVendorAds.h"

namespace Platform::Ads {

const char* ToString(VendorAdsInitializationError error)
{
    switch (error) {
    case VendorAdsInitializationError::Unknown: return "UNKNOWN";
    case VendorAdsInitializationError::InternalError: return "INTERNAL_ERROR";
    case VendorAdsInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
    case VendorAdsInitializationError::AdBlockerDetected: return "AD_BLOCKER_DETECTED";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UNKNOWN";
}

const char* ToString(VendorAdsLoadError error)
{
    switch (error) {
    case VendorAdsLoadError::Unknown: return "UNKNOWN";
    case VendorAdsLoadError::Initialize: return "INITIALIZE_FAILED";
    case VendorAdsLoadError::Internal: return "INTERNAL_ERROR";
    case VendorAdsLoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case VendorAdsLoadError::NoFill: return "NO_FILL";
    case VendorAdsLoadError::Timeout: return "TIMEOUT";
    }
    return "UNKNOWN";
}

const char* ToString(VendorAdsShowError error)
{
    switch (error) {
    case VendorAdsShowError::Unknown: return "UNKNOWN";
    case VendorAdsShowError::NotInitialized: return "NOT_INITIALIZED";
    case VendorAdsShowError::NotReady: return "NOT_READY";
    case VendorAdsShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
    case VendorAdsShowError::InvalidArgument: return "INVALID_ARGUMENT";
    case VendorAdsShowError::NoConnection: return "NO_CONNECTION";
    case VendorAdsShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case VendorAdsShowError::InternalError: return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

const char* ToString(VendorAdsShowCompletionState state)
{
    switch (state) {
    case VendorAdsShowCompletionState::Skipped: return "SKIPPED";
    case VendorAdsShowCompletionState::Completed: return "COMPLETED";
    case VendorAdsShowCompletionState::Unknown: return "UNKNOWN";
    }
    return "UNKNOWN";
}

SimulatedVendorAds::SimulatedVendorAds(std::shared_ptr<SimulatedAdNetwork> network) : _network(std::move(network)) {}

void SimulatedVendorAds::Initialize(const std::string& gameId, bool, IVendorAdsInitializationListener* listener)
{
    _network->Post([this, gameId, listener] {
        // An empty id returns before _initialized is set, so unless an earlier call succeeded,
        // loads keep failing with VendorAdsLoadError::Initialize.
        if (gameId.empty()) {
            listener->OnInitializationFailed(VendorAdsInitializationError::InvalidArgument, "game id is empty");
            return;
        }
        _initialized = true;
        listener->OnInitializationComplete();
    });
}

void SimulatedVendorAds::Load(const std::string& unitId, IVendorAdsLoadListener* listener)
{
    if (!_initialized) {
        // This listener is not stored in _loadListeners, so an earlier one for the unit stays in
        // place.
        _network->Post([listener, unitId] { listener->OnAdFailedToLoad(unitId, VendorAdsLoadError::Initialize, "not initialized"); });
        return;
    }
    // One listener per unit: a second Load for the same id replaces the first, and the next report
    // goes to the newer one.
    _loadListeners[unitId] = listener;
    _network->Load(unitId, this);
}

void SimulatedVendorAds::Show(const std::string& unitId, IVendorAdsShowListener* listener)
{
    // Stored before the network is asked, so a start or end report finds it however soon it comes.
    _showListeners[unitId] = listener;
    if (!_network->Show(unitId, this))
        _network->Post([listener, unitId] { listener->OnShowFailure(unitId, VendorAdsShowError::NotReady, "ad is not loaded"); });
}

void SimulatedVendorAds::OnSimulatedAdLoaded(const std::string& unitId)
{
    // For an id with no entry, operator[] adds a null one, and the null check then makes the
    // report a no-op.
    if (auto* listener = _loadListeners[unitId])
        listener->OnAdLoaded(unitId);
}

void SimulatedVendorAds::OnSimulatedAdLoadFailed(const std::string& unitId, const std::string& message)
{
    // Every load failure the network reports becomes NoFill, with the network's message passed on
    // as the detail.
    if (auto* listener = _loadListeners[unitId])
        listener->OnAdFailedToLoad(unitId, VendorAdsLoadError::NoFill, message);
}

void SimulatedVendorAds::OnSimulatedAdStarted(const std::string& unitId)
{
    if (auto* listener = _showListeners[unitId])
        listener->OnShowStart(unitId);
}

void SimulatedVendorAds::OnSimulatedAdEnded(const std::string& unitId, ESimulatedAdOutcome outcome)
{
    auto* listener = _showListeners[unitId];
    if (listener == nullptr)
        return;
    switch (outcome) {
    case ESimulatedAdOutcome::Completed:
    // Completion is a single call carrying its state, with no separate reward event, so a late
    // reward looks the same as a normal completion.
    case ESimulatedAdOutcome::RewardAfterHidden:
        listener->OnShowComplete(unitId, VendorAdsShowCompletionState::Completed);
        break;
    case ESimulatedAdOutcome::Skipped: listener->OnShowComplete(unitId, VendorAdsShowCompletionState::Skipped); break;
    case ESimulatedAdOutcome::FailedToDisplay:
        listener->OnShowFailure(unitId, VendorAdsShowError::VideoPlayerError, "the ad could not be displayed");
        break;
    }
}

} // namespace Platform::Ads
