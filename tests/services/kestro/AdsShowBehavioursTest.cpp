/*
 * Drives the three weight-based behaviours through one cycle: Initialize with a group of networks,
 * Next to draw one, then a report of success or failure. The plain priority rotation goes from the
 * highest weight down, while the other two begin at the lowest weight and climb. They differ in
 * what makes them leave a network: a failure for one, a used-up number of turns or a failure for
 * the other. An empty optional from Next means that there is no network to show.
 */
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriority.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndForce.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndSpecified.h"

#include <gtest/gtest.h>

using namespace kestro::AdsNetworks;
using kestro::Config::AdsNetworkInfo;
using kestro::Config::Configuration;
using kestro::Config::MetadataView;

namespace {

// A (weight 1), B (weight 3), C (weight 2), in this document order.
std::vector<AdsNetworkInfo> ABC()
{
    // Neither sorted order equals the document order: by falling weight it is B, C, A and by
    // rising weight A, C, B.
    return {{1, 1, "A", "interstitial", 1.0}, {2, 1, "B", "interstitial", 3.0}, {3, 1, "C", "interstitial", 2.0}};
}

std::string NextName(IAdsShowBehaviour& behaviour)
{
    const auto network = behaviour.Next();
    return network ? network->NetworkName : "<none>";
}

std::vector<std::string> Draw(IAdsShowBehaviour& behaviour, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(NextName(behaviour));
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST(AdsShowBehaviourWeightIsPriority, RoundRobinFromTheHighestWeightWhateverTheOutcomes)
{
    AdsShowBehaviourWeightIsPriority behaviour;
    behaviour.Initialize(ABC());
    EXPECT_EQ(Draw(behaviour, 3), (Names{"B", "C", "A"}));
    // The reports come after a full round, and the next draws still go B, C, A, so outcomes do not
    // move the position.
    behaviour.ReportNetworkFail(ABC()[1]);
    behaviour.ReportNetworkSuccess(ABC()[0]);
    EXPECT_EQ(Draw(behaviour, 4), (Names{"B", "C", "A", "B"}));
}

TEST(AdsShowBehaviourWeightIsPriorityAndForce, StaysWhileItWorksAndStepsUpOnFailure)
{
    AdsShowBehaviourWeightIsPriorityAndForce behaviour;
    behaviour.Initialize(ABC());
    EXPECT_EQ(Draw(behaviour, 2), (Names{"A", "A"}));
    behaviour.ReportNetworkSuccess(ABC()[0]);
    EXPECT_EQ(NextName(behaviour), "A");
    behaviour.ReportNetworkFail(ABC()[0]);
    EXPECT_EQ(NextName(behaviour), "C");
    behaviour.ReportNetworkFail(ABC()[2]);
    EXPECT_EQ(NextName(behaviour), "B");
    behaviour.ReportNetworkFail(ABC()[1]);
    EXPECT_EQ(NextName(behaviour), "A");
    behaviour.ReportNetworkFail(ABC()[0]);
    EXPECT_EQ(NextName(behaviour), "C");
    // The failures went A, C, B and round to A, then to C again. A success on C sends the next
    // draw back to the lowest weight, A, instead of staying on C.
    behaviour.ReportNetworkSuccess(ABC()[2]);
    EXPECT_EQ(NextName(behaviour), "A");
}

TEST(AdsShowBehaviourWeightIsPriorityAndSpecified, TurnsPerNetworkFromTheMetadata)
{
    Configuration configuration;
    // A gets two turns in a row, C none, and B, which has no entry, gets one. In rising weight the
    // cycle is A, A, B.
    configuration.Metadata = {{"A", "2"}, {"C", "0"}};
    AdsShowBehaviourWeightIsPriorityAndSpecified behaviour{MetadataView(&configuration)};
    behaviour.Initialize(ABC());
    EXPECT_EQ(Draw(behaviour, 6), (Names{"A", "A", "B", "A", "A", "B"}));
}

TEST(AdsShowBehaviourWeightIsPriorityAndSpecified, FailureMovesOnToTheNextNetworkWithItsFullCount)
{
    Configuration configuration;
    configuration.Metadata = {{"A", "2"}, {"C", "0"}};
    AdsShowBehaviourWeightIsPriorityAndSpecified behaviour{MetadataView(&configuration)};
    behaviour.Initialize(ABC());
    EXPECT_EQ(NextName(behaviour), "A");
    // A has one of its two turns left here. The failure drops it, yet A has both turns again when
    // it comes round after B.
    behaviour.ReportNetworkFail(ABC()[0]);
    EXPECT_EQ(Draw(behaviour, 3), (Names{"B", "A", "A"}));
}

TEST(AdsShowBehaviourWeightIsPriorityAndSpecified, NoTurnsAnywhereFailsAfterOnePassInsteadOfLooping)
{
    Configuration configuration;
    // Zero, a negative number and text that is no number all count as no turns, so Next has no
    // network to stop at.
    configuration.Metadata = {{"A", "0"}, {"B", "-3"}, {"C", "zero"}};
    AdsShowBehaviourWeightIsPriorityAndSpecified behaviour{MetadataView(&configuration)};
    behaviour.Initialize(ABC());
    EXPECT_EQ(Draw(behaviour, 2), (Names{"<none>", "<none>"}));
}

TEST(AdsShowBehaviours, EqualWeightsKeepDocumentOrderAndStacksStartWithTheLast)
{
    // With equal weights only the document order decides: the rotation takes the first, D, and the
    // two climbing behaviours take the last, E.
    const std::vector<AdsNetworkInfo> de = {{1, 1, "D", "video", 5.0}, {2, 1, "E", "video", 5.0}};
    Configuration configuration;
    AdsShowBehaviourWeightIsPriority roundRobin;
    AdsShowBehaviourWeightIsPriorityAndForce force;
    AdsShowBehaviourWeightIsPriorityAndSpecified specified{MetadataView(&configuration)};
    roundRobin.Initialize(de);
    force.Initialize(de);
    specified.Initialize(de);
    EXPECT_EQ(NextName(roundRobin), "D");
    EXPECT_EQ(NextName(force), "E");
    EXPECT_EQ(NextName(specified), "E");
}

TEST(AdsShowBehaviours, EmptyGroupGivesNoNetwork)
{
    Configuration configuration;
    AdsShowBehaviourWeightIsPriority roundRobin;
    AdsShowBehaviourWeightIsPriorityAndForce force;
    AdsShowBehaviourWeightIsPriorityAndSpecified specified{MetadataView(&configuration)};
    for (IAdsShowBehaviour* behaviour : std::initializer_list<IAdsShowBehaviour*>{&roundRobin, &force, &specified}) {
        behaviour->Initialize({});
        EXPECT_FALSE(behaviour->Next().has_value());
        // A failure reported without a current network must leave the behaviour usable, which the
        // second Next shows.
        behaviour->ReportNetworkFail({});
        EXPECT_FALSE(behaviour->Next().has_value());
    }
}
