/*
 * Checks the stored answer to the notification permission question and two notification services,
 * one that only logs and one that keeps its requests on the desktop. The answer lives in two
 * places: a preference that keeps the first value submitted, and a static flag telling whether
 * this session stored it. The service tests request permission first, then schedule and clear, and
 * read the outcome from the captured log, the pending list or the JSON file.
 */
#include "engine/io/File.h"
#include "engine/io/Prefs.h"
#include "engine/routines/RoutineScheduler.h"
#include "services/platform/DesktopNativeNotifications.h"
#include "services/platform/NativeNotificationsAuthorizationStatus.h"
#include "services/platform/NullNativeNotifications.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using Services::NativeNotificationsAuthorizationStatus;
using EStatus = NativeNotificationsAuthorizationStatus::EStatus;

class NativeNotificationsTest : public Engine::Testing::FrameDriver {
protected:
    // The session flag is static and outlives a test, so it is cleared on both sides: one test's
    // Submit must not show up in the next.
    NativeNotificationsTest() { NativeNotificationsAuthorizationStatus::SetSubmittedInThisSession(false); }
    ~NativeNotificationsTest() override { NativeNotificationsAuthorizationStatus::SetSubmittedInThisSession(false); }
};

TEST_F(NativeNotificationsTest, TheFirstAnswerIsStoredForGood)
{
    EXPECT_FALSE(NativeNotificationsAuthorizationStatus::AlreadySubmitted());
    EXPECT_EQ(NativeNotificationsAuthorizationStatus::Get(), EStatus::Unknown);

    NativeNotificationsAuthorizationStatus::Submit(EStatus::Denied);
    EXPECT_TRUE(NativeNotificationsAuthorizationStatus::AlreadySubmitted());
    EXPECT_TRUE(NativeNotificationsAuthorizationStatus::SubmittedInThisSession());
    // Denied is stored as 1. The default of -1 is no stored status, so a missing write cannot pass
    // for an answer.
    EXPECT_EQ(Engine::Prefs::Default().GetInt("_qzv_notification_authorization_status", -1), 1);

    // Clearing the flag by hand makes the second Submit observable: had it stored Authorized, the
    // flag would be true again and Get would no longer read Denied.
    NativeNotificationsAuthorizationStatus::SetSubmittedInThisSession(false);
    NativeNotificationsAuthorizationStatus::Submit(EStatus::Authorized);
    EXPECT_EQ(NativeNotificationsAuthorizationStatus::Get(), EStatus::Denied);
    EXPECT_FALSE(NativeNotificationsAuthorizationStatus::SubmittedInThisSession()) << "nothing was stored this time";
}

TEST_F(NativeNotificationsTest, AStoredValueOutOfRangeReadsUnknown)
{
    // Written straight to the preference, past Submit, to stand for a number that matches no
    // status.
    Engine::Prefs::Default().SetInt("_qzv_notification_authorization_status", 9);
    EXPECT_EQ(NativeNotificationsAuthorizationStatus::Get(), EStatus::Unknown);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[NativeNotifications] stored permission status 9 is unknown; reading Unknown"));
}

TEST_F(NativeNotificationsTest, NullVariantLogsEveryOperation)
{
    Services::NullNativeNotifications notifications;
    auto handle = world().routines().Start(notifications.Co_RequestPermission());
    // No frame has been stepped, so the routine must have run to its end inside Start.
    EXPECT_TRUE(handle.IsDone()) << "ends at once";
    EXPECT_TRUE(notifications.HasConsent());
    notifications.Schedule(2, "Dealer", "New cars", Engine::DateTime(2026, 5, 1, 18, 30, 0));
    notifications.Clear();
    EXPECT_TRUE(log().Contains("AskingForPermission to show notifications!"));
    EXPECT_TRUE(log().Contains("Scheduling 2, Dealer, New cars, 18:30"));
    EXPECT_TRUE(log().Contains("Clearing scheduled notifications"));
}

TEST_F(NativeNotificationsTest, DesktopVariantRecordsRequestsAndPendingNotifications)
{
    Services::DesktopNativeNotifications notifications(false);
    world().routines().Start(notifications.Co_RequestPermission());
    EXPECT_FALSE(notifications.HasConsent());
    notifications.Schedule(1, "Daily", "Your reward waits", Engine::DateTime(2026, 5, 2, 9, 0, 0));
    EXPECT_EQ(notifications.permissionRequests(), 1);
    ASSERT_EQ(notifications.pending().size(), 1u);
    // Schedule alone must have written the file, as nothing steps or flushes in between. The
    // searches below match exact text, including the space after each colon, so a change in JSON
    // layout fails them too.
    auto text = Engine::File::ReadAllText(dataPath() + "/notifications.json");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"channel\": \"channel_qzv\""), std::string::npos) << *text;
    EXPECT_NE(text->find("\"fireTime\": \"2026-05-02T09:00:00\""), std::string::npos) << *text;
    notifications.Schedule(1, "Daily", "Again", Engine::DateTime(2026, 5, 3, 9, 0, 0));
    EXPECT_EQ(notifications.pending().size(), 2u) << "the same id posts a second notification";
    notifications.Clear();
    EXPECT_TRUE(notifications.pending().empty());
}

} // namespace
