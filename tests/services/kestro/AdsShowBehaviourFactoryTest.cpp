/*
 * Checks which behaviour class AdsShowBehaviourFactory::Create returns for a configuration whose
 * metadata holds at most one show_type entry. A single parameterised test walks a table; each row
 * gives the raw text, the expected class and whether an error must be logged. The text is read as
 * an integer, and whatever selects no other behaviour ends in the random one.
 */
#include "engine/core/Log.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourFactory.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourRandom.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriority.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndForce.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndSpecified.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>

using namespace kestro::AdsNetworks;
using kestro::Config::Configuration;
using kestro::Config::MetadataView;

namespace {

struct ShowTypeCase {
    const char* name;
    std::optional<std::string> showType; // none: the key is absent
    std::type_index behaviour;
    bool convertingError;
};

class ShowTypeKind : public testing::TestWithParam<ShowTypeCase> {};

} // namespace

TEST_P(ShowTypeKind, PicksTheBehaviour)
{
    const auto& param = GetParam();
    // Opened before Create, so an error logged while the text is converted is counted below.
    Engine::LogCapture capture;
    Configuration configuration;
    configuration.Metadata.emplace();
    if (param.showType)
        configuration.Metadata->push_back({"show_type", *param.showType});
    const auto behaviour = AdsShowBehaviourFactory::Create(MetadataView(&configuration));
    ASSERT_NE(behaviour, nullptr);
    // typeid on the dereferenced pointer yields the class of the object itself, not the declared
    // type, as long as that type is polymorphic.
    EXPECT_EQ(std::type_index(typeid(*behaviour)), param.behaviour);
    EXPECT_EQ(!capture.Lines(Engine::LogLevel::Error).empty(), param.convertingError);
}

// Integers without a behaviour of their own, such as 7 or -1, give random silently, while 2.0 and
// force do not convert and log an error. Blanks and a plus sign are accepted, so " 2 " is 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowTypeKind,
    testing::Values(ShowTypeCase{"Absent", std::nullopt, typeid(AdsShowBehaviourRandom), false},
                    ShowTypeCase{"Zero", "0", typeid(AdsShowBehaviourRandom), false},
                    ShowTypeCase{"One", "1", typeid(AdsShowBehaviourWeightIsPriority), false},
                    ShowTypeCase{"Two", " 2 ", typeid(AdsShowBehaviourWeightIsPriorityAndSpecified), false},
                    ShowTypeCase{"Three", "+3", typeid(AdsShowBehaviourWeightIsPriorityAndForce), false},
                    ShowTypeCase{"Seven", "7", typeid(AdsShowBehaviourRandom), false},
                    ShowTypeCase{"Negative", "-1", typeid(AdsShowBehaviourRandom), false},
                    ShowTypeCase{"Fraction", "2.0", typeid(AdsShowBehaviourRandom), true},
                    ShowTypeCase{"Word", "force", typeid(AdsShowBehaviourRandom), true}),
    [](const testing::TestParamInfo<ShowTypeCase>& info) { return std::string(info.param.name); });
