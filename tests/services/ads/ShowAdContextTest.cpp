/*
 * Checks two rules of the ad context: the first finish settles the result for good, and assigning
 * a completion handler drops the handlers added before it.
 */
#include "services/ads/ShowAdContext.h"

#include <gtest/gtest.h>

using namespace Services;

TEST(ShowAdContext, FirstOutcomeIsFinal)
{
    ShowAdContext context(EAdType::RewardedVideo, EShowAdResponse::Showing);
    std::vector<bool> outcomes;
    context.Completed += [&](bool success) { outcomes.push_back(success); };
    EXPECT_TRUE(context.Finish(EShowAdResponse::FailedToShow, false));
    // This call is refused, so the handler does not run a second time and the response stays
    // FailedToShow, although the call reports success.
    EXPECT_FALSE(context.Finish(EShowAdResponse::Completed, true));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(context.Response(), EShowAdResponse::FailedToShow);
}

TEST(ShowAdContext, AssigningAHandlerReplacesTheOthers)
{
    ShowAdContext context(EAdType::Interstitial, EShowAdResponse::TryingToShow);
    int first = 0;
    int second = 0;
    context.Completed += [&](bool) { ++first; };
    context.Completed = [&](bool) { ++second; };
    context.Completed(true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}
