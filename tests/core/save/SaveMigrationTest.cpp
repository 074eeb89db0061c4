/*
 * Checks that save records of versions 1 to 7 are brought up to version 8. The parameterised test
 * plants a scrambled fixture for each old version, lets the manager load it, validates the record
 * and compares it with its row. The other tests skip the disk: ValidatedAt builds a record in
 * memory with a chosen version, and SaveDataUpdateValidator then runs on it directly. They cover
 * limits such as INT_MAX values, versions out of range and pages without contracts.
 */
#include "SaveTestSupport.h"

#include "core/save/GameState.h"
#include "core/save/SaveDataUpdateValidator.h"
#include "core/save/SaveDataValidationUtil.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace SaveTests {
namespace {

using Persistent::GameState;

// A failed read is reported with EXPECT_TRUE, because the ASSERT macros return no value and don't
// compile in a function that returns a string. The caller then gets an empty string.
std::string Fixture(const std::string& name)
{
    auto read = Engine::File::ReadAllText(std::string(DETAILER_SOURCE_DIR) + "/tests/core/save/fixtures/" + name);
    EXPECT_TRUE(read) << read.Error;
    return read ? *read : std::string();
}

// Rows fill this by position, so swapping premium and tutorialStep, both int, would still compile.
struct MigrationCase {
    const char* file;
    int jobsFreeCompleted;
    const char* firstGarageId;
    bool creationTimeIsNow; // otherwise the fixture's own value stays
    bool firstContractCompleted;
    int premium;
    int tutorialStep;
};

class OlderSaves : public SaveManagerTest, public ::testing::WithParamInterface<MigrationCase> {};

// Each fixture goes the game's way: scrambled on disk, loaded by the manager, validated.
TEST_P(OlderSaves, MigrateToTheCurrentVersion)
{
    const MigrationCase& c = GetParam();
    WriteScrambled("clutch.vq", Fixture(c.file));
    manager->Register<GameState>("clutch.vq", true);
    auto state = manager->GetInstance<GameState>();
    ASSERT_NE(state, nullptr);

    // Where validation stamps the creation time, it must lie between these two readings, ends
    // included, as both may fall on the same tick.
    const std::int64_t before = Engine::Clock::Now().Ticks();
    Persistent::SaveDataValidationUtil::Validate(*state);
    const std::int64_t after = Engine::Clock::Now().Ticks();

    EXPECT_EQ(state->SaveDataVersion, 8);
    EXPECT_EQ(state->JobsFreeCompletedCount, c.jobsFreeCompleted);
    ASSERT_TRUE(state->Garages && state->Garages->OwnedGarages);
    EXPECT_EQ(state->Garages->OwnedGarages->front().GarageId, c.firstGarageId);
    if (c.creationTimeIsNow) {
        EXPECT_GE(state->SaveCreationTime, before);
        EXPECT_LE(state->SaveCreationTime, after);
    } else {
        EXPECT_EQ(state->SaveCreationTime, 638000000000000000);
    }
    EXPECT_EQ(state->Wallet.Premium, c.premium);
    EXPECT_EQ(state->TutorialState->CurrentStep, c.tutorialStep);

    ASSERT_TRUE(state->Contracts && state->Contracts->ContractsPages);
    const auto& firstPage = state->Contracts->ContractsPages->front();
    const Career::ContractInstance& first = firstPage.Contracts->front();
    if (c.firstContractCompleted) {
        EXPECT_TRUE(first.RewardClaimed);
        for (int counter : *first.Progress) EXPECT_EQ(counter, INT_MAX);
    } else {
        EXPECT_FALSE(first.RewardClaimed);
        EXPECT_NE(first.Progress->front(), INT_MAX);
    }
    // Only the first contract of the first garage's page is touched.
    for (std::size_t page = 0; page < state->Contracts->ContractsPages->size(); ++page) {
        const auto& contracts = *(*state->Contracts->ContractsPages)[page].Contracts;
        // Page 0 starts at index 1 because its first contract was checked above. Completed
        // counters hold INT_MAX, so the limit of 100 tells them apart as long as the fixtures'
        // other counters stay below it.
        for (std::size_t i = (page == 0 ? 1 : 0); i < contracts.size(); ++i) {
            EXPECT_FALSE(contracts[i].RewardClaimed);
            for (int counter : *contracts[i].Progress) EXPECT_LT(counter, 100);
        }
    }
    ASSERT_GE(state->Garages->OwnedGarages->size(), 1u);
    if (state->Garages->OwnedGarages->size() > 1) {
        EXPECT_EQ((*state->Garages->OwnedGarages)[1].GarageId, "garage_vexmor");
    }
}

INSTANTIATE_TEST_SUITE_P(
    SaveData, OlderSaves,
    ::testing::Values(
        // Version 1 passes every step: counter reset, garage renamed, creation time, contract.
        MigrationCase{"save_v1.json", 0, "garage_gaming", true, true, 80, 13},
        MigrationCase{"save_v2.json", 5, "garage_gaming", true, true, 80, 13},
        MigrationCase{"save_v3.json", 5, "garage_start", true, true, 80, 13},
        // At tutorial step 11 the contracts stay as they were.
        MigrationCase{"save_v4.json", 2, "garage_gaming", false, false, 60, 12},
        MigrationCase{"save_v5.json", 2, "garage_gaming", false, false, 60, 15},
        MigrationCase{"save_v6.json", 2, "garage_gaming", false, false, 60, 15},
        // Below step 3 the inserted step changes nothing.
        MigrationCase{"save_v7.json", 2, "garage_gaming", false, false, 10, 2}),
    [](const ::testing::TestParamInfo<MigrationCase>& info) {
        // The name is cut at the dot, which gtest doesn't allow in test names: "save_v1.json"
        // gives save_v1.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

GameState ValidatedAt(int version, int tutorialStep)
{
    GameState state;
    // This has to come first: it creates the sub-state dereferenced below, and it migrates the
    // record, which could alter a version, step or premium set earlier.
    Persistent::SaveDataValidationUtil::Validate(state); // sub-states present, version 4 -> 8
    state.SaveDataVersion = version;
    state.TutorialState->CurrentStep = tutorialStep;
    state.Wallet.Premium = 5;
    return state;
}

TEST(SaveDataMigration, VersionSevenMovesStepsFromThreeOn)
{
    // Step 20 becomes 21, but INT_MAX stays, since adding one would overflow. The first entry
    // spells out std::pair so that the list's type can be deduced.
    for (auto [step, expected] : {std::pair{2, 2}, {3, 4}, {20, 21}, {INT_MAX, INT_MAX}}) {
        GameState state = ValidatedAt(7, step);
        Persistent::SaveDataUpdateValidator().Validate(state);
        EXPECT_EQ(state.TutorialState->CurrentStep, expected) << "from step " << step;
        EXPECT_EQ(state.Wallet.Premium, 5);
        EXPECT_EQ(state.SaveDataVersion, 8);
    }
}

TEST(SaveDataMigration, VersionsOutsideOneToSevenAreLeftAlone)
{
    for (int version : {8, 9, 0, -3}) {
        GameState state = ValidatedAt(version, 5);
        // The whole record is compared as JSON text without SaveTime, so a change to that field
        // alone doesn't fail the test.
        auto withoutSaveTime = [](const GameState& record) {
            Engine::Json::Value json = Engine::Json::ToJson(record);
            json.erase("SaveTime");
            return json.dump();
        };
        const std::string before = withoutSaveTime(state);
        Persistent::SaveDataUpdateValidator().Validate(state);
        EXPECT_EQ(withoutSaveTime(state), before);
        EXPECT_EQ(state.SaveDataVersion, version);
        EXPECT_EQ(state.TutorialState->CurrentStep, 5);
        EXPECT_EQ(state.Wallet.Premium, 5);
    }
}

TEST(SaveDataMigration, FirstContractStepSurvivesPagesWithoutContracts)
{
    GameState state = ValidatedAt(4, 12);
    // The pages hold no list, an empty list and one contract, so the step must pass over two of
    // them to reach index 2. That index is right only while ValidatedAt leaves the page list
    // present and empty.
    state.Contracts->ContractsPages->push_back({"garage_gaming", 0, std::nullopt, 0});
    state.Contracts->ContractsPages->push_back({"garage_gaming", 0, std::vector<Career::ContractInstance>{}, 0});
    state.Contracts->ContractsPages->push_back({"garage_gaming", 0, std::vector<Career::ContractInstance>(1), 0});
    Persistent::SaveDataUpdateValidator().Validate(state);
    EXPECT_EQ(state.SaveDataVersion, 8);
    EXPECT_TRUE((*state.Contracts->ContractsPages)[2].Contracts->front().RewardClaimed);
}

TEST(SaveDataMigration, PremiumGiftSaturates)
{
    GameState state = ValidatedAt(6, 0);
    // Set after ValidatedAt, which puts 5 here. Any gift above 10 would overflow, so the sum must
    // stop at INT_MAX.
    state.Wallet.Premium = INT_MAX - 10;
    Persistent::SaveDataUpdateValidator().Validate(state);
    EXPECT_EQ(state.Wallet.Premium, INT_MAX);
}

} // namespace
} // namespace SaveTests
