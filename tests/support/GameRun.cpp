/*
 * Boots the whole game for a test and builds the saves and jobs it starts from. The constructor's
 * order matters: the project context provides the container, the save and the signal subscription
 * go in next, and only then does the main scene load. The test car and the tutorial steps follow,
 * once the main container can be resolved. Later calls look up the save and the current state
 * afresh through that container.
 */
#include "tests/support/GameRun.h"

#include "car/Car.h"
#include "car/CarInstaller.h"
#include "car/tuning/CarPartsReplacer.h"
#include "core/catalogues/CarsCollection.h"
#include "core/save/IPersistentManager.h"
#include "core/save/InitialSaveDataProvider.h"
#include "core/save/SaveDataValidationUtil.h"
#include "core/signals/AppStateSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/TypeNames.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/TutorialController.h"

namespace GameFlowTesting {

namespace {
Engine::GameObject* BuildQuickCar(Engine::Transform* parent)
{
    // Created inactive so that the installer has its car and replacer before any component wakes.
    auto* root = Engine::GameObject::Create("QuickTestCar", parent, false);
    auto* car = root->AddComponent<Cars::Car>();
    auto* replacer = root->AddComponent<Cars::Tuning::CarPartsReplacer>();
    root->AddComponent<Cars::CarInstaller>()->Set(car, replacer);
    return root;
}
} // namespace

// Must pick the same first car whose asset the GameRun constructor replaces, or a job would load
// the real model. The catalogue must not be empty, as front() needs an element.
std::string TestCarId() { return Core::Catalogues::CarsCollection::Load().Values().front().Id; }

std::shared_ptr<Persistent::GameState> SaveWithGarage()
{
    auto save = Persistent::InitialSaveDataProvider().Get();
    Persistent::SaveDataValidationUtil::Validate(*save);
    save->Garages->OwnedGarages->push_back({"garage_gaming", 0});
    save->Garages->SelectedGarageIndex = 0;
    return save;
}

std::shared_ptr<Career::GameJob> Job(std::vector<Career::EGameJobStage> stages)
{
    auto job = std::make_shared<Career::GameJob>();
    job->IsActive = true;
    job->Car.Id = TestCarId();
    job->RewardGold = 100;
    job->RewardPremium = 7;
    job->RewardExp = 30;
    // Stages not listed keep their default state; an empty list still gives an active job.
    for (Career::EGameJobStage stage : stages) job->GetState(stage).Enable = true;
    return job;
}

std::shared_ptr<Persistent::GameState> SaveWithCompletedJob()
{
    auto save = SaveWithGarage();
    save->CurrentJob = Job({Career::EGameJobStage::ExteriorFoam});
    // The stage and the job carry separate completed flags, and both are set by hand because no
    // game code has run on this save.
    save->CurrentJob->ExteriorFoam.Completed = true;
    save->CurrentJob->Completed = true;
    return save;
}

GameRun::GameRun(Engine::World& world, std::shared_ptr<Persistent::GameState> save, std::vector<Tutorial::TutorialStep> steps)
    : _world(world), _game(world)
{
    _game.StartProjectContext();
    if (save) _game.projectContainer().Resolve<Persistent::IPersistentManager>()->UpdateInstance<Persistent::GameState>(save);
    // The handler captures its own share of the list and not this, so the list stays valid for as
    // long as the subscription does. Subscribing before the main scene loads also records the
    // state changes of the boot itself.
    auto requested = _requested;
    _game.projectContainer().Resolve<Engine::SignalBus>()->Subscribe<Core::Signals::AppStateChangeStartedSignal>(
        [requested](const Core::Signals::AppStateChangeStartedSignal& s) {
            // A change without a target is recorded as "none", which keeps the list in step with
            // the requests.
            requested->push_back(s.To ? Core::ShortTypeName(*s.To) : "none");
        });
    _game.LoadMainScene();
    const std::string carAsset = Core::Catalogues::CarsCollection::Load().Values().front().CarAsset;
    Engine::Assets::Of(world).catalogue().AddTemplate(carAsset, Engine::Template(BuildQuickCar));
    main().Resolve<Tutorial::TutorialController>()->SetSteps(std::move(steps));
}

Persistent::GameState& GameRun::Save()
{
    return *main().Resolve<Persistent::IPersistentManager>()->GetInstance<Persistent::GameState>();
}

// Null is fine for IsIn, since a dynamic_cast of null gives null and so reads as not in that
// state.
Core::States::AAppState* GameRun::Current() { return main().Resolve<Core::States::AppStatesManager>()->CurrentState(); }

} // namespace GameFlowTesting
