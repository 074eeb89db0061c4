/*
 * Checks how configured ad networks are grouped by type and how the next network of a group is
 * chosen. AdsNetworksSystem takes the list of networks and a metadata view, whose "show_type"
 * entry selects one behaviour for the groups, and then answers by type name or type id. Asking for
 * the next network can change the state of a group, so the order of calls matters. Random choice
 * by weight is tested directly on its own behaviour class.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/kestro/AdsNetworks/AdsNetworksSystem.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourRandom.h"
#include "services/kestro/Utils/RandomWeightedPicker.h"

#include <gtest/gtest.h>

#include <map>

using namespace kestro::AdsNetworks;
using kestro::Config::AdsNetworkInfo;
using kestro::Config::Configuration;
using kestro::Config::MetadataView;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// Log lines are compared in full, so the expected texts need the markup in front of them too.
const std::string Prefix = "<color=white>kestro</color>: ";

// Callers keep the result in a named variable, because the metadata view is built from its
// address.
Configuration WithShowType(const std::string& value)
{
    Configuration configuration;
    configuration.Metadata = {{"show_type", value}};
    return configuration;
}

// Each pass asks for the next network again, so the result shows the rotation. A later call for
// the same group carries on from where this one stopped.
std::vector<std::string> Names(AdsNetworksSystem& system, const std::string& type, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(system.NextAdNetworkForType(std::string_view(type)).NetworkName);
    return names;
}

} // namespace

TEST(AdsNetworksSystem, GroupsByTypeInOrderOfFirstAppearance)
{
    Configuration configuration;
    // The second number is the type id and decides the group. "video" and "rewarded" share id 2,
    // so v1 and v2 form one group under the name seen first, "video", and it precedes type 1
    // because it appears earlier in the list.
    const std::vector<AdsNetworkInfo> networks = {
        {10, 2, "v1", "video", 1}, {11, 1, "i1", "interstitial", 1}, {12, 2, "v2", "rewarded", 1}};
    AdsNetworksSystem system(networks, MetadataView(&configuration));
    EXPECT_EQ(system.SupportedAdsTypes(), (std::vector<SupportedAdsType>{{2, "video"}, {1, "interstitial"}}));
    const auto video = system.GetSupportedAdsNetworksForType("video");
    ASSERT_TRUE(video.has_value());
    EXPECT_EQ(*video, (std::vector<SupportedAdsNetwork>{{10, "v1"}, {12, "v2"}}));
}

TEST(AdsNetworksSystem, SharedNetworkIdIsListedOnceWithItsFirstName)
{
    Configuration configuration;
    // One network id serves two types under different names. The overall list keeps "first", while
    // the video group keeps the name from its own row, "second".
    AdsNetworksSystem system({{7, 1, "first", "interstitial", 1}, {7, 2, "second", "video", 1}}, MetadataView(&configuration));
    EXPECT_EQ(system.SupportedAdsNetworks(), (std::vector<SupportedAdsNetwork>{{7, "first"}}));
    EXPECT_EQ(system.GetSupportedAdsNetworksForType("video")->at(0).NetworkName, "second");
}

TEST(AdsNetworksSystem, ShowTypeChoosesTheBehaviourOfEveryGroup)
{
    // The last number is the weight. Round robin goes from the highest down and then wraps: B (3),
    // C (2), A (1), B again, and for video Y (2), X (1), Y.
    const std::vector<AdsNetworkInfo> networks = {{1, 1, "A", "interstitial", 1}, {2, 1, "B", "interstitial", 3}, {3, 1, "C", "interstitial", 2},
                                                  {4, 2, "X", "video", 1}, {5, 2, "Y", "video", 2}};
    const auto roundRobin = WithShowType("1");
    AdsNetworksSystem roundRobinSystem(networks, MetadataView(&roundRobin));
    EXPECT_EQ(Names(roundRobinSystem, "interstitial", 4), (std::vector<std::string>{"B", "C", "A", "B"}));
    EXPECT_EQ(Names(roundRobinSystem, "video", 3), (std::vector<std::string>{"Y", "X", "Y"}));

    const auto force = WithShowType("3");
    AdsNetworksSystem forceSystem(networks, MetadataView(&force));
    // This behaviour stays on one network until it is reported as failed. It starts with A, of
    // weight 1, and after the failure moves to C, of weight 2, not to B, which is listed next but
    // weighs 3.
    EXPECT_EQ(Names(forceSystem, "interstitial", 2), (std::vector<std::string>{"A", "A"}));
    forceSystem.ReportAdNetworkFail("interstitial", "A");
    EXPECT_EQ(Names(forceSystem, "interstitial", 1), (std::vector<std::string>{"C"}));
    // Neither report moves the interstitial group: the first names a network it does not hold, the
    // second gives C under the type "video".
    forceSystem.ReportAdNetworkFail("interstitial", "not-in-the-group");
    forceSystem.ReportAdNetworkFail("video", "C");
    EXPECT_EQ(Names(forceSystem, "interstitial", 1), (std::vector<std::string>{"C"}));
}

TEST(AdsNetworksSystem, UnknownTypesLogAndGiveNeutralAnswers)
{
    LogCapture capture;
    Configuration configuration;
    AdsNetworksSystem system({{1, 1, "A", "interstitial", 1}}, MetadataView(&configuration));
    EXPECT_EQ(system.NextAdNetworkForType(std::string_view("video")), (SupportedAdsNetwork{-1, ""}));
    EXPECT_EQ(system.NextAdNetworkForType(5), (SupportedAdsNetwork{-1, ""}));
    EXPECT_FALSE(system.GetSupportedAdsNetworksForType("video").has_value());
    system.ReportAdNetworkSuccess("video", "A");
    // The whole list is compared, so the number and order of the errors matter as well as their
    // texts.
    EXPECT_EQ(capture.Lines(LogLevel::Error),
              (std::vector<std::string>{Prefix + "couldn't find ad type by name: video", Prefix + "couldn't find ad type by id.",
                                        Prefix + "couldn't find ad type by name: video", Prefix + "couldn't find ad type by id."}));
}

TEST(AdsNetworksSystem, SpecifiedGroupWithNoTurnsAnswersNoNetwork)
{
    LogCapture capture;
    Configuration configuration;
    // The metadata key "A" is the network's name, and its value leaves that network no turns. The
    // group exists but has nothing to offer, so the answer is the same neutral one as for an
    // unknown type.
    configuration.Metadata = {{"show_type", "2"}, {"A", "0"}};
    AdsNetworksSystem system({{1, 1, "A", "interstitial", 1}}, MetadataView(&configuration));
    EXPECT_EQ(system.NextAdNetworkForType(std::string_view("interstitial")), (SupportedAdsNetwork{-1, ""}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, Prefix + "couldn't find ad type by id."));
}

TEST(AdsShowBehaviourRandom, WeightsSetTheChances)
{
    // A fixed seed makes the draws the same in every run, so the tolerances below can't fail by
    // chance.
    Engine::Random::ScopedState seeded(12345);
    AdsShowBehaviourRandom behaviour;
    behaviour.Initialize({{1, 1, "A", "video", 1}, {2, 1, "B", "video", 3}, {3, 1, "C", "video", 2}});
    std::map<std::string, int> counts;
    constexpr int Draws = 6000;
    for (int i = 0; i < Draws; ++i)
        ++counts[behaviour.Next().value_or(AdsNetworkInfo{}).NetworkName];
    // The weights 1, 3 and 2 add up to 6, so of 6000 draws about 3000 go to B, 1000 to A and 2000
    // to C, each within 300.
    EXPECT_NEAR(counts["B"], Draws / 2, Draws / 20);
    EXPECT_NEAR(counts["A"], Draws / 6, Draws / 20);
    EXPECT_NEAR(counts["C"], Draws / 3, Draws / 20);
}

TEST(AdsShowBehaviourRandom, ZeroWeightsAreNeverPickedAndAllZeroFails)
{
    Engine::Random::ScopedState seeded(7);
    AdsShowBehaviourRandom behaviour;
    // A weight of zero takes no share of the total, so "two" holds all of it and must come up in
    // each of the 200 draws.
    behaviour.Initialize({{1, 1, "zero", "video", 0}, {2, 1, "two", "video", 2}});
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(behaviour.Next()->NetworkName, "two");
    AdsShowBehaviourRandom none;
    none.Initialize({{1, 1, "zero", "video", 0}});
    // With a total weight of zero there is nothing to draw from, and the result is empty instead
    // of the only network in the list.
    EXPECT_FALSE(none.Next().has_value());
}
