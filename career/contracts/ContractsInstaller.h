#pragma once
// On the contracts object: binds the contract services beside the manager, so the manager,
// the events handler and the validator get them injected.
#include "engine/core/Object.h"
#include "engine/di/InstallerComponent.h"

namespace Career {

class ContractsPagesDefinitionsGenerator;
class ContractsPagesProvider;
class ContractsProgressReporter;
class ContractsSpecialJobsProvider;

class ContractsInstaller : public Engine::InstallerComponent {
public:
    // -- authored
    void Set(ContractsProgressReporter* reporter, ContractsPagesProvider* pagesProvider,
             ContractsPagesDefinitionsGenerator* generator, ContractsSpecialJobsProvider* specialJobs);

    void InstallBindings(Engine::DiContainer& container) override;

private:
    Engine::Ref<ContractsProgressReporter> _reporter;
    Engine::Ref<ContractsPagesProvider> _pagesProvider;
    Engine::Ref<ContractsPagesDefinitionsGenerator> _generator;
    Engine::Ref<ContractsSpecialJobsProvider> _specialJobs;
};

} // namespace Career
