/*
 * Pins down the saved form of GameState and what happens to it on the way to and from disk. The
 * record tests go straight through Engine::Json, while the SaveManagerTest ones hand a record to
 * the manager with UpdateInstance, use Step to get it written and Register the type again to force
 * a fresh read. Parsing fills in only what the text holds, so the sub-states may be null until
 * SaveDataValidationUtil::Validate has run. The starting save from InitialSaveDataProvider needs
 * that same step before it is complete.
 */
#include "SaveTestSupport.h"

#include "core/save/GameState.h"
#include "core/save/InitialSaveDataProvider.h"
#include "core/save/SaveDataValidationUtil.h"
#include "engine/core/FixedClock.h"
#include "engine/serialize/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Persistent::GameState;

// The order checks below work only because Value keeps members in the order they were written; the
// expected list is not alphabetical, so a sorting container would fail it.
std::vector<std::string> MemberNames(const Engine::Json::Value& json)
{
    std::vector<std::string> names;
    for (const auto& [key, value] : json.items()) names.push_back(key);
    return names;
}

// Everything but the save time, which stamps itself whenever it is written.
std::string WithoutSaveTime(const GameState& state)
{
    Engine::Json::Value json = Engine::Json::ToJson(state);
    json.erase("SaveTime");
    return json.dump();
}

TEST(GameStateRecord, MembersAreWrittenInTheSaveOrder)
{
    // This list is the layout of the save file, so adding, renaming or moving a member of
    // GameState has to be matched here.
    const std::vector<std::string> expected{
        "InitialSaveVersion", "SaveDataVersion", "SaveCreationTime", "AppVersion", "SaveTime", "Garages", "Wallet",
        "Tools", "LevelSaveData", "PopularityState", "RewardsLevelingState", "TutorialState",
        "DetailingTutorialState", "Contracts", "StoryQuests", "CarPartsInventory", "WorldMapJobs", "Parking",
        "ToolsSkins", "CarDealer", "Auctions", "RewardsState", "PartsPacks", "CurrentJob", "DailyState",
        "Collections", "JobsCompletedAfterTutorialCount", "LimitedOfferDone", "CarsTunedCount",
        "JobsFreeCompletedCount", "JobsVideoCompletedCount", "JobsPremiumCurrencyCompletedCount"};
    // The sub-states of a fresh GameState are null, yet their names are expected all the same: a
    // null member is written, not left out.
    EXPECT_EQ(MemberNames(Engine::Json::ToJson(GameState{})), expected);
    EXPECT_EQ(MemberNames(Engine::Json::ToJson(GameState{})["SaveTime"]),
              (std::vector<std::string>{"Ticks", "DateTimeString"}));
}

TEST(GameStateRecord, ConstructorGivesVersionFourAndNoSubStates)
{
    GameState state;
    // A file that gives no SaveDataVersion keeps this 4 after parsing, which is why validating
    // "{}" further down logs a migration starting from 4.
    EXPECT_EQ(state.SaveDataVersion, 4);
    EXPECT_EQ(state.InitialSaveVersion, 0);
    EXPECT_EQ(state.Garages, nullptr);
    EXPECT_EQ(state.CurrentJob, nullptr);
    EXPECT_EQ(state.Collections, nullptr);
    EXPECT_EQ(state.TotalJobsCompleted(), 0);
    state.JobsFreeCompletedCount = 2;
    state.JobsVideoCompletedCount = 3;
    state.JobsPremiumCurrencyCompletedCount = 4;
    // 2 + 3 + 4 = 9. The three amounts differ, so a counter that was left out would give 7, 6 or 5
    // and show which one it was.
    EXPECT_EQ(state.TotalJobsCompleted(), 9);
}

TEST(GameStateRecord, FormerContractsNameIsRead)
{
    GameState state;
    std::string error;
    // The old name "Achievements" is accepted when reading and lands in Contracts. Without it,
    // saves that still use that name would lose this part.
    ASSERT_TRUE(Engine::Json::TryParse(R"({"Achievements": {"SelectedSpecialJobPageId": "p1"}})", state, error)) << error;
    ASSERT_NE(state.Contracts, nullptr);
    EXPECT_EQ(state.Contracts->SelectedSpecialJobPageId, "p1");
    // Counting from 0, place 13 is where Contracts stands in the save order, so the old name is
    // read but the new one is written back.
    EXPECT_EQ(MemberNames(Engine::Json::ToJson(state))[13], "Contracts");
}

TEST(SaveDataValidation, NullRepairThenSelfValidationFillEveryState)
{
    Engine::LogCapture log;
    GameState state;
    std::string error;
    // An empty object parses without error and changes nothing, so every sub-state the constructor
    // leaves null is still null when Validate gets the record.
    ASSERT_TRUE(Engine::Json::TryParse("{}", state, error)) << error;
    Persistent::SaveDataValidationUtil::Validate(state);

    EXPECT_TRUE(state.Garages && state.Garages->OwnedGarages && state.Garages->OwnedGarages->empty());
    EXPECT_TRUE(state.TutorialState && state.DetailingTutorialState && state.PopularityState);
    // Validation makes the containers but invents no content: the page list exists, while the
    // selected special job stays null.
    EXPECT_TRUE(state.Contracts && state.Contracts->ContractsPages && state.Contracts->SelectedSpecialJob == nullptr);
    EXPECT_TRUE(state.StoryQuests && state.StoryQuests->CompletedQuests);
    EXPECT_TRUE(state.CarPartsInventory && state.CarPartsInventory->Items);
    EXPECT_TRUE(state.WorldMapJobs && state.WorldMapJobs->GameJobs);
    EXPECT_TRUE(state.Parking && state.Parking->Slots && state.Parking->DeliverySlots);
    EXPECT_TRUE(state.ToolsSkins && state.CarDealer && state.Auctions && state.RewardsState && state.PartsPacks);
    EXPECT_TRUE(state.DailyState);
    EXPECT_TRUE(state.Collections && state.Collections->DetailedCars && state.Collections->TunedCars);
    // An absent current job becomes an inactive one, so code may reach through CurrentJob after
    // validation and has to ask IsActive, not test for null. The ASSERT stops the test before the
    // next line would dereference null.
    ASSERT_NE(state.CurrentJob, nullptr);
    EXPECT_FALSE(state.CurrentJob->IsActive);
    // Still absent after validation: the detailing hints list is made when the first hint shows.
    EXPECT_FALSE(state.DetailingTutorialState->CompletedTutorials.has_value());
    EXPECT_TRUE(state.Tools.ToolsSets.empty());

    // The whole Info log is compared, so an extra line or another order fails too. Seven fields
    // announce their own validation; others that were also filled in, such as TutorialState, do so
    // without a line. The migration comes after the fields, so it works on a record whose states
    // are already there.
    EXPECT_EQ(log.Lines(Engine::LogLevel::Info),
              (std::vector<std::string>{"<color=orange>Validating field</color>: Garages",
                                        "<color=orange>Validating field</color>: Contracts",
                                        "<color=orange>Validating field</color>: StoryQuests",
                                        "<color=orange>Validating field</color>: CarPartsInventory",
                                        "<color=orange>Validating field</color>: WorldMapJobs",
                                        "<color=orange>Validating field</color>: Parking",
                                        "<color=orange>Validating field</color>: Collections",
                                        "MIGRATION 4 -> 5"}));
}

TEST(SaveDataValidation, SelfValidationRepairsNullListsInsideStates)
{
    GameState state;
    std::string error;
    // Covers two kinds of damage inside states that do exist: a list given as null
    // (CompletedQuests, Slots) and a list not mentioned at all (DeliverySlots, DetailedCars).
    // Upgrades and TunedCars hold real data that the repair must leave alone.
    ASSERT_TRUE(Engine::Json::TryParse(
                    R"({"StoryQuests": {"CompletedQuests": null}, "Parking": {"Upgrades": 2, "Slots": null},
                        "Collections": {"TunedCars": [{"Type": 1, "PhotoGUID": "p"}]}})",
                    state, error))
        << error;
    Persistent::SaveDataValidationUtil::Validate(state);
    EXPECT_TRUE(state.StoryQuests->CompletedQuests && state.StoryQuests->CompletedQuests->empty());
    EXPECT_EQ(state.Parking->Upgrades, 2);
    EXPECT_TRUE(state.Parking->Slots && state.Parking->DeliverySlots);
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(state.Collections->TunedCars->size(), 1u);
    EXPECT_EQ(state.Collections->TunedCars->front().Type, Career::CollectionsCar::CarType::Tuning);
    EXPECT_TRUE(state.Collections->DetailedCars && state.Collections->DetailedCars->empty());
}

TEST(InitialSave, NewPlayerStartsWithTheStartingKit)
{
    Persistent::InitialSaveDataProvider provider;
    auto state = provider.Get();
    EXPECT_EQ(state->InitialSaveVersion, 8);
    // The provider sets 8 over the constructor's 4, so validating a new save finds no version step
    // to take.
    EXPECT_EQ(state->SaveDataVersion, 8);
    EXPECT_GT(state->SaveCreationTime, 0);
    EXPECT_EQ(state->Wallet, (Career::WalletSaveData{100, 50}));
    EXPECT_EQ(state->LevelSaveData, (Career::LevelSystemSaveData{1, 0}));
    EXPECT_EQ(state->Tools.ToolsSets,
              (std::vector<Detailing::Tools::OwnedToolsSet>{{Detailing::Tools::EToolsSet::ExteriorCleaningSet, 0}}));
    ASSERT_TRUE(state->Garages && state->Garages->OwnedGarages);
    EXPECT_TRUE(state->Garages->OwnedGarages->empty());
    EXPECT_EQ(state->TutorialState->CurrentStep, 0);
    EXPECT_FALSE(state->DetailingTutorialState->CompletedTutorials.has_value());
    EXPECT_EQ(state->Contracts, nullptr) << "left for the validation";
    EXPECT_TRUE(state->AppVersion.empty());

    // The provider's state is not complete by itself: Contracts is null until Validate has run, so
    // the two calls belong together in this order.
    Persistent::SaveDataValidationUtil::Validate(*state);
    EXPECT_EQ(state->SaveDataVersion, 8);
    EXPECT_EQ(state->Wallet.Premium, 50) << "nothing to migrate";
    EXPECT_NE(state->Contracts, nullptr);
}

TEST_F(SaveManagerTest, GameSaveRoundTripsThroughTheScrambledFile)
{
    Persistent::InitialSaveDataProvider provider;
    auto state = provider.Get();
    Persistent::SaveDataValidationUtil::Validate(*state);
    // GetState returns a reference into the job, not a copy: the flag set here by stage is read
    // back below through the member CleanSeats.
    state->CurrentJob->GetState(Career::EGameJobStage::CleanSeats).Enable = true;
    state->CurrentJob->Car.PaintColor = Engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    state->CurrentJob->Car.AppliedParts = {"spoiler_3"};
    state->Parking->Slots->push_back({});
    state->Parking->Slots->back().Job = state->CurrentJob; // shared in memory, written twice
    // The type has to be registered before UpdateInstance, which throws for a type the manager
    // does not know.
    manager->Register<GameState>("clutch.vq", true);
    manager->UpdateInstance(state);
    Step();

    // Registering again drops the holder and reads the file, so the record compared below comes
    // from disk and not from the object still held in state.
    manager->Register<GameState>("clutch.vq", true);
    auto loaded = manager->GetInstance<GameState>();
    ASSERT_NE(loaded, nullptr);
    // Turning a GameState into JSON stamps its save time, so the two conversions could differ in
    // that member alone; it is taken out on both sides.
    EXPECT_EQ(WithoutSaveTime(*loaded), WithoutSaveTime(*state));
    EXPECT_TRUE(loaded->CurrentJob->CleanSeats.Enable);
    EXPECT_EQ(loaded->CurrentJob->Car.PaintColor.g, 0.2f);
    EXPECT_EQ(loaded->CurrentJob->Car.Guid, state->CurrentJob->Car.Guid);
}

TEST_F(SaveManagerTest, EveryWriteStampsTheSaveTime)
{
    // Pins the time, so Clock::Now() gives the same value during the write and in the comparisons
    // after it.
    Engine::FixedClock clock(Engine::DateTime(2026, 12, 18, 10, 16, 11, Engine::DateTimeKind::Utc));
    manager->Register<GameState>("clutch.vq", true);
    auto state = std::make_shared<GameState>();
    manager->UpdateInstance(state);
    Step();
    // The stamp is read from the live record, not from the file: writing changes the object in
    // memory as well.
    const std::int64_t first = state->SaveTime.Ticks();
    EXPECT_EQ(first, Engine::Clock::Now().Ticks());
    EXPECT_EQ(state->SaveTime.DateTimeString(), Engine::Clock::Now().ToString());

    clock.AdvanceSeconds(1);
    manager->ForceSave<GameState>();
    // A tick is 100 nanoseconds, so the one second the clock moved on is 10,000,000 ticks.
    EXPECT_EQ(state->SaveTime.Ticks(), first + 10'000'000);

    manager->Register<GameState>("clutch.vq", true);
    auto loaded = manager->GetInstance<GameState>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->SaveTime.DateTime(), Engine::Clock::Now());
    // The text form is looked for in the file itself, because reading a save back does not restore
    // DateTimeString.
    EXPECT_NE(ReadUnscrambled("clutch.vq").find("\"DateTimeString\": \"" + Engine::Clock::Now().ToString() + "\""),
              std::string::npos);
}

TEST(GameStateRecord, SaveTimeTextIsOnlyWrittenAndDamagedTicksAreIgnored)
{
    Engine::LogCapture log;
    GameState state;
    std::string error;
    ASSERT_TRUE(Engine::Json::TryParse(R"({"SaveTime": {"Ticks": 5, "DateTimeString": "anything"}})", state, error));
    EXPECT_EQ(state.SaveTime.Ticks(), 5);
    EXPECT_TRUE(state.SaveTime.DateTimeString().empty());
    ASSERT_TRUE(Engine::Json::TryParse(R"({"SaveTime": {"Ticks": -1}})", state, error));
    // The second parse goes into the same state. The -1 is refused with a warning while the parse
    // as a whole succeeds, so the 5 from the first parse remains.
    EXPECT_EQ(state.SaveTime.Ticks(), 5);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

} // namespace
} // namespace SaveTests
