/*
 * Checks the facade's job acceptance, car tier and star count inside a running game. Boot builds a
 * fresh world, starts a run over the given save and drives it to the main state; the facade is
 * then resolved from that run and its effects are compared with the save and the job system. The
 * consent manager's state belongs to the class and outlives a world, so it is cleared between
 * runs. The reference Boot returns is valid until the next Boot or Reset.
 */
#include "core/facade/QZVEngine.h"

#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "core/catalogues/CarsCollection.h"
#include "core/facade/EAcceptJobResult.h"
#include "core/save/GameState.h"
#include "core/states/MainAppState.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Career::EJobPriceType;
using Core::EAcceptJobFlags;
using Core::EAcceptJobResult;
using GameFlowTesting::GameRun;

class QZVEngineTest : public Engine::Testing::FrameDriver {
protected:
    QZVEngineTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~QZVEngineTest() override { Reset(); }

    // Every run of the game gets a world of its own, as a restart of the app does.
    GameRun& Boot(std::shared_ptr<Persistent::GameState> save)
    {
        Reset();
        gameWorld = std::make_unique<Engine::World>();
        gameWorld->CreateScene("Test").Start();
        run.emplace(*gameWorld, std::move(save));
        EXPECT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
        return *run;
    }
    void Reset()
    {
        // The run was built on a reference to the world, so it has to be destroyed first.
        run.reset();
        gameWorld.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
    }
    bool IsCurrent(const std::shared_ptr<Career::GameJob>& job)
    {
        std::shared_ptr<Career::GameJob> current;
        // Compares the shared pointers, not the contents: an equal copy of the job would not count
        // as the current one.
        return run->Resolve<Career::GameJobsSystem>()->TryGetCurrentJob(current) && current == job;
    }

    std::unique_ptr<Engine::World> gameWorld;
    std::optional<GameRun> run;
};

struct AcceptCase {
    const char* why;
    EJobPriceType priceType;
    int priceGold;
    int pricePremium;
    EAcceptJobFlags flags;
    EAcceptJobResult result;
    // Expected gold and premium, in that order, starting from {100, 50}: a gold price of 30 gives
    // {70, 50}, a premium price of 20 gives {100, 30}. A refusal leaves both as they were.
    Career::WalletSaveData walletAfter;
};

TEST_F(QZVEngineTest, AcceptJobPaysByThePriceTypeAndSelectsOnlyWhatWasPaid)
{
    const AcceptCase cases[] = {
        {"forced free: no transaction", EJobPriceType::Premium, 0, 40, EAcceptJobFlags::ForceFree, EAcceptJobResult::Success, {100, 50}},
        {"gold price 0: no transaction", EJobPriceType::Gold, 0, 0, EAcceptJobFlags::None, EAcceptJobResult::Success, {100, 50}},
        {"gold paid", EJobPriceType::Gold, 30, 0, EAcceptJobFlags::None, EAcceptJobResult::Success, {70, 50}},
        {"gold short", EJobPriceType::Gold, 300, 0, EAcceptJobFlags::None, EAcceptJobResult::NotEnoughGold, {100, 50}},
        {"premium paid", EJobPriceType::Premium, 0, 20, EAcceptJobFlags::SkipAnalytics, EAcceptJobResult::Success, {100, 30}},
        {"premium short", EJobPriceType::Premium, 0, 90, EAcceptJobFlags::None, EAcceptJobResult::NotEnoughPremium, {100, 50}},
    };
    for (const AcceptCase& c : cases) {
        auto save = GameFlowTesting::SaveWithGarage();
        save->Wallet = {100, 50};
        GameRun& game = Boot(save);
        auto job = GameFlowTesting::Job({Career::EGameJobStage::ExteriorFoam});
        job->IsActive = false;
        job->PriceType = c.priceType;
        job->PriceGold = c.priceGold;
        job->PricePremium = c.pricePremium;
        // The count catches a callback that runs twice, and the optional stays empty if it does
        // not run at all. No frame is stepped before the checks, so the answer must come from
        // within AcceptJob.
        int answers = 0;
        std::optional<EAcceptJobResult> result;
        game.Resolve<Core::QZVEngine>()->AcceptJob(job, [&](EAcceptJobResult r) {
            ++answers;
            result = r;
        }, c.flags);
        EXPECT_EQ(answers, 1) << c.why;
        EXPECT_EQ(result, c.result) << c.why;
        EXPECT_EQ(IsCurrent(job), c.result == EAcceptJobResult::Success) << c.why;
        EXPECT_EQ(game.Save().Wallet, c.walletAfter) << c.why;
    }
}

TEST_F(QZVEngineTest, AVideoJobWhoseAdCannotStartIsRefusedAtOnce)
{
    GameRun& game = Boot(GameFlowTesting::SaveWithGarage());
    auto job = GameFlowTesting::Job({Career::EGameJobStage::ExteriorFoam});
    job->IsActive = false;
    job->PriceType = EJobPriceType::Video;
    std::vector<EAcceptJobResult> results;
    game.Resolve<Core::QZVEngine>()->AcceptJob(job, [&](EAcceptJobResult r) { results.push_back(r); }, EAcceptJobFlags::None);
    // Gives a second answer a frame to arrive; the vector must still hold just the one refusal.
    gameWorld->Step();
    EXPECT_EQ(results, std::vector<EAcceptJobResult>{EAcceptJobResult::FailedToShowAd}) << "the test game has no ad to show";
    EXPECT_FALSE(IsCurrent(job));
}

TEST_F(QZVEngineTest, CarTierFollowsTheAuctionLevelWithinOneToThree)
{
    // Pairs of stored auction house and expected tier. The tier is house + 1 held within 1 to 3:
    // -1 gives 0 and is raised to 1, 1 gives 2, 4 gives 5 and is lowered to 3.
    const std::pair<int, int> cases[] = {{-1, 1}, {0, 1}, {1, 2}, {4, 3}};
    GameRun& game = Boot(GameFlowTesting::SaveWithGarage());
    auto* facade = game.Resolve<Core::QZVEngine>();
    for (const auto& [house, tier] : cases) {
        ASSERT_NE(game.Save().Auctions, nullptr);
        // Changed in place on the running game, so the facade must look at the save again at each
        // call.
        game.Save().Auctions->CurrentActionHouse = house;
        EXPECT_EQ(facade->GetCurrentCarsTier(), tier) << "auction level " << house + 1;
        EXPECT_EQ(facade->IsMaxTierUnlocked(), tier == 3);
    }
}

TEST_F(QZVEngineTest, StarsOfACarWithoutPartsAreItsCatalogueStarsPlusThePaintBonus)
{
    GameRun& game = Boot(GameFlowTesting::SaveWithGarage());
    auto* facade = game.Resolve<Core::QZVEngine>();
    auto job = GameFlowTesting::Job({});
    const Cars::CarInfo* car = game.Resolve<Core::Catalogues::CarsCollection>()->Get(job->Car.Id);
    ASSERT_NE(car, nullptr);
    const int catalogueStars = car->Stars;
    EXPECT_EQ(facade->CalculateStars(*job), catalogueStars);
    // The bonus is read at call time: the same job object now gives two stars more.
    job->Car.PaintColorStarsBonus = 2;
    EXPECT_EQ(facade->CalculateStars(*job), catalogueStars + 2);
}

} // namespace
