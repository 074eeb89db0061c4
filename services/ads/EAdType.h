/*
 * Names the kinds of ad and the states of a request.
 */
#pragma once

namespace Services {

enum class EAdType { Interstitial = 0, RewardedVideo = 1, Banner = 2 };

enum class EShowAdResponse { FailedToShow = 0, TryingToShow = 1, Showing = 2, Completed = 3 };

} // namespace Services
