/*
 * Turns developer flags into handlers on the project container's signal bus, so that each aid runs
 * once the game has come far enough for it. Garage and tool unlocks wait for
 * InitializeSystemsSignal; the scratches, the order and the opened screen wait for
 * AppInitializedSignal. The handlers resolve what they need from the main container when they
 * fire, then change the save object or drive the game's own systems and panels. Stage skipping
 * works differently: a component polls the current app state every frame.
 */
#include "app/DevGameFlow.h"

#include "career/garages/GarageInfo.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/jobs/WorldMapJobsState.h"
#include "core/facade/QZVEngine.h"
#include "core/installers/GameComposition.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/DetailingAppState.h"
#include "core/states/JobCompletedAppState.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/RemoveScratchesSimpleState.h"
#include "detailing/tools/EToolsSet.h"
#include "detailing/tools/ToolsSystem.h"
#include "career/parking/ParkingSystem.h"
#include "ui/gameplay/JobsPanel.h"
#include "content/ui/LevelChestTemplates.h"
#include "ui/hub/BuyGaragePopupPanel.h"
#include "ui/hub/JobCompletedDeliveryPopupPanel.h"
#include "ui/hub/options/OptionsPanel.h"
#include "ui/hub/rewards/ClaimRewardSingle.h"
#include "ui/hub/rewards/ClaimRewardsChoice.h"
#include "ui/hub/MainPanel.h"
#include "ui/hub/ParkingPanel.h"
#include "ui/hub/WorldMapGarage.h"
#include "ui/hub/WorldMapOrder.h"
#include "ui/hub/WorldMapOrdersManager.h"
#include "ui/hub/WorldMapPanel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/signals/SignalBus.h"

#include <algorithm>
#include <optional>
#include <string>

namespace App {

namespace {

// Plays the player's part that has no screen yet: finishes the current detailing stage a second
// after it was entered, and takes the free delivery once the job-completed cards are open.
class StageSkipper : public Engine::Component {
public:
    Core::Installers::GameComposition* game = nullptr;

    void Update() override
    {
        // Each link of this chain may be null, and each lookup passes the null on. A frame without
        // a states manager therefore ends with a null stage and does nothing.
        Engine::DiContainer* main = game ? game->mainContainer() : nullptr;
        auto* states = main ? main->TryResolve<Core::States::AppStatesManager>() : nullptr;
        if (auto* completed = states ? dynamic_cast<Core::States::JobCompletedAppState*>(states->CurrentState()) : nullptr) {
            // While CanContinue is false the request is held back and tried again on the next
            // frame. The return below keeps the stage clock out of this state.
            if (completed->CanContinue()) {
                Engine::Log::Info("[dev] taking the free delivery");
                completed->OnDeliveryRequest(Career::EJobPriceType::Gold);
            }
            return;
        }
        auto* detailing = states ? dynamic_cast<Core::States::DetailingAppState*>(states->CurrentState()) : nullptr;
        // Until the state reports Ready the stage counts as null, so the clock starts on the first
        // frame the stage is ready.
        auto* stage = detailing && detailing->Ready() ? detailing->stateMachine().CurrentState : nullptr;
        if (stage != _stage) {
            _stage = stage;
            _elapsed = 0.0f;
        }
        // A completed stage may still be the current one for a while; this keeps Skip from being
        // called on it again.
        if (!_stage || _stage->Completed) return;
        _elapsed += world()->time().deltaTime;
        // With frames of 1/60 s this comes about sixty updates after the stage first showed up.
        if (_elapsed >= 1.0f) {
            Engine::Log::Info("[dev] skipping stage " + _stage->name());
            _stage->Skip();
        }
    }

private:
    Detailing::DetailingStates::ADetailingState* _stage = nullptr;
    float _elapsed = 0.0f;
};

// Makes the garage owned, then selects it by its index in the owned list, which is the form the
// save keeps the selection in. Without a level the garage stays at the level it has.
void OwnAndSelect(Core::Installers::GameComposition& game, const std::string& garageId, std::optional<int> level)
{
    Engine::DiContainer* main = game.mainContainer();
    if (!main) return;
    auto* owned = main->Resolve<Career::OwnedGaragesManager>();
    // This has to come before the index lookup below, which searches owned garages only.
    owned->ForceUnlock(garageId);
    auto* persistent = main->Resolve<Persistent::IPersistentManager>();
    auto garages = persistent->GetInstance<Persistent::GameState>()->Garages;
    const int index = garages ? garages->GetOwnedGarageIndex(garageId) : -1;
    // A negative index covers both a save without garages and an id that is still not owned after
    // the unlock, so both end in the same error.
    if (index < 0) {
        Engine::Log::Error("[dev] --garage: no garage " + garageId);
        return;
    }
    garages->SelectedGarageIndex = index;
    if (level) {
        // The garage's own top level bounds the request: with a top level of 5, asking for 9 gives
        // 5 and asking for 0 gives 1.
        const Career::GarageInfo* info = main->Resolve<Career::GaragesCollection>()->Get(garageId);
        const int last = info ? info->MaxGarageLevel() : *level;
        (*garages->OwnedGarages)[static_cast<std::size_t>(index)].Level = std::clamp(*level, 1, last);
    }
    // The lines above write straight into the save object, so the manager has to be told that it
    // changed.
    persistent->SetDirty<Persistent::GameState>();
    Engine::Log::Info("[dev] starting in garage " + garageId + " at level " +
                      std::to_string((*garages->OwnedGarages)[static_cast<std::size_t>(index)].Level));
}

// Orders count the jobs done after the tutorial to choose how many tool sets' stages they
// hold; from this many on, every unlocked set's.
constexpr int VeteranJobsCompleted = 14;

// Both halves are needed for orders with every stage: the unlocked tool sets say which stages are
// available, and the job count says how many of those sets an order draws on.
void BecomeVeteran(Core::Installers::GameComposition& game)
{
    Engine::DiContainer* main = game.mainContainer();
    if (!main) return;
    auto* tools = main->Resolve<Detailing::Tools::ToolsSystem>();
    // The sets are walked by number from 0 to ToolsSetCount - 1 and cast, so the enum's values
    // have to stay contiguous. Sets that are unlocked already are passed over.
    for (int set = 0; set < Detailing::Tools::ToolsSetCount; ++set)
        if (!tools->IsUnlocked(static_cast<Detailing::Tools::EToolsSet>(set))) tools->UnlockToolsSet(static_cast<Detailing::Tools::EToolsSet>(set));
    auto* persistent = main->Resolve<Persistent::IPersistentManager>();
    auto state = persistent->GetInstance<Persistent::GameState>();
    // The count is only ever raised: 3 becomes 14, while 20 stays 20, so a save that is further on
    // loses nothing.
    state->JobsCompletedAfterTutorialCount = std::max(state->JobsCompletedAfterTutorialCount, VeteranJobsCompleted);
    persistent->SetDirty<Persistent::GameState>();
    Engine::Log::Info("[dev] --veteran: every tool set unlocked, orders hold every stage");
}

// Sets the choice on the detailing state as registered with the manager. That state need not be
// the current one, so the choice can be made before a job starts.
void PlaySimpleScratches(Core::Installers::GameComposition& game)
{
    Engine::DiContainer* main = game.mainContainer();
    auto* states = main ? main->TryResolve<Core::States::AppStatesManager>() : nullptr;
    auto* detailing = states ? states->Get<Core::States::DetailingAppState>() : nullptr;
    if (!detailing) {
        Engine::Log::Error("[dev] --simple-scratches: no detailing state");
        return;
    }
    // The replacement is named by its type, and typeid needs the complete class, so its header has
    // to stay included.
    detailing->PlayStageWith(Career::EGameJobStage::RemoveScratches, typeid(Detailing::DetailingStates::RemoveScratchesSimpleState));
    Engine::Log::Info("[dev] --simple-scratches: the scratches are played with the lamp and the pad");
}

// Takes the order at the front of the world map's list, and only when no job is current, so a save
// that resumes in the middle of a job keeps that job.
void AcceptFirstOrder(Core::Installers::GameComposition& game)
{
    Engine::DiContainer* main = game.mainContainer();
    if (!main) return;
    auto* jobs = main->Resolve<Career::GameJobsSystem>();
    std::shared_ptr<Career::GameJob> current;
    if (jobs->TryGetCurrentJob(current)) {
        Engine::Log::Info("[dev] --accept-job: a job is current already");
        return;
    }
    // The refresh comes before the list is read, so that the choice is made from the map's present
    // orders.
    jobs->RefreshWorldMap();
    auto save = main->Resolve<Persistent::IPersistentManager>()->GetInstance<Persistent::GameState>();
    // The jobs state and its list can each be null, and front() on an empty list is undefined, so
    // all three cases are ruled out before the order is taken.
    if (!save->WorldMapJobs || !save->WorldMapJobs->GameJobs || save->WorldMapJobs->GameJobs->empty()) {
        Engine::Log::Error("[dev] --accept-job: the world map has no order");
        return;
    }
    // A shared pointer of its own keeps the order alive even if accepting it removes it from the
    // map's list.
    std::shared_ptr<Career::GameJob> order = save->WorldMapJobs->GameJobs->front();
    Engine::Log::Info("[dev] accepting order " + order->Guid + " (" + order->Car.Id + ")");
    main->Resolve<Core::QZVEngine>()->AcceptJob(order, nullptr, Core::EAcceptJobFlags::ForceFree);
}

// The screens that close a job and the options, for a look at them: the delivery popup of a
// premium delivery, the options screen, and the level chests over rewards added to the save.
bool OpenClosingScreen(Engine::DiContainer& main, const std::string& name)
{
    // The return value says whether the name belongs to this function, not whether a screen
    // appeared. It is true even when the popup or the template gave null, so OpenScreen logs its
    // error for unknown names alone.
    auto* ui = main.Resolve<UI::UIManager>();
    if (name == "delivery-popup") {
        auto* popup = ui->Show<UI::JobCompletedDeliveryPopupPanel>();
        using Career::EGameJobRewardSource;
        // Sample amounts to look at: 210 from the job and 30 from the garage bonus, with the
        // delivery paid as Premium.
        if (popup) popup->Initialize({{EGameJobRewardSource::Job, 210, 0, 0}, {EGameJobRewardSource::GarageBonus, 30, 0, 0}}, Career::EJobPriceType::Premium);
        return true;
    }
    if (name == "options") {
        ui->Hide<UI::MainPanel>();
        ui->Show<UI::OptionsPanel>();
        return true;
    }
    if (name != "chest-single" && name != "chest-choice") return false;
    auto save = main.Resolve<Persistent::IPersistentManager>()->GetInstance<Persistent::GameState>();
    auto& pending = save->RewardsLevelingState.PendingRewards;
    // The chest holds three rewards, and the choice template below is made for 3, so the two
    // numbers have to change together. The second value of the first reward is true for
    // chest-choice alone.
    pending.push_back({{{"gold_500", name == "chest-choice", false}, {"premium_50", false, false}, {"premium_500", false, false}}});
    // This refers to the entry in the save's own list, so the screen is handed the very reward the
    // save holds.
    Career::PendingReward& chest = pending.back();
    ui->Hide<UI::MainPanel>();
    const bool single = name == "chest-single";
    // Made through the container so that the template's components get their dependencies, and
    // placed under the UI manager's transform. The two templates carry different components, so
    // the GetComponent calls below have to follow the same single test.
    Engine::GameObject* screen =
        main.InstantiateWithInjection(single ? Content::ClaimRewardSingleTemplate() : Content::ClaimRewardsChoiceTemplate(3), ui->transform());
    if (!screen) return true;
    if (single)
        screen->GetComponent<UI::ClaimRewardSingle>()->Show(chest, [] {});
    else
        screen->GetComponent<UI::ClaimRewardsChoice>()->Show(chest, [] {});
    return true;
}

// Opens a hub screen for a look at it (screenshots): the map, the order popup of its first
// order, the purchase popup of the first garage not owned, the parking with a delivery running,
// or the jobs list.
void OpenScreen(Core::Installers::GameComposition& game, const std::string& name)
{
    Engine::DiContainer* main = game.mainContainer();
    if (!main) return;
    auto* ui = main->Resolve<UI::UIManager>();
    if (name == "map" || name == "order" || name == "buy-garage") {
        // The order and the garage popup are both found through the map's pins, so the map is
        // shown first for all three names. With no active order, or with every garage owned, the
        // map simply stays open.
        auto* map = ui->Show<UI::WorldMapPanel>();
        if (!map) return;
        if (name == "order")
            for (const auto& pin : map->Orders()->MapOrders())
                if (pin && pin->gameObject()->activeSelf()) {
                    // Pressing the pin's own button leaves it to the pin to open the popup, unlike
                    // the garage case below, which shows its popup directly.
                    pin->Button()->Press();
                    break;
                }
        if (name == "buy-garage")
            for (const auto& pin : map->MapGarages())
                if (pin && !main->Resolve<Career::OwnedGaragesManager>()->IsGarageOwned(pin->GarageInfo().Id)) {
                    auto* popup = ui->Show<UI::BuyGaragePopupPanel>();
                    // Both callbacks are empty, so the popup's outcome sets off nothing more here.
                    popup->Initialize(pin->GarageInfo(), [] {}, [] {});
                    break;
                }
        return;
    }
    if (name == "parking") {
        auto save = main->Resolve<Persistent::IPersistentManager>()->GetInstance<Persistent::GameState>();
        auto* parking = main->Resolve<Career::ParkingSystem>();
        main->Resolve<Career::GameJobsSystem>()->RefreshWorldMap();
        // A missing list becomes an empty one. The vector is a copy, so changes to the save's list
        // while the deliveries are pushed do not disturb the indexes used below.
        auto jobs = save->WorldMapJobs && save->WorldMapJobs->GameJobs ? *save->WorldMapJobs->GameJobs : std::vector<std::shared_ptr<Career::GameJob>>{};
        if (jobs.size() >= 2) {
            // Deep copies are pushed so that a delivery does not share its job object with the
            // order still on the map. With fewer than two orders no delivery is added and the
            // parking opens as it is.
            parking->PushDelivery(jobs[0]->DeepCopy(), Career::EJobPriceType::Gold);
            parking->PushDelivery(jobs[1]->DeepCopy(), Career::EJobPriceType::Gold);
        }
        ui->Hide<UI::MainPanel>();
        ui->Show<UI::ParkingPanel>();
        return;
    }
    if (name == "jobs") {
        ui->Hide<UI::MainPanel>();
        ui->Show<UI::JobsPanel>();
        return;
    }
    if (OpenClosingScreen(*main, name)) return;
    Engine::Log::Error("[dev] --open-screen: no screen " + name);
}

} // namespace

void DevGameFlow::Install(Core::Installers::GameComposition& game, const DevGameFlowOptions& options)
{
    // A garage level alone does not count as an option: Any() leaves it out, and it is used only
    // together with a garage name.
    if (!options.Any()) return;
    // The handlers run long after this call returns. They copy the option values they need, as the
    // options may be a temporary, but hold game by reference, so the composition has to be alive
    // whenever these signals fire.
    auto* bus = game.projectContainer().Resolve<Engine::SignalBus>();
    if (!options.garage.empty())
        bus->Subscribe<Core::Signals::InitializeSystemsSignal>(
            [&game, id = options.garage, level = options.garageLevel] { OwnAndSelect(game, id, level); });
    if (options.veteran) bus->Subscribe<Core::Signals::InitializeSystemsSignal>([&game] { BecomeVeteran(game); });
    if (options.simpleScratches) bus->Subscribe<Core::Signals::AppInitializedSignal>([&game] { PlaySimpleScratches(game); });
    if (options.acceptJob) bus->Subscribe<Core::Signals::AppInitializedSignal>([&game] { AcceptFirstOrder(game); });
    if (!options.openScreen.empty())
        bus->Subscribe<Core::Signals::AppInitializedSignal>([&game, name = options.openScreen] { OpenScreen(game, name); });
    if (options.skipStages) {
        Engine::GameObject* go = Engine::GameObject::Create("DevStageSkipper");
        // The object is made before the main scene loads, while the stages it watches come later,
        // so it has to survive the scene change.
        go->DontDestroyOnLoad();
        go->AddComponent<StageSkipper>()->game = &game;
    }
}

} // namespace App
