/*
 * Boots the whole game on a prepared save and checks which single reminder the scheduler leaves
 * pending. The clock is replaced by a fixed time, so due times can be set through the save and
 * compared with the delivery time. Each case writes the daily and dealer times and the parked cars
 * into the running save, asks for a reschedule and looks at the pending list. Another test covers
 * a player who owns no garage.
 */
#include "core/facade/QZVEngine.h"
#include "core/notifications/GameNotificationsScheduler.h"
#include "core/save/GameState.h"
#include "core/states/MainAppState.h"
#include "engine/core/Clock.h"
#include "engine/core/TimeSpan.h"
#include "engine/io/Device.h"
#include "platform/notifications/LocalGameNotificationsManager.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"

#include <optional>

using Core::GameNotificationsScheduler;
using Engine::TimeSpan;
using GameFlowTesting::GameRun;
using Platform::Notifications::LocalGameNotificationsManager;

namespace {

class GameNotificationsSchedulerTest : public Engine::Testing::FrameDriver {
protected:
    GameNotificationsSchedulerTest()
    {
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        // The source reads a member of this fixture, so the destructor has to restore the real
        // clock before the object is gone.
        Engine::Clock::SetSource([this] { return _now; });
    }
    ~GameNotificationsSchedulerTest() override
    {
        // The game is taken down first, while the fixed clock and the other replaced state are
        // still in place.
        run.reset();
        Engine::Clock::ResetSource();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }
    void Boot(std::shared_ptr<Persistent::GameState> save)
    {
        run.emplace(world(), std::move(save));
        // Start-up spreads over many frames, so frames are run until the engine reports that it is
        // ready; the scheduler is looked up only after that.
        ASSERT_TRUE(world().RunUntil([&] { return run->Resolve<Core::QZVEngine>()->Initialized(); }, 600));
        notifications = dynamic_cast<LocalGameNotificationsManager*>(
            run->Resolve<Platform::Notifications::IGameNotificationsManager>());
        Engine::GameObject* holder = run->game().mainScene()->Find("GameNotificationsScheduler");
        scheduler = holder ? holder->GetComponent<GameNotificationsScheduler>() : nullptr;
    }
    // Daily reward and dealer reroll due after these spans.
    void SetTimes(TimeSpan daily, TimeSpan dealer)
    {
        const Engine::DateTime now = Engine::Clock::Now();
        run->Save().DailyState->LastClaimTicks = (now + daily - TimeSpan::FromHours(24)).Ticks();
        run->Save().CarDealer->LastRerollTicks = (now + dealer - TimeSpan::FromSeconds(86400)).Ticks();
    }

    Engine::DateTime _now{2024, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc};
    // Empty until Boot, because a test may first change the save the game starts with.
    std::optional<GameRun> run;
    LocalGameNotificationsManager* notifications = nullptr;
    GameNotificationsScheduler* scheduler = nullptr;
};

TEST_F(GameNotificationsSchedulerTest, ExactlyOneReminderIsPending)
{
    Boot(GameFlowTesting::SaveWithGarage());
    ASSERT_NE(notifications, nullptr);
    ASSERT_NE(scheduler, nullptr);
    ASSERT_TRUE(notifications->Initialized());
    ASSERT_EQ(notifications->channels().size(), 1u);
    EXPECT_EQ(notifications->channels()[0].Id, "channel_qzv");
    EXPECT_EQ(notifications->pending().size(), 1u) << "the start-up itself scheduled one";

    struct Case {
        const char* why;
        TimeSpan daily;
        TimeSpan dealer;
        bool allOffersOpen; // nothing bought since the draw: no dealer reminder
        int id;
        TimeSpan delay;
    };
    // The first case has the daily reward due in 10 minutes, which is raised to the 30-minute
    // minimum. In the third, the dealer's 2 hours come before the daily 13 and a car has been
    // bought, so the dealer reminder keeps its own delay.
    const Case cases[] = {
        {"daily soon: its reminder, not before 30 minutes", TimeSpan::FromMinutes(10), TimeSpan::FromHours(5), false, 4,
         TimeSpan::FromMinutes(30)},
        {"daily later than 12 hours, every offer still open: come back", TimeSpan::FromHours(13), TimeSpan::FromHours(2), true, 1,
         TimeSpan::FromHours(12)},
        {"dealer first with cars left to buy", TimeSpan::FromHours(13), TimeSpan::FromHours(2), false, 2, TimeSpan::FromHours(2)},
        {"equal times: come back", TimeSpan::FromHours(3), TimeSpan::FromHours(3), false, 1, TimeSpan::FromHours(12)},
    };
    for (const Case& c : cases) {
        SetTimes(c.daily, c.dealer);
        run->Save().CarDealer->Parking.clear();
        // Three parked cars mean every offer is still open; two mean one has been bought, which
        // allows the dealer reminder.
        for (int i = 0; i < (c.allOffersOpen ? 3 : 2); ++i) run->Save().CarDealer->Parking.push_back(GameFlowTesting::Job({}));
        scheduler->RescheduleNotifications();
        // The list already held a reminder before this call, so a count of one shows that
        // rescheduling replaces the old one instead of adding to it.
        ASSERT_EQ(notifications->pending().size(), 1u) << c.why;
        const auto& pending = notifications->pending().front();
        EXPECT_EQ(pending.Id, c.id) << c.why;
        EXPECT_EQ(pending.Title, "QZV");
        EXPECT_EQ(pending.SmallIcon, "qzv_notification_icon");
        EXPECT_EQ(pending.LargeIcon, "qzv_notification_icon_large");
        EXPECT_TRUE(pending.CancelWhenTapped);
        // Compares in ticks and allows one second of difference, so rounding of the delivery time
        // does not fail the case.
        EXPECT_NEAR(static_cast<double>((pending.DeliveryTime - Engine::Clock::Now()).Ticks()),
                    static_cast<double>(c.delay.Ticks()), static_cast<double>(TimeSpan::TicksPerSecond)) << c.why;
    }
}

TEST_F(GameNotificationsSchedulerTest, APlayerWithoutGaragesGetsTheComeBackText)
{
    auto save = GameFlowTesting::SaveWithGarage();
    // Emptied before Boot, so the game starts up with no garage and not just loses it later.
    save->Garages->OwnedGarages->clear();
    Boot(save);
    scheduler->ScheduleComebackNotification();
    ASSERT_FALSE(notifications->pending().empty());
    // Start-up may have left a reminder as well, so the newest entry at the back is the one to
    // check.
    EXPECT_EQ(notifications->pending().back().Id, 1);
}

} // namespace
