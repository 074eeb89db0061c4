/*
 * Stands in for an ad network so that a test decides whether an ad is accepted and when it ends. A
 * factory creates the instances, each one enters itself in a static list, and the test picks up
 * the newest through Last. Both show calls end in the private Show, which counts the attempt and,
 * if accepting, holds the two callbacks until Complete or Fail runs one.
 */
#pragma once
// Scriptable adapters for the pacing and ads-manager tests: each class keeps its instances so a
// test reaches the one the registry made.
#include "services/kestro/Ads/AdsManager.h"
#include "services/kestro/Ads/IAdsNetwork.h"

#include <string>
#include <utility>
#include <vector>

namespace KestroTesting {

// Each Tag makes a separate class with its own Instances and TypeName, so two fakes can be
// registered side by side.
template <int Tag>
class FakeAdsNetwork : public kestro::Ads::IAdsNetwork, public kestro::Ads::IHasInterstitial, public kestro::Ads::IHasRewardedVideo {
public:
    static inline std::vector<FakeAdsNetwork*> Instances;
    static inline const std::string TypeName = "KestroTesting::FakeAdsNetwork<" + std::to_string(Tag) + ">";

    FakeAdsNetwork() { Instances.push_back(this); }
    ~FakeAdsNetwork() override { std::erase(Instances, this); }
    // Needs a living instance, because back() on an empty vector is undefined.
    static FakeAdsNetwork& Last() { return *Instances.back(); }
    static kestro::Ads::AdsManager::AdsNetworkFactory Factory()
    {
        return [] { return std::make_unique<FakeAdsNetwork>(); };
    }

    void Initialize() override { ++Initialized; }
    std::string_view FullTypeName() const override { return TypeName; }

    bool ShowInterstitial(kestro::Ads::AdAction onCompleted, kestro::Ads::AdAction onFailed) override
    {
        return Show(onCompleted, onFailed);
    }
    void PreloadInterstitial() override {}
    bool HasInterstitial() override { return Ready; }

    bool ShowRewardedVideo(kestro::Ads::AdAction onCompleted, kestro::Ads::AdAction onFailed) override
    {
        return Show(onCompleted, onFailed);
    }
    void PreloadRewardedVideos() override {}
    bool HasRewardedVideo() override { return Ready; }

    // The member is emptied before the callback runs, so a callback that shows another ad keeps
    // the newly stored one.
    void Complete() { std::exchange(OnCompleted, nullptr)(); }
    void Fail() { std::exchange(OnFailed, nullptr)(); }

    bool Accepts = true;
    bool Ready = true;
    int Shows = 0;
    int Initialized = 0;
    kestro::Ads::AdAction OnCompleted;
    kestro::Ads::AdAction OnFailed;

private:
    bool Show(const kestro::Ads::AdAction& onCompleted, const kestro::Ads::AdAction& onFailed)
    {
        ++Shows;
        // A refused show still counts, but the callbacks of an earlier accepted show stay in
        // place.
        if (!Accepts)
            return false;
        OnCompleted = onCompleted;
        OnFailed = onFailed;
        return true;
    }
};

} // namespace KestroTesting
