/*
 * Runs the local game services against a small account and checks sign-in, stored progress,
 * recovery from a damaged file and the window that displays it all. Requests are answered in a
 * later frame, so the fixture makes a call, steps the frames and returns what the callback
 * delivered, or nothing if it never ran. Data outlives one services object through a file, which
 * the tests use by building a second object or by writing the file beforehand.
 */
#include "platform/gameservices/GameServicesWindow.h"
#include "platform/gameservices/LocalGameServices.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/io/File.h"
#include "services/gameservices/DevGameServicesWindow.h"
#include "engine/ui/Button.h"
#include "tests/services/gameservices/GameServicesTestSupport.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Platform::GameServices;

// The ids here are the ones the services accept; the tests use "unknown" and "no_board" to get a
// refusal.
GameServicesAccount Account()
{
    GameServicesAccount account;
    account.Achievements = {{"jobs", "Open for Business", "Finish 5 jobs."}, {"level", "Rising", "Reach level 5."}};
    account.Leaderboards = {{"board_level", "Highest Level"}};
    return account;
}

class LocalGameServicesTest : public Engine::Testing::FrameDriver {
protected:
    // Checks that no answer has come right after the call, then steps two frames to let it arrive.
    // An empty result means that sign-in did not answer, which is different from answering with a
    // failure.
    std::optional<ESignInStatus> SignIn(LocalGameServices& services)
    {
        std::optional<ESignInStatus> answer;
        services.SignIn([&](ESignInStatus status) { answer = status; });
        EXPECT_FALSE(answer) << "answers come in a later frame";
        Step(2);
        return answer;
    }
    // T must be named by the caller, since it can't be deduced from the call. When T is itself
    // optional, as with Achievements, the result has two layers: the outer one says whether an
    // answer came, the inner one whether it held a list.
    template <typename T, typename Call>
    std::optional<T> Await(Call call)
    {
        std::optional<T> answer;
        call([&](T value) { answer = std::move(value); });
        Step(2);
        return answer;
    }
};

TEST_F(LocalGameServicesTest, SignInOutcomesDecideWhatLoadsAndWhatIsTaken)
{
    struct Case {
        const char* script;
        ESignInStatus status;
        bool signedIn;
    };
    for (const Case& c : {Case{"signed-in", ESignInStatus::Success, true}, Case{"fail", ESignInStatus::Failed, false},
                          Case{"refuse", ESignInStatus::Canceled, false}}) {
        SCOPED_TRACE(c.script);
        // Each case gets services of its own, so a sign-in from one script can't carry over into
        // the next.
        LocalGameServices services(Account(), *LocalGameServicesScript::Parse(c.script));
        EXPECT_EQ(SignIn(services), c.status);
        EXPECT_EQ(services.IsSignedIn(), c.signedIn);
        const auto achievements = Await<IGameServicesPlatform::Achievements>(
            [&](auto done) { services.LoadAchievements(done); });
        // Signed out, the callback must still run; only the list inside the answer is absent.
        ASSERT_TRUE(achievements);
        EXPECT_EQ(achievements->has_value(), c.signedIn) << "signed out, the list answers with none";
        const auto descriptions = Await<IGameServicesPlatform::Descriptions>(
            [&](auto done) { services.LoadAchievementDescriptions(done); });
        ASSERT_TRUE(descriptions);
        EXPECT_EQ(descriptions->has_value(), c.signedIn);
        if (c.signedIn) {
            EXPECT_EQ((*descriptions)->size(), 2u);
        }
        const auto taken = Await<bool>([&](auto done) { services.ReportProgress("jobs", 40.0, done); });
        // Compares an optional with a bool, so a missing answer equals neither true nor false: a
        // refused report has to answer false, not stay silent.
        EXPECT_EQ(taken, c.signedIn);
    }
    EXPECT_FALSE(LocalGameServicesScript::Parse("maybe"));
}

TEST_F(LocalGameServicesTest, ProgressAndBestScoresAreKeptInTheirFileAcrossRuns)
{
    {
        // The first services object is gone at the end of this scope, so the values checked
        // afterwards must have come back from the file.
        LocalGameServices services(Account());
        SignIn(services);
        EXPECT_EQ(Await<bool>([&](auto done) { services.ReportProgress("jobs", 40.0, done); }), true);
        // A lower value is still answered with true, yet the record keeps 40. Scores behave alike:
        // 3 after 7 is accepted and 7 stays the best.
        EXPECT_EQ(Await<bool>([&](auto done) { services.ReportProgress("jobs", 20.0, done); }), true);
        EXPECT_EQ(Await<bool>([&](auto done) { services.ReportProgress("level", 100.0, done); }), true);
        EXPECT_EQ(Await<bool>([&](auto done) { services.ReportProgress("unknown", 50.0, done); }), false);
        EXPECT_EQ(Await<bool>([&](auto done) { services.ReportScore(7, "board_level", done); }), true);
        EXPECT_EQ(Await<bool>([&](auto done) { services.ReportScore(3, "board_level", done); }), true);
        EXPECT_EQ(Await<bool>([&](auto done) { services.ReportScore(3, "no_board", done); }), false);
    }
    LocalGameServices again(Account());
    SignIn(again);
    EXPECT_EQ(again.record().AchievementProgress.at("jobs"), 40.0) << "progress never goes back";
    EXPECT_EQ(again.record().BestScores.at("board_level"), 7);
    const auto loaded = Await<IGameServicesPlatform::Achievements>([&](auto done) { again.LoadAchievements(done); });
    ASSERT_TRUE(loaded && *loaded);
    ASSERT_EQ((*loaded)->size(), 2u);
    // Only full progress counts as completed: "level" was reported at 100, "jobs" stands at 40.
    for (const PlatformAchievement& achievement : **loaded)
        EXPECT_EQ(achievement.Completed, achievement.Id == "level") << achievement.Id;
}

TEST_F(LocalGameServicesTest, AnUnreadableFileIsSetAsideAndTheServicesStartEmpty)
{
    // The broken file is written before the services are built, so they find it whenever they
    // first read it.
    ASSERT_TRUE(Engine::File::WriteAllTextAtomic(LocalGameServices::FilePath(), "{ not json"));
    LocalGameServices services(Account());
    SignIn(services);
    EXPECT_TRUE(services.record().AchievementProgress.empty());
    EXPECT_TRUE(GameServicesTesting::Logged(log(), "does not read"));
    // The usual path is free again, so new data can be written there without overwriting the
    // damaged copy.
    EXPECT_FALSE(Engine::File::Exists(LocalGameServices::FilePath()));
    // Searches by the fixed start of the name, because what follows the dash is not known to the
    // test.
    bool kept = false;
    for (const std::string& name : Engine::File::ListFiles(dataPath()))
        kept = kept || name.find("game_services.json.unreadable-") != std::string::npos;
    EXPECT_TRUE(kept) << "kept aside under a name of its own";
}

TEST_F(LocalGameServicesTest, TheWindowListsAchievementsAndScoresAndCloses)
{
    GameServicesWindow* window = GameServicesWindow::Build(nullptr);
    LocalGameServices services(Account());
    // The window is attached before anything is shown; the services fill it and the test reads its
    // texts back.
    services.SetView(window);
    SignIn(services);
    Await<bool>([&](auto done) { services.ReportProgress("jobs", 40.0, done); });
    Await<bool>([&](auto done) { services.ReportProgress("level", 100.0, done); });
    Await<bool>([&](auto done) { services.ReportScore(12, "board_level", done); });

    services.ShowAchievementsUI();
    EXPECT_TRUE(window->IsShowing());
    EXPECT_EQ(window->headingText(), "<b>Achievements</b>");
    // Partial progress is shown as a percentage, full progress as "Unlocked", in the order of the
    // account's list.
    EXPECT_EQ(window->rowTexts(), (std::vector<std::string>{"Open for Business: 40 %", "Rising: Unlocked"}));
    // Called while the achievements are still open: the same window swaps its rows for the
    // leaderboard's instead of adding to them.
    services.ShowLeaderboardUI();
    EXPECT_EQ(window->rowTexts(), (std::vector<std::string>{"Highest Level: 12"}));
    window->closeButton()->Press();
    EXPECT_FALSE(window->IsShowing());
}

TEST_F(LocalGameServicesTest, TheDevelopersLookOpensTheScreenOnceSignInHasAnswered)
{
    GameServicesWindow* window = GameServicesWindow::Build(nullptr);
    LocalGameServices services(Account());
    services.SetView(window);
    Engine::DiContainer container;
    container.Bind<IGameServicesPlatform>().FromInstance(services);
    auto* request = Create("Look")->AddComponent<Services::GameServices::DevGameServicesWindow>();
    // The screen is chosen before injection hands the component its platform, so the request is
    // complete by the time sign-in is answered.
    request->SetScreen(*Services::GameServices::DevGameServicesWindow::Parse("leaderboards"));
    container.Inject(*request);
    // No callback is needed here, because the test waits for the component's own opened() instead.
    services.SignIn({});
    RunUntil([&] { return request->opened(); }, 10);
    EXPECT_TRUE(window->IsShowing());
    EXPECT_EQ(window->headingText(), "<b>Leaderboards</b>");
    EXPECT_FALSE(Services::GameServices::DevGameServicesWindow::Parse("trophies"));
}

} // namespace
