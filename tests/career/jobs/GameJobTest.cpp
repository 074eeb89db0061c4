/*
 * Checks the job record by itself: its defaults, access to its stages, copying and its JSON form.
 * A job holds one state per stage, and lookups by stage value and the list of active tasks both
 * reach those same states. A deep copy must share none of them, while JSON must keep their order
 * and leave the defaults alone where keys are missing.
 */
#include "career/jobs/GameJob.h"

#include "engine/core/Exceptions.h"
#include "engine/serialize/Json.h"

#include <gtest/gtest.h>

namespace {

using Career::EGameJobStage;
using Career::GameJob;

TEST(GameJob, NewJobIsAFreeEmptyOrderWithFreshIds)
{
    GameJob job;
    GameJob other;
    EXPECT_TRUE(job.GetActiveTasks().empty());
    EXPECT_EQ(job.PriceType, Career::EJobPriceType::Gold);
    EXPECT_EQ(job.PriceGold, 0);
    EXPECT_FALSE(job.IsActive);
    // 36 characters is the usual text form of a GUID, 32 hex digits and 4 hyphens.
    EXPECT_EQ(job.Guid.size(), 36u);
    EXPECT_NE(job.Guid, other.Guid);
    EXPECT_NE(job.Car.Guid, job.Guid);
    EXPECT_EQ(job.GetPriceInfo(), (Career::PriceInfo{Career::ECurrencyType::Gold, 0}));
}

TEST(GameJob, StagesAreReachedByValueAndActiveTasksShareThem)
{
    GameJob job;
    // Enabled out of order on purpose: the active tasks must come back in stage order.
    job.GetState(EGameJobStage::PrepareForSell).Enable = true;
    job.GetState(EGameJobStage::ExteriorFoam).Enable = true;
    job.CleanMats.Enable = true;
    auto tasks = job.GetActiveTasks();
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].Task, EGameJobStage::ExteriorFoam);
    EXPECT_EQ(tasks[1].Task, EGameJobStage::CleanMats);
    EXPECT_EQ(tasks[2].Task, EGameJobStage::PrepareForSell);
    // The entry points at the job's own state, so a write through it is seen by GetState.
    tasks[1].State->Completed = true;
    EXPECT_TRUE(job.GetState(EGameJobStage::CleanMats).Completed);

    // There are 19 stages, valued 0 to 18, so 19 is the first value past the end. Caught by hand
    // because the name of the rejected parameter is checked too.
    try {
        job.GetState(static_cast<EGameJobStage>(19));
        FAIL() << "no throw";
    } catch (const Engine::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "task");
    }
    EXPECT_THROW(job.GetState(static_cast<EGameJobStage>(-1)), Engine::ArgumentOutOfRangeException);
    job.PriceType = Career::EJobPriceType::Video;
    // A video job is not paid in a currency, so asking for its price throws.
    EXPECT_THROW(job.GetPriceInfo(), Engine::ArgumentOutOfRangeException);
}

TEST(GameJob, DeepCopyKeepsIdentityButNotCompletion)
{
    GameJob job;
    job.Completed = true;
    job.RewardsAlreadyGiven = true;
    job.RewardGold = 40;
    job.CleanWheels = {true, true};
    job.Car.AppliedParts = {"a"};
    auto copy = job.DeepCopy();
    // Ids survive a deep copy, and so do finished stages; only the job's own completion and reward
    // flags start again.
    EXPECT_EQ(copy->Guid, job.Guid);
    EXPECT_EQ(copy->RewardGold, 40);
    EXPECT_EQ(copy->CleanWheels, (Career::TaskState{true, true}));
    EXPECT_FALSE(copy->Completed);
    EXPECT_FALSE(copy->RewardsAlreadyGiven);
    EXPECT_EQ(copy->Car.Guid, job.Car.Guid);
    copy->Car.AppliedParts.push_back("b");
    EXPECT_EQ(job.Car.AppliedParts.size(), 1u);
}

TEST(GameJob, StagesAreWrittenInStageOrderBeforeTheCar)
{
    const Engine::Json::Value json = Engine::Json::ToJson(GameJob{});
    std::vector<std::string> names;
    for (const auto& [key, value] : json.items()) names.push_back(key);
    // 16 plain fields, 19 stages and the car make 36 keys, which puts the stages at 16 to 34.
    ASSERT_EQ(names.size(), 36u);
    EXPECT_EQ(names[15], "PricePremium");
    EXPECT_EQ(names[16], "ExteriorFoam");
    EXPECT_EQ(names[34], "PrepareForSell");
    EXPECT_EQ(names[35], "Car");
}

TEST(GameJob, JsonRoundTripAndMissingKeysKeepDefaults)
{
    GameJob job;
    job.RewardGold = 120;
    job.PriceType = Career::EJobPriceType::Premium;
    job.PricePremium = 30;
    job.CleanSeats = {true, false};
    job.Car.Id = "car_a";
    GameJob back;
    std::string error;
    ASSERT_TRUE(Engine::Json::FromJson(Engine::Json::ToJson(job), back, error)) << error;
    EXPECT_EQ(Engine::Json::ToString(back), Engine::Json::ToString(job));

    GameJob partial;
    // Remembered before parsing, since each new job makes its own id and the missing key must
    // leave this one in place.
    const std::string defaultsGuid = partial.Guid;
    ASSERT_TRUE(Engine::Json::TryParse(R"({"RewardExp": 7, "CleanMats": {"Enable": true}, "Car": {"Id": "b"}})",
                                       partial, error))
        << error;
    EXPECT_EQ(partial.RewardExp, 7);
    EXPECT_EQ(partial.Guid, defaultsGuid);
    EXPECT_EQ(partial.PriceType, Career::EJobPriceType::Gold);
    // Missing keys keep their defaults inside nested objects as well: Completed is not in the text
    // and stays false.
    EXPECT_EQ(partial.CleanMats, (Career::TaskState{true, false}));
    EXPECT_EQ(partial.CleanSeats, (Career::TaskState{}));
    EXPECT_EQ(partial.Car.Id, "b");
    EXPECT_FALSE(partial.Car.Guid.empty());
}

TEST(GameJob, DeepCopySharesNoTaskStateOrCar)
{
    GameJob job;
    job.CleanMats.Enable = true;
    auto copy = job.DeepCopy();
    // The task list is a temporary, but its State pointer leads into the copy, so the write lasts.
    copy->GetActiveTasks()[0].State->Completed = true;
    copy->CleanWheels.Enable = true;
    copy->Car.Id = "other";
    EXPECT_FALSE(job.CleanMats.Completed);
    EXPECT_FALSE(job.CleanWheels.Enable);
    EXPECT_TRUE(job.Car.Id.empty());
    EXPECT_EQ(job.GetActiveTasks().size(), 1u);
}

} // namespace
