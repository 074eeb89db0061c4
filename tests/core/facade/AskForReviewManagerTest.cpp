/*
 * Checks when the game asks the player for a store review, using a local review service and a
 * clock the fixture moves by hand. A day passes by adding hours to the fixture's time. Ask starts
 * the coroutine, and the results are read with no frame stepped in between.
 */
#include "core/facade/AskForReviewManager.h"
#include "engine/core/Clock.h"
#include "engine/core/TimeSpan.h"
#include "engine/io/Prefs.h"
#include "engine/routines/RoutineScheduler.h"
#include "platform/review/LocalReviewService.h"
#include "tests/support/FrameDriver.h"

using Core::AskForReviewManager;
using Engine::Testing::FrameDriver;
using Platform::Review::EReviewErrorCode;

namespace {

class AskForReviewManagerTest : public FrameDriver {
protected:
    // The source reads _now through this, so the destructor has to reset the clock before the
    // fixture's members go away.
    AskForReviewManagerTest() { Engine::Clock::SetSource([this] { return _now; }); }
    ~AskForReviewManagerTest() override { Engine::Clock::ResetSource(); }

    void Ask() { world().routines().Start(manager.Co_AskForReview()); }
    void Advance(double hours) { _now = _now.AddHours(hours); }

    Engine::DateTime _now{2024, 3, 1, 10, 0, 0, Engine::DateTimeKind::Utc};
    Engine::Prefs prefs{dataPath() + "/prefs.json"};
    Platform::Review::LocalReviewService review;
    AskForReviewManager manager{review, prefs};
};

TEST_F(AskForReviewManagerTest, MissingOrBrokenStoredTimeReadsAsNever)
{
    EXPECT_EQ(manager.LastAskTicks(), 0);
    // A parser that accepted leading digits would give 12 here; text that is not a number as a
    // whole counts as never.
    prefs.SetString(AskForReviewManager::LastAskTimeKey, "12x");
    EXPECT_EQ(manager.LastAskTicks(), 0);
    prefs.SetString(AskForReviewManager::LastAskTimeKey, "638000000000000000");
    EXPECT_EQ(manager.LastAskTicks(), 638000000000000000);
}

TEST_F(AskForReviewManagerTest, AsksAtMostOnceADay)
{
    Ask();
    EXPECT_EQ(review.requests(), 1);
    EXPECT_EQ(review.launches(), 1);
    EXPECT_EQ(manager.LastAskTicks(), Engine::Clock::Now().Ticks());

    // 24 h minus 18.9 h leaves 5.1 h, logged as 05:06:00. The next 5.2 h bring the total to 24.1
    // h, just past the limit.
    Advance(18.9);
    Ask();
    EXPECT_EQ(review.requests(), 1) << "refused within the day";
    EXPECT_TRUE(log().Contains("Cannot ask for review! You have to wait atleast 05:06:00"));

    Advance(5.2);
    Ask();
    EXPECT_EQ(review.requests(), 2);
}

TEST_F(AskForReviewManagerTest, AFailedRequestStillStartsANewWait)
{
    review.SetRequestError(EReviewErrorCode::PlayStoreNotFound);
    Ask();
    EXPECT_TRUE(log().Contains("Review flow failed: PlayStoreNotFound"));
    EXPECT_EQ(review.launches(), 0);
    // The ask time is stored although nothing was launched, so the second Ask, at the same clock
    // time, is refused and the request count stays 1.
    EXPECT_NE(manager.LastAskTicks(), 0);
    review.SetRequestError(EReviewErrorCode::NoError);
    Ask();
    EXPECT_EQ(review.requests(), 1);
}

TEST_F(AskForReviewManagerTest, RemainingTimeIsHoursMinutesSeconds)
{
    EXPECT_EQ(AskForReviewManager::FormatRemaining(Engine::TimeSpan::FromSeconds(5 * 3600 + 3 * 60 + 9).Ticks()), "05:03:09");
    EXPECT_EQ(AskForReviewManager::FormatRemaining(-5), "00:00:00");
}

} // namespace
