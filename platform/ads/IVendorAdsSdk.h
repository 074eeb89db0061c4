#pragma once
// The engine vendor's ads SDK as the game sees it: initialise with a game id, load and show ad
// units by id, and listener callbacks for every step.
#include <string>

namespace Platform::Ads {

enum class VendorAdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class VendorAdsLoadError { Unknown, Initialize, Internal, InvalidArgument, NoFill, Timeout };
enum class VendorAdsShowError { Unknown, NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing, InternalError };
enum class VendorAdsShowCompletionState { Skipped, Completed, Unknown };

const char* ToString(VendorAdsInitializationError error);
const char* ToString(VendorAdsLoadError error);
const char* ToString(VendorAdsShowError error);
const char* ToString(VendorAdsShowCompletionState state);

class IVendorAdsInitializationListener {
public:
    virtual ~IVendorAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(VendorAdsInitializationError error, const std::string& message) = 0;
};

class IVendorAdsLoadListener {
public:
    virtual ~IVendorAdsLoadListener() = default;
    virtual void OnAdLoaded(const std::string& unitId) = 0;
    virtual void OnAdFailedToLoad(const std::string& unitId, VendorAdsLoadError error, const std::string& message) = 0;
};

class IVendorAdsShowListener {
public:
    virtual ~IVendorAdsShowListener() = default;
    virtual void OnShowFailure(const std::string& unitId, VendorAdsShowError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& unitId) = 0;
    virtual void OnShowClick(const std::string& unitId) = 0;
    virtual void OnShowComplete(const std::string& unitId, VendorAdsShowCompletionState state) = 0;
};

// Listeners must outlive the calls that name them; callbacks come on the main thread.
class IVendorAdsSdk {
public:
    virtual ~IVendorAdsSdk() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, IVendorAdsInitializationListener* listener) = 0;
    virtual void Load(const std::string& unitId, IVendorAdsLoadListener* listener) = 0;
    virtual void Show(const std::string& unitId, IVendorAdsShowListener* listener) = 0;
    virtual bool IsShowing() const = 0;
};

} // namespace Platform::Ads
