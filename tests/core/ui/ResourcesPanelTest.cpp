// The resources bar: which variant shows in which state, counters that follow the wallet and
// the likes, and the plus sign that opens the shop only where the tutorial allows it.
#include "career/popularity/PopularitySystem.h"
#include "career/wallet/IWalletService.h"
#include "content/ui/ResourcesPanelTemplate.h"
#include "core/save/GameState.h"
#include "core/signals/SignalCatalogue.h"
#include "core/states/AppStatesManager.h"
#include "core/states/AuctionsSellAppState.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "core/ui/resources/ResourcesBarCurrency.h"
#include "core/ui/resources/ResourcesPanel.h"
#include "engine/core/Transform.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tests/core/ui/UiTestSupport.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"
#include "tutorial/ITutorialController.h"

#include <string>

namespace {

using Core::Signals::AppStateChangedSignal;
using Core::Signals::AppStateChangeStartedSignal;
using Core::Signals::CurrencyChangedSignal;
using UI::EResourcesPanelMode;

// Keeps fixed balances: the transaction methods change nothing and fire no signal. A test that
// wants a counter to move has to fire CurrencyChangedSignal itself.
class FakeWallet final : public Career::IWalletService {
public:
    int Gold() const override { return gold; }
    int Premium() const override { return premium; }
    bool MakeTransaction(int, int) override { return false; }
    int GiveGold(int) override { return gold; }
    int GivePremium(int) override { return premium; }
    void Give(Career::PriceInfo) override {}
    int gold = 1250;
    int premium = 40;
};

// Answers from a flag that a test can flip between signals. The fixture does not bind it, so each
// test that needs a tutorial binds it before making the panel.
class FakeTutorial final : public Tutorial::ITutorialController {
public:
    bool CanShowPremiumShop() override { return allowShop; }
    bool allowShop = true;
};

// Stands for any state that is neither the main nor the auctions one.
class OtherAppState : public Core::States::AAppState {};

class ShopPanel : public UI::APanel {};

class ResourcesPanelTest : public Engine::Testing::FrameDriver {
protected:
    // Builds the services first, then the state manager and the UI manager. Both managers are
    // created on inactive objects, injected and bound, and only then activated, so their
    // dependencies are in place when they wake up. Keep this order when adding another injected
    // component.
    ResourcesPanelTest()
    {
        container.Bind<Engine::SignalBus>().AsSingle();
        // Calls the templated lambda once for each type in the AllSignals list, so a signal added
        // to that list is declared here without further changes.
        Core::Signals::AllSignals::ForEach([this]<typename T>() { bus().DeclareSignal<T>(); });
        container.BindInstance<Career::IWalletService>(wallet);
        container.BindInstance<Persistent::IPersistentManager>(persistent);
        container.Bind<Career::PopularitySystem>().AsSingle();

        auto* states = Create("AppStates", nullptr, false);
        statesManager = states->AddComponent<Core::States::AppStatesManager>();
        Create("Main", states->transform())->AddComponent<Core::States::MainAppState>();
        Create("Auctions", states->transform())->AddComponent<Core::States::AuctionsSellAppState>();
        Create("Other", states->transform())->AddComponent<OtherAppState>();
        container.Inject(*statesManager);
        container.BindInstance(*statesManager);
        states->SetActive(true);

        auto* ui = Create("UI", nullptr, false);
        uiManager = ui->AddComponent<UI::UIManager>();
        // The shop is registered under the same id that the plus sign test later looks up in the
        // manager.
        uiManager->SetPanelsToRegister({{UiTests::PanelTemplate<ShopPanel>("Shop"), UI::ResourcesBarCurrency::PremiumShopPanelId}});
        container.Inject(*uiManager);
        container.BindInstance(*uiManager);
        ui->SetActive(true);
        Step(); // the state manager's start asks for the initial state, which is not here
    }

    Engine::SignalBus& bus() { return *container.Resolve<Engine::SignalBus>(); }

    // Creates the panel through the container, so whatever it should find at startup, such as a
    // tutorial binding, unlocked popularity or a current state, must be set up before this call.
    UI::ResourcesPanel* MakePanel()
    {
        Engine::GameObject* go = container.InstantiateWithInjection(Content::ResourcesPanelTemplate());
        return go->GetComponent<UI::ResourcesPanel>();
    }

    template <typename TState>
    void EnterState()
    {
        statesManager->RequestStateChange<TState>();
    }

    // Puts a fresh PopularityState in the save, so points must be set after this call or they are
    // lost.
    void UnlockPopularity() { persistent.State->PopularityState = std::make_shared<Career::PopularityState>(); persistent.State->PopularityState->Unlocked = true; }

    // The counters of the variant on screen, gold first.
    std::vector<UI::ResourcesBarCurrency*> Counters(UI::ResourcesPanel* panel) const
    {
        // The false leaves out inactive objects, and with them the counters of the hidden variant.
        return panel->GetComponentsInChildren<UI::ResourcesBarCurrency>(false);
    }
    static std::string Amount(UI::ResourcesBarCurrency* counter)
    {
        return counter->gameObject()->FindChild("Amount")->GetComponent<Engine::Label>()->text();
    }

    Engine::DiContainer container;
    FakeWallet wallet;
    FakeTutorial tutorial;
    Engine::Testing::MemoryPersistentManager persistent;
    Core::States::AppStatesManager* statesManager = nullptr;
    UI::UIManager* uiManager = nullptr;
};

TEST_F(ResourcesPanelTest, CompactEverywhereWhilePopularityIsLocked)
{
    UI::ResourcesPanel* panel = MakePanel();
    EXPECT_EQ(panel->Mode(), EResourcesPanelMode::Compact);
    EnterState<Core::States::MainAppState>();
    EXPECT_EQ(panel->Mode(), EResourcesPanelMode::Compact);
    EXPECT_EQ(panel->GoldIcon(), panel->gameObject()->FindChild("CompactBar/Gold/Icon")->GetComponent<Engine::UiImage>());
}

TEST_F(ResourcesPanelTest, VariantFollowsTheStateChangeAsItStarts)
{
    UnlockPopularity();
    UI::ResourcesPanel* panel = MakePanel();
    EXPECT_EQ(panel->Mode(), EResourcesPanelMode::Large); // no state yet
    // The rule is applied to the target state when the change starts, before it is entered.
    bus().Fire(AppStateChangeStartedSignal(nullptr, &typeid(OtherAppState)));
    EXPECT_EQ(panel->Mode(), EResourcesPanelMode::Compact);
    EXPECT_FALSE(panel->gameObject()->FindChild("LargeBar")->activeSelf());
    // Fired by hand with only a target type: the state manager is not asked, so no state is
    // entered and the panel can react to nothing but the signal.
    bus().Fire(AppStateChangeStartedSignal(nullptr, &typeid(Core::States::AuctionsSellAppState)));
    EXPECT_EQ(panel->Mode(), EResourcesPanelMode::Large);
    EXPECT_EQ(panel->PremiumIcon(), panel->gameObject()->FindChild("LargeBar/Premium/Icon")->GetComponent<Engine::UiImage>());
    EXPECT_EQ(panel->LikesIcon(), panel->gameObject()->FindChild("LargeBar/Likes/Icon")->GetComponent<Engine::UiImage>());
}

TEST_F(ResourcesPanelTest, EnabledOutsideTheHubStatesShowsCompactWithoutShop)
{
    UnlockPopularity();
    container.BindInstance<Tutorial::ITutorialController>(tutorial);
    // The state is entered before the panel exists. With popularity unlocked and no state the
    // panel would start as Large, as the test above shows, so Compact here means it looked at the
    // current state when it was made.
    EnterState<OtherAppState>();
    UI::ResourcesPanel* panel = MakePanel();
    EXPECT_EQ(panel->Mode(), EResourcesPanelMode::Compact);
    for (auto* counter : Counters(panel))
        EXPECT_FALSE(counter->IsShopButtonShown());
}

TEST_F(ResourcesPanelTest, CountersShowTheBalancesAndFollowTheirOwnCurrency)
{
    UI::ResourcesPanel* panel = MakePanel();
    auto counters = Counters(panel);
    // Stops the test here if a counter is absent, as the two lines below index the vector.
    ASSERT_EQ(counters.size(), 2u);
    UI::ResourcesBarCurrency* gold = counters[0];
    UI::ResourcesBarCurrency* premium = counters[1];
    EXPECT_EQ(Amount(gold), "1250");
    EXPECT_EQ(Amount(premium), "40");

    // The signal carries the old and the new amount. The fake wallet still answers 40, so the 45
    // can only come from the signal.
    bus().Fire(CurrencyChangedSignal(Career::ECurrencyType::Premium, 40, 45));
    EXPECT_EQ(Amount(premium), "45");
    Engine::Transform* premiumLabel = premium->gameObject()->FindChild("Amount")->transform();
    StepSeconds(0.05);
    EXPECT_NE(premiumLabel->localScale().x, 1.0f); // bouncing
    // A gold change stops the premium bounce and resets its scale, without touching its text.
    bus().Fire(CurrencyChangedSignal(Career::ECurrencyType::Gold, 1250, 999999));
    EXPECT_EQ(premiumLabel->localScale().x, 1.0f);
    // A refresh from the wallet would have put 40 back, so this also shows that the premium
    // counter leaves another currency's change alone.
    EXPECT_EQ(Amount(premium), "45");
    EXPECT_EQ(Amount(gold), "999999");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(gold->gameObject()->FindChild("Amount")->transform()->localScale().x, 1.0f); // settled
}

TEST_F(ResourcesPanelTest, LikesFollowThePopularityPoints)
{
    UnlockPopularity();
    // Set before the panel is made, so the 7 checks the text at startup, and the later 7 + 5 = 12
    // checks the update.
    persistent.State->PopularityState->PopularityPoints = 7;
    UI::ResourcesPanel* panel = MakePanel();
    Engine::Label* likes = panel->gameObject()->FindChild("LargeBar/Likes/Amount")->GetComponent<Engine::Label>();
    EXPECT_EQ(likes->text(), "7");
    // Goes through the single PopularitySystem of the container instead of a hand-fired signal, so
    // the whole path from the added points to the label is covered.
    container.Resolve<Career::PopularitySystem>()->AddPopularity(5);
    EXPECT_EQ(likes->text(), "12");
}

TEST_F(ResourcesPanelTest, PlusSignOpensTheShopOnlyInTheHubWhenTheTutorialAllows)
{
    container.BindInstance<Tutorial::ITutorialController>(tutorial);
    UI::ResourcesPanel* panel = MakePanel();
    UI::ResourcesBarCurrency* gold = Counters(panel)[0];
    // The manager may have no shop panel to return, and a null counts as not shown.
    const auto shopShown = [&] {
        UI::APanel* shop = uiManager->Get(UI::ResourcesBarCurrency::PremiumShopPanelId, false);
        return shop && shop->gameObject()->activeSelf();
    };

    struct Case {
        const std::type_info* to;
        bool allow;
        bool shown;
    };
    // The first two rows differ only in the tutorial's answer, and the third shows that the
    // auctions state, though it uses the large bar, offers no shop. The last row must leave the
    // plus sign hidden, because the direct HandleOpenShop call after the loop relies on it.
    for (const Case& c : {Case{&typeid(Core::States::MainAppState), true, true},
                          Case{&typeid(Core::States::MainAppState), false, false},
                          Case{&typeid(Core::States::AuctionsSellAppState), true, false},
                          Case{&typeid(OtherAppState), true, false}}) {
        // Set before the signal is fired, since the visibility is checked right after it with no
        // frame in between.
        tutorial.allowShop = c.allow;
        bus().Fire(AppStateChangedSignal(nullptr, c.to));
        EXPECT_EQ(gold->IsShopButtonShown(), c.shown);
    }

    gold->HandleOpenShop(); // plus hidden: nothing opens
    EXPECT_FALSE(shopShown());
    tutorial.allowShop = true;
    bus().Fire(AppStateChangedSignal(nullptr, &typeid(Core::States::MainAppState)));
    // Uses the button this time, which also checks that a press is wired to the opening of the
    // shop.
    gold->gameObject()->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(shopShown());
}

TEST_F(ResourcesPanelTest, WithoutATutorialTheShopEntryStaysHidden)
{
    // Nothing binds ITutorialController in this test, so the panel also has to be created without
    // one. The main state is then the most favourable case for the plus sign, and it must still
    // stay hidden.
    UI::ResourcesPanel* panel = MakePanel();
    bus().Fire(AppStateChangedSignal(nullptr, &typeid(Core::States::MainAppState)));
    for (auto* counter : Counters(panel))
        EXPECT_FALSE(counter->IsShopButtonShown());
}

TEST_F(ResourcesPanelTest, DisableShopButtonsReachesTheCountersOfBothVariants)
{
    container.BindInstance<Tutorial::ITutorialController>(tutorial);
    UI::ResourcesPanel* panel = MakePanel();
    // Brings the counters into the one situation where the plus sign would show. Without this step
    // the checks below would pass even if DisableShopButtons did nothing.
    bus().Fire(AppStateChangedSignal(nullptr, &typeid(Core::States::MainAppState)));
    panel->DisableShopButtons();
    // The true includes inactive objects, so the counters of the variant that is off screen are
    // checked too.
    for (auto* counter : panel->GetComponentsInChildren<UI::ResourcesBarCurrency>(true))
        EXPECT_FALSE(counter->IsShopButtonShown());
}

} // namespace
