#pragma once
// What every ad-network adapter implements. An adapter implements IAdsNetwork and any of the
// capability interfaces.
//
// Show contract: true means the ad started and one of the two actions runs when it ends
// (onCompleted when it ended completed, onFailed otherwise); false means no ad started and
// neither action runs.
#include <functional>
#include <string_view>

namespace kestro::Ads {

using AdAction = std::function<void()>;

class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;
    virtual void Initialize() = 0;
    // The namespace-qualified class name a configuration may name the network by.
    virtual std::string_view FullTypeName() const = 0;
};

class IHasInterstitial {
public:
    virtual ~IHasInterstitial() = default;
    virtual bool ShowInterstitial(AdAction onCompleted, AdAction onFailed) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual bool HasInterstitial() = 0;
};

class IHasRewardedVideo {
public:
    virtual ~IHasRewardedVideo() = default;
    virtual bool ShowRewardedVideo(AdAction onCompleted, AdAction onFailed) = 0;
    virtual void PreloadRewardedVideos() = 0;
    virtual bool HasRewardedVideo() = 0;
};

class IHasBanner {
public:
    virtual ~IHasBanner() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

} // namespace kestro::Ads
