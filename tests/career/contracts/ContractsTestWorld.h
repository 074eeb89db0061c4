/*
 * Provides the fixture that the contracts tests build on. Its constructor fills default garages,
 * pages and generator data; a test changes these or the save, calls Build once to wire the
 * services into a container and create the contracts object, then works through Manager, Part,
 * SavedPage and Progress. Build has to come before those four, as they reach into the created
 * object. The bus and save in Career are shared by the test and the components, so a test can fire
 * signals and edit saved state directly.
 */
#pragma once
// The contracts object built from its template in a small container: a save in memory, a
// garage catalogue and authored pages the test writes, the real garages, popularity, reward
// system and tutorial controller. Special jobs need the job makers of the whole game and are
// tested with it.
#include "career/contracts/ContractsManager.h"
#include "career/contracts/ContractsPagesCollection.h"
#include "career/contracts/ContractsPagesDefinitionsGenerator.h"
#include "career/contracts/ContractsPagesProvider.h"
#include "career/contracts/ContractsProgressReporter.h"
#include "career/contracts/ContractsStateValidator.h"
#include "career/contracts/ContractsSystemState.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/GaragesState.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/levels/LevelSystem.h"
#include "career/popularity/PopularityState.h"
#include "career/popularity/PopularitySystem.h"
#include "career/rewards/RewardSystem.h"
#include "content/contracts/ContractsTemplate.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/support/FrameDriver.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialState.h"

#include <string>
#include <vector>

namespace ContractsTesting {

using Career::EContractStatistic;

inline Career::ContractDefinition Contract(std::vector<Career::ContractCondition> conditions, int gold = 0)
{
    Career::ContractDefinition contract;
    contract.Conditions = std::move(conditions);
    Career::RewardPayout payout;
    payout.Gold = gold;
    contract.Reward.Payouts = {payout};
    return contract;
}

inline Career::ContractsPageDefinition Page(std::string id, std::vector<Career::ContractDefinition> contracts)
{
    return {std::move(id), std::move(contracts)};
}

class ContractsTest : public Engine::Testing::FrameDriver {
protected:
    // Runs before a derived fixture's constructor and SetUp, so both can still change the
    // catalogues. The reward system and tutorial controller are created here as well, which lets
    // TutorialRunning be called before Build.
    ContractsTest()
    {
        for (const char* id : {"garage_gaming", "garage_harbor"}) {
            Career::GarageInfo garage;
            garage.Id = id;
            // Skips the seven characters of garage_, so garage_harbor gets contracts_harbor; a new
            // id in the list needs the same prefix.
            garage.ContractsPageDefinition = std::string("contracts_") + (id + 7);
            Garages.Garages.push_back(garage);
        }
        // Orders 2 and washes 3, then lights 1, then one order.
        Pages = {Page("contracts_gaming", {Contract({{EContractStatistic::Orders, 2}, {EContractStatistic::WashCar, 3}}, 100),
                                           Contract({{EContractStatistic::CleanLights, 1}}, 200),
                                           Contract({{EContractStatistic::Orders, 1}}, 300)}),
                 Page("contracts_harbor", {Contract({{EContractStatistic::Orders, 5}}), Contract({{EContractStatistic::UpgradeGarage, 3}})})};
        Generator.ConditionsPool = {{EContractStatistic::Orders, 4},      {EContractStatistic::Orders, 8},
                                    {EContractStatistic::WashCar, 5},     {EContractStatistic::CleanLights, 6},
                                    {EContractStatistic::CleanWheels, 7}, {EContractStatistic::CollectTrash, 9}};
        Generator.CharacterIds = {"customer_a", "customer_b", "customer_c"};
        Generator.RewardsPool.resize(2);
        Generator.RewardsPool[0].Id = "pool_a";
        Generator.RewardsPool[1].Id = "pool_b";
        _rewards = Create("RewardSystem")->AddComponent<Career::RewardSystem>();
        Tutorial = Create("TutorialController")->AddComponent<Tutorial::TutorialController>();
        // No tutorial steps: the tutorial is completed.
        State().TutorialState = std::make_shared<Tutorial::TutorialState>();
    }
    ~ContractsTest() override
    {
        // _root is null if the test never called Build. Destroying it here, in the destructor's
        // body, ends the contracts object while the bus, save and catalogues it was given are
        // still alive, as members are destroyed only after the body.
        if (_root) Engine::DestroyImmediate(_root);
    }

    // Builds the contracts object over the current catalogues and save.
    Career::ContractsManager& Build()
    {
        Career.Persistent.State->LevelSaveData.Level = 1;
        // Pages is read here, so a test changes it before calling Build.
        _collection = Career::ContractsPagesCollection({Pages});
        Levels.Construct(Career.Persistent, Career.Bus, nullptr, nullptr);
        Owned.Construct(Garages, Career.Persistent, Career.Bus, Career.Wallet, [] { return 1; });
        Popularity.Construct(Career.Persistent, Career.Bus);
        Career::RewardSystem::Collaborators rewards;
        rewards.Persistent = &Career.Persistent;
        rewards.Wallet = &Career.Wallet;
        _rewards->Construct(rewards);
        // The bindings come before Resolve, which creates the manager from its template and needs
        // these services. They refer to the fixture's own members, so signals that a test fires on
        // Career.Bus reach the components.
        Container.Bind<Engine::SignalBus>().FromInstance(Career.Bus);
        Container.Bind<Persistent::IPersistentManager>().FromInstance(Career.Persistent);
        Container.Bind<Career::GaragesCollection>().FromInstance(Garages);
        Container.Bind<Career::ContractsPagesCollection>().FromInstance(_collection);
        Container.Bind<Career::OwnedGaragesManager>().FromInstance(Owned);
        Container.Bind<Career::PopularitySystem>().FromInstance(Popularity);
        Container.Bind<Career::RewardSystem>().FromInstance(*_rewards);
        Container.Bind<Tutorial::TutorialController>().FromInstance(*Tutorial);
        Tutorial->Inject(Container);
        Container.Bind<Career::ContractsManager>().FromTemplate(Content::Contracts::ContractsTemplate::Make()).AsSingle();
        Manager = Container.Resolve<Career::ContractsManager>();
        _root = Manager->gameObject();
        _root->GetComponent<Career::ContractsPagesDefinitionsGenerator>()->SetGeneratorData(Generator);
        return *Manager;
    }

    // The pointers are not checked: Build must have run and the root object must hold a T.
    template <typename T>
    T& Part() { return *_root->GetComponent<T>(); }

    // Owns the garages (levels given) and selects the first; popularity unlocked.
    void OwnGarages(std::vector<Career::OwnedGarageInfo> owned)
    {
        // Both state objects are replaced, and the selected index stays at the default of a new
        // GaragesState.
        State().Garages = std::make_shared<Career::GaragesState>();
        State().Garages->OwnedGarages = std::move(owned);
        State().PopularityState = std::make_shared<Career::PopularityState>();
        State().PopularityState->Unlocked = true;
    }
    // A tutorial of one step, not completed.
    void TutorialRunning() { Tutorial->SetSteps({Tutorial::TutorialStep(Tutorial::EGameLocation::MainState)}); }

    Persistent::GameState& State() { return *Career.Persistent.State; }
    // Returns the saved page itself, so a change made through it is what the components read next.
    // The id must have a saved page, since the pointer is not checked.
    Career::ContractsPageInstance& SavedPage(const std::string& id) { return *Part<Career::ContractsPagesProvider>().GetPageInstance(id); }
    std::vector<int> Progress(const std::string& id, int contract)
    {
        // A copy of the counters, in the order of the contract's conditions; the saved contract
        // list and its progress must both be present.
        return *(*SavedPage(id).Contracts)[static_cast<std::size_t>(contract)].Progress;
    }

    CareerTesting::CareerTestWorld Career;
    Career::GaragesCollection Garages;
    std::vector<Career::ContractsPageDefinition> Pages;
    Career::ContractsPagesGeneratorData Generator;
    Career::LevelSystem Levels;
    Career::OwnedGaragesManager Owned;
    Career::PopularitySystem Popularity;
    Tutorial::TutorialController* Tutorial = nullptr;
    Career::ContractsManager* Manager = nullptr;
    Engine::DiContainer Container;

private:
    // Bound by instance, so it lives in the fixture and not in Build, whose locals would be gone
    // when the components read it.
    Career::ContractsPagesCollection _collection;
    Career::RewardSystem* _rewards = nullptr;
    Engine::GameObject* _root = nullptr;
};

} // namespace ContractsTesting
