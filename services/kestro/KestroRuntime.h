#pragma once
// One run of the service SDK, held in one object: the hosts, the logger's switches, the ad
// adapters' class-wide settings, the configuration download, the facade's configuration and
// parts, the ads manager's adapters and the pacing tables. The SDK's classes keep their static
// entry points and forward to the current run, made on first use; ending a run is destroying
// it (Kestro::Reset), so nothing of it can leak into the next. Internal to services/kestro.
#include "services/kestro/Ads/AdsManager.h"
#include "services/kestro/Ads/AdsNetworkMediation.h"
#include "services/kestro/Ads/AdsNetworkVendor.h"
#include "services/kestro/Config/ConfigurationDownloader.h"
#include "services/kestro/Kestro.h"
#include "services/kestro/KestroAdsManager.h"
#include "services/kestro/KestroSettings.h"
#include "services/kestro/Utils/Logger.h"

namespace kestro {

class KestroRuntime {
public:
    // The current run, made when none exists.
    static KestroRuntime& Current();
    // The current run or none; for readers that must not start one (the logger).
    static KestroRuntime* Existing();
    // Ends the current run, if any.
    static void Destroy();

    KestroRuntime() = default;
    ~KestroRuntime();
    KestroRuntime(const KestroRuntime&) = delete;
    KestroRuntime& operator=(const KestroRuntime&) = delete;

    // Declared in the order they may depend on each other: the pacing tables point into the
    // ads manager's adapters, the adapters use the SDK objects in their settings, so they go
    // first when the run ends.
    KestroHosts Hosts;
    Utils::Logger::Switches Logs;
    Ads::AdsNetworkVendor::Settings Vendor;
    Ads::AdsNetworkMediation::Settings Mediation;
    Config::ConfigurationDownloader::State ConfigDownload;
    Kestro::State Facade;
    Ads::AdsManager::State Ads;
    KestroAdsManager::State Pacing;
};

} // namespace kestro
