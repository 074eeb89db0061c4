// The generic payout popup: what it shows per payout, and the gold then premium icons flying
// into the resources bar before the card slides out.
#include "content/ui/FlyingIconsTemplate.h"
#include "core/catalogues/CarsCollection.h"
#include "content/ui/ResourcesPanelTemplate.h"
#include "content/ui/RewardPopupTemplates.h"
#include "engine/di/BindingBuilder.h"
#include "engine/ui/UiBuild.h"
#include "core/signals/SignalCatalogue.h"
#include "core/ui/UIManager.h"
#include "core/ui/resources/ResourcesPanel.h"
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "core/ui/rewards/RewardsAnimationsInstaller.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"
#include "ui/hub/rewards/GenericPayoutPopup.h"

namespace {

using UI::EPopupState;

// Sets up the container a payout popup needs: the signal bus and the flying icon sets, one per
// kind. The UI with the resources bar is left to each test, since a popup must also work without
// it.
class GenericPayoutPopupTest : public Engine::Testing::FrameDriver {
protected:
    GenericPayoutPopupTest()
    {
        container.Bind<Engine::SignalBus>().AsSingle();
        // The lambda is called with a type and no argument, so every signal type in the catalogue
        // is declared on the one bus before a popup or panel is made.
        Core::Signals::AllSignals::ForEach([this]<typename T>() { container.Resolve<Engine::SignalBus>()->DeclareSignal<T>(); });
        UI::RewardsAnimationsInstaller rewards({Content::FlyingIconsTemplate("gold"), Content::FlyingIconsTemplate("premium"),
                                                Content::FlyingIconsTemplate("exp"), Content::FlyingIconsTemplate("likes")});
        container.Install(rewards);
    }

    // The UI canvas with the resources bar as a static panel.
    void AddUiWithResourcesBar(bool withBar = true)
    {
        // Inactive until the bar, the manager and their injected members are in place; SetActive
        // at the end then enables a complete tree.
        Engine::GameObject* ui = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, false);
        if (withBar)
            Content::ResourcesPanelTemplate().build(ui->transform());
        uiManager = ui->AddComponent<UI::UIManager>();
        container.InjectGameObject(*ui);
        // From here on the popup can find the manager through the container. A test that skips
        // this method runs with no UI manager bound.
        container.BindInstance(*uiManager);
        ui->SetActive(true);
    }

    UI::GenericPayoutPopup* MakePopup()
    {
        Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("Popups", nullptr, 500, true);
        // Instantiated through the container so that the popup gets its members injected, unlike a
        // plain template build.
        Engine::GameObject* go = container.InstantiateWithInjection(Content::GenericPayoutPopupTemplate(), canvas->transform());
        return go->GetComponent<UI::GenericPayoutPopup>();
    }

    UI::RewardAnimationFlyingParticles* Icons(const char* id)
    {
        // The icon sets share one type and are told apart by the id alone, such as "gold" or
        // "premium".
        return container.Resolve<UI::RewardAnimationFlyingParticles>(id);
    }

    // PayoutType is left at its default, which these tests rely on to show the currencies.
    static Career::RewardPayout Currencies(int gold, int premium)
    {
        Career::RewardPayout payout;
        payout.Gold = gold;
        payout.Premium = premium;
        return payout;
    }

    Engine::DiContainer container;
    UI::UIManager* uiManager = nullptr;
};

TEST_F(GenericPayoutPopupTest, GoldThenPremiumFlyIntoTheBarBeforeTheCardSlidesOut)
{
    AddUiWithResourcesBar();
    UI::GenericPayoutPopup* popup = MakePopup();
    int accepted = 0;
    popup->Show(Currencies(100, 5), [&] { ++accepted; });
    EXPECT_TRUE(popup->widgets().RewardGold->activeSelf());
    EXPECT_TRUE(popup->widgets().RewardPremium->activeSelf());
    EXPECT_EQ(popup->widgets().RewardGoldText->text(), "+100");
    // Gives the card time to slide in before the accept is pressed.
    StepSeconds(0.5);
    popup->OnAcceptPressed();
    // The callback runs at once, so whoever opened the popup does not wait for the animation. The
    // last line of the test checks that it is not called again when the popup is hidden.
    EXPECT_EQ(accepted, 1); // at the accept, before any flight
    EXPECT_TRUE(Icons("gold")->IsAnimating());
    EXPECT_EQ(Icons("gold")->SortingOrder(), UI::GenericPayoutPopup::FlightSortingOrder);
    // The two kinds fly one after the other, so premium has to wait until the gold icons have
    // landed.
    EXPECT_FALSE(Icons("premium")->IsAnimating());
    // 16 icons: 15 x 0.07 + 0.28 = 1.33 s each kind.
    StepSeconds(1.4);
    // 1.4 s is 0.07 s past the end of the gold flight, enough for premium to have started but far
    // too little for it to finish.
    EXPECT_FALSE(Icons("gold")->IsAnimating());
    EXPECT_TRUE(Icons("premium")->IsAnimating());
    // Hidding covers the flights as well as the slide, so the state alone does not tell whether
    // the card is already moving.
    EXPECT_EQ(popup->State(), EPopupState::Hidding);
    // 2.8 s after the accept both flights are over, as 2 x 1.33 = 2.66 s; the half second that
    // follows is for the card to slide out.
    StepSeconds(1.4);
    EXPECT_FALSE(Icons("premium")->IsAnimating());
    StepSeconds(0.5);
    EXPECT_EQ(popup->State(), EPopupState::Hidden);
    EXPECT_EQ(accepted, 1);
}

TEST_F(GenericPayoutPopupTest, TheIconsLandOnTheBarsIcon)
{
    AddUiWithResourcesBar();
    // Fetched to know where the bar's icon stands; without the bar there would be no target to
    // compare with.
    auto* bar = uiManager->Get<UI::ResourcesPanel>(false);
    ASSERT_NE(bar, nullptr);
    UI::GenericPayoutPopup* popup = MakePopup();
    popup->Show(Currencies(10, 0), [] {});
    StepSeconds(0.5);
    popup->OnAcceptPressed();
    Engine::GameObject* coin = Icons("gold")->Icon(0);
    // The first icon starts without a delay and flies for 0.28 s, so at 0.25 s it is 0.03 s short
    // of landing. That is why the position is checked within 25 units and not exactly.
    StepSeconds(0.25);
    const Engine::Vector3 target = bar->GoldIcon()->transform()->position();
    EXPECT_NEAR(coin->transform()->position().x, target.x, 25.0f);
    EXPECT_NEAR(coin->transform()->position().y, target.y, 25.0f);
    EXPECT_FALSE(Icons("premium")->IsAnimating()); // no premium in this payout
}

// Nothing to fly to (no UI manager, or no bar in it): the popup still closes.
TEST_F(GenericPayoutPopupTest, WithNothingToFlyToThePopupStillHides)
{
    // The case without a manager has to come first, because AddUiWithResourcesBar binds one into
    // the container that both rounds share.
    for (bool withUi : {false, true}) {
        if (withUi)
            AddUiWithResourcesBar(false);
        UI::GenericPayoutPopup* popup = MakePopup();
        popup->Show(Currencies(100, 5), [] {});
        StepSeconds(0.5);
        popup->OnAcceptPressed();
        // Shorter than a single flight of 1.33 s, so the popup can only be hidden by now if it
        // skipped the icons altogether.
        StepSeconds(0.6);
        EXPECT_EQ(popup->State(), EPopupState::Hidden) << (withUi ? "bar missing" : "no UI manager");
        EXPECT_FALSE(Icons("gold")->IsAnimating());
    }
}

TEST_F(GenericPayoutPopupTest, PacksShowTheirAmountOnlyAboveOne)
{
    UI::GenericPayoutPopup* popup = MakePopup();
    Career::RewardPayout payout;
    payout.PayoutType = Career::ERewardPayoutType::Packs;
    // One common pack shows the pack without a label, three legendary ones show "x3", and the rare
    // pack, whose count is not set, stays hidden.
    payout.CommonPacksCount = 1;
    payout.LegendaryPacksCount = 3;
    popup->Show(payout, [] {});
    const auto& w = popup->widgets();
    EXPECT_FALSE(w.CurrenciesRoot->activeSelf());
    EXPECT_TRUE(w.PacksRoot->activeSelf());
    EXPECT_TRUE(w.CommonPack->activeSelf());
    EXPECT_FALSE(w.CommonPacksAmount->gameObject()->activeSelf());
    EXPECT_FALSE(w.RarePack->activeSelf());
    EXPECT_TRUE(w.LegendaryPack->activeSelf());
    EXPECT_TRUE(w.LegendaryPacksAmount->gameObject()->activeSelf());
    EXPECT_EQ(w.LegendaryPacksAmount->text(), "x3");
    // Without gold in the payout there is nothing to fly, so no UI with a bar is needed here.
    EXPECT_FALSE(popup->PlaysGoldAnimation());
    EXPECT_TRUE(log().Contains("Showing reward popup for payout: Packs"));
}

TEST_F(GenericPayoutPopupTest, PopularityShowsTheLikesText)
{
    UI::GenericPayoutPopup* popup = MakePopup();
    Career::RewardPayout payout;
    payout.PayoutType = Career::ERewardPayoutType::PopularityPoints;
    payout.PopularityPoints = 15;
    popup->Show(payout, [] {});
    EXPECT_TRUE(popup->widgets().Text->gameObject()->activeSelf());
    // The amount is followed by a sprite tag in the text itself, so no separate icon is checked.
    EXPECT_EQ(popup->widgets().Text->text(), "+15 <sprite=0>");
    EXPECT_FALSE(popup->widgets().PacksRoot->activeSelf());
}

TEST_F(GenericPayoutPopupTest, AmountLabelsTakeTheirTextsWidth)
{
    UI::GenericPayoutPopup* popup = MakePopup();
    // One digit against six: both labels must take their own width instead of a fixed one from the
    // template.
    popup->Show(Currencies(5, 123456), [] {});
    Engine::Label* gold = popup->widgets().RewardGoldText;
    Engine::Label* premium = popup->widgets().RewardPremiumText;
    EXPECT_NEAR(gold->rectTransform()->sizeDelta().x, gold->preferredWidth(), 0.5f);
    EXPECT_GT(premium->rectTransform()->sizeDelta().x, gold->rectTransform()->sizeDelta().x);
}

TEST_F(GenericPayoutPopupTest, CarPayoutNamesTheCarOrLogsAnUnknownOne)
{
    Cars::CarInfo coupe;
    coupe.Id = "coupe";
    Core::Catalogues::CarsCollection cars({{coupe}});
    // Bound before the popups are made, so that they can look up the car's name.
    container.BindInstance(cars);
    struct Case {
        const char* carId;
        bool subtitle;
    };
    // "coupe" is in the collection and gets a subtitle; "ghost" is not, so its subtitle is hidden
    // and the id is logged.
    for (const Case& c : {Case{"coupe", true}, Case{"ghost", false}}) {
        UI::GenericPayoutPopup* popup = MakePopup();
        Career::RewardPayout payout;
        payout.PayoutType = Career::ERewardPayoutType::Car;
        payout.CarId = c.carId;
        popup->Show(payout, [] {});
        EXPECT_EQ(popup->widgets().SubtitleText->gameObject()->activeSelf(), c.subtitle) << c.carId;
        EXPECT_FALSE(popup->widgets().CurrenciesRoot->activeSelf()) << c.carId;
        EXPECT_FALSE(popup->widgets().PacksRoot->activeSelf()) << c.carId;
        // The id is part of the message, so the two rounds cannot be mixed up although they share
        // one log.
        EXPECT_EQ(log().Contains("Couldn't find car with given id: " + std::string(c.carId)), !c.subtitle) << c.carId;
    }
    EXPECT_TRUE(log().Contains("Showing reward popup for payout: Car"));
}

} // namespace
