/*
 * Defines the ad units, whose values also serve as array indexes.
 */
#pragma once

namespace kestro::Ads {

enum class AdsUnits { Interstitial = 0, Rewarded = 1, Banner = 2 };

inline bool IsAdsUnit(AdsUnits unit) { return unit >= AdsUnits::Interstitial && unit <= AdsUnits::Banner; }

} // namespace kestro::Ads
