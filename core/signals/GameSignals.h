/*
 * Defines message types for currency, cars, jobs, quests, tools, panels and tutorial steps, each a
 * small value that a sender builds and a listener reads. Constructors that take a string or shared
 * pointer take it by value and move it into the field, so the signal owns its text and keeps its
 * job alive while it exists. No constructor checks its arguments, so a sender has to pass
 * meaningful values.
 */
#pragma once
// The game's signals: one class per event, payload fields set by the constructor in field order.
#include "car/ERarity.h"
#include "career/auctions/AuctionSellSession.h"
#include "career/wallet/ECurrencyType.h"
#include "career/wallet/PriceInfo.h"
#include "detailing/tools/EDetailingTool.h"
#include "detailing/tools/EToolSkinBundle.h"
#include "detailing/tools/EToolsSet.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <utility>


namespace Career {
// A forward declaration is enough for the shared_ptr fields below; code that reads a job's members
// must include its full definition.
class GameJob;
} // namespace Career
namespace Cars {
class Car;
} // namespace Cars
namespace UI {
class APanel;
} // namespace UI

namespace Core::Signals {

class InitializeSystemsSignal {};

class LimitedOfferPurchasedSignal {};

class AppInitializedSignal {};

class NotificationsPermissionRequestRespondedSignal {};

class TuningPartPurchasedSignal {
public:
    TuningPartPurchasedSignal(std::string partId, int stars) : PartId(std::move(partId)), Stars(stars) {}
    std::string PartId;
    int Stars;
};

// Copies the offer's four fields.
class AuctionOfferSkippedSignal {
public:
    // Holding copies instead of a reference keeps the signal usable after the offer itself is
    // gone.
    explicit AuctionOfferSkippedSignal(const Career::AuctionSellSession::BuyOffer& buyOffer)
        : CustomerId(buyOffer.CustomerId), AcceptOfferPrice(buyOffer.AcceptOfferPrice), Reward(buyOffer.Reward),
          Stars(buyOffer.Stars)
    {
    }
    std::string CustomerId;
    Career::PriceInfo AcceptOfferPrice;
    Career::PriceInfo Reward;
    int Stars;
};

class AuctionPlayerSkippedAllOffers {};

class CurrencyChangedSignal {
public:
    // Carries both balances, so a listener gets the change by subtraction: 500 to 350 is a drop of
    // 150.
    CurrencyChangedSignal(Career::ECurrencyType currencyType, int oldValue, int newValue) : CurrencyType(currencyType), OldValue(oldValue), NewValue(newValue) {}
    Career::ECurrencyType CurrencyType;
    int OldValue;
    int NewValue;
};

class TransactionFailedSignal {
public:
    // Gold comes first, then premium; both are ints, so the compiler will not notice a swap.
    TransactionFailedSignal(int requiredGold, int requiredPremium) : RequiredGold(requiredGold), RequiredPremium(requiredPremium) {}
    int RequiredGold;
    int RequiredPremium;
};

class CarLoadedSignal {
public:
    explicit CarLoadedSignal(Engine::Ref<Cars::Car> carObject) : CarObject(carObject) {}
    Engine::Ref<Cars::Car> CarObject;
};

class CarUnloadedSignal {
public:
    // Carries the id where CarLoadedSignal carries the object, so a listener needs no live car to
    // handle it.
    explicit CarUnloadedSignal(std::string carId) : CarId(std::move(carId)) {}
    std::string CarId;
};

class CarTunedSignal {
public:
    explicit CarTunedSignal(std::shared_ptr<Career::GameJob> gameJob) : GameJob(std::move(gameJob)) {}
    std::shared_ptr<Career::GameJob> GameJob;
};

class BottomBarButtonPressedSignal {
public:
    // Has to stand before the constructor, whose parameter list names it.
    enum class EButton { Play = 0, Buy = 1, Map = 2 };
    explicit BottomBarButtonPressedSignal(EButton button) : Button(button) {}
    EButton Button;
};

class ChangeDetailingCameraViewSignal {
public:
    explicit ChangeDetailingCameraViewSignal(bool next) : Next(next) {}
    bool Next;
};

class SkipStageRequest {};

class PanelShowSignal {
public:
    explicit PanelShowSignal(Engine::Ref<UI::APanel> panel) : Panel(panel) {}
    Engine::Ref<UI::APanel> Panel;
};

class PanelHideSignal {
public:
    explicit PanelHideSignal(Engine::Ref<UI::APanel> panel) : Panel(panel) {}
    Engine::Ref<UI::APanel> Panel;
};

class CrownButtonClickedSignal {};

class GameJobCompletedSignal {
public:
    explicit GameJobCompletedSignal(std::shared_ptr<Career::GameJob> gameJob) : GameJob(std::move(gameJob)) {}
    std::shared_ptr<Career::GameJob> GameJob;
};

// The field is called Job here but GameJob in the tuned, completed and delivered signals, so
// handler code cannot be copied across unchanged.
class GameJobSelectedSignal {
public:
    explicit GameJobSelectedSignal(std::shared_ptr<Career::GameJob> job) : Job(std::move(job)) {}
    std::shared_ptr<Career::GameJob> Job;
};

class GameJobDeliveredSignal {
public:
    explicit GameJobDeliveredSignal(std::shared_ptr<Career::GameJob> gameJob) : GameJob(std::move(gameJob)) {}
    std::shared_ptr<Career::GameJob> GameJob;
};

class DeliveredAllGameJobsSignal {};

class CarDealerRerolledSignal {};

class StoryQuestStarted {
public:
    explicit StoryQuestStarted(std::string questId) : QuestId(std::move(questId)) {}
    std::string QuestId;
};

class StoryQuestCompleted {
public:
    explicit StoryQuestCompleted(std::string questId) : QuestId(std::move(questId)) {}
    std::string QuestId;
};

class LevelUpSignal {
public:
    // Holds the level reached, not the number of levels gained.
    explicit LevelUpSignal(int newLevel) : NewLevel(newLevel) {}
    int NewLevel;
};

class ExpAddedSignal {
public:
    // An amount gained, unlike the old and new values of CurrencyChangedSignal: 50 means 50 more,
    // and the resulting total is not included.
    explicit ExpAddedSignal(int expAdded) : ExpAdded(expAdded) {}
    int ExpAdded;
};

class PopularityPointsChanged {
public:
    // Old value first, then new; a fall from 30 to 20 shows as NewValue below OldValue.
    PopularityPointsChanged(int oldValue, int newValue) : OldValue(oldValue), NewValue(newValue) {}
    int OldValue;
    int NewValue;
};

class PopularitySystemUnlocked {};

class ToolsSetUpgradedSignal {
public:
    // Only the level after the upgrade is carried, so a listener that needs the earlier one must
    // have kept it.
    ToolsSetUpgradedSignal(Detailing::Tools::EToolsSet toolsSet, int newLevel) : ToolsSet(toolsSet), NewLevel(newLevel) {}
    Detailing::Tools::EToolsSet ToolsSet;
    int NewLevel;
};

class ToolsSetUnlockedSignal {
public:
    explicit ToolsSetUnlockedSignal(Detailing::Tools::EToolsSet toolsSet) : ToolsSet(toolsSet) {}
    Detailing::Tools::EToolsSet ToolsSet;
};

class ToolSkinSelected {
public:
    ToolSkinSelected(Detailing::Tools::EDetailingTool tool, std::string skinId) : Tool(tool), SkinId(std::move(skinId)) {}
    Detailing::Tools::EDetailingTool Tool;
    std::string SkinId;
};

class ToolSkinUnlockedSignal {
public:
    explicit ToolSkinUnlockedSignal(std::string skinId) : SkinId(std::move(skinId)) {}
    std::string SkinId;
};

class ToolSkinsBundleUnlockedSignal {
public:
    // Names the bundle, not the skins in it; a listener that needs skin ids must look them up from
    // this value.
    explicit ToolSkinsBundleUnlockedSignal(Detailing::Tools::EToolSkinBundle bundle) : Bundle(bundle) {}
    Detailing::Tools::EToolSkinBundle Bundle;
};

class TutorialCompletedSignal {};

class TutorialStepCompletedSignal {
public:
    explicit TutorialStepCompletedSignal(int newStepIndex) : NewStepIndex(newStepIndex) {}
    int NewStepIndex;
};

class PartsPackUpdateSignal {};

class PartsPackOpenSignal {
public:
    // The pack is identified by rarity alone, so two openings of the same rarity carry equal
    // payloads.
    explicit PartsPackOpenSignal(Cars::ERarity pack) : Pack(pack) {}
    Cars::ERarity Pack;
};

class DailyRewardClaimedSignal {};

} // namespace Core::Signals
