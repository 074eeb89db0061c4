/*
 * Passes four already created contract services to the container, keeping a reference to each and
 * binding it by its plain pointer. Set has to run before InstallBindings, which binds whatever the
 * fields hold at that moment. The container gets pointers to these existing instances, so nothing
 * is constructed here.
 */
#include "career/contracts/ContractsInstaller.h"

#include "career/contracts/ContractsPagesDefinitionsGenerator.h"
#include "career/contracts/ContractsPagesProvider.h"
#include "career/contracts/ContractsProgressReporter.h"
#include "career/contracts/ContractsSpecialJobsProvider.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Career {

void ContractsInstaller::Set(ContractsProgressReporter* reporter, ContractsPagesProvider* pagesProvider,
                             ContractsPagesDefinitionsGenerator* generator, ContractsSpecialJobsProvider* specialJobs)
{
    _reporter = reporter;
    _pagesProvider = pagesProvider;
    _generator = generator;
    _specialJobs = specialJobs;
}

void ContractsInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.BindInstance(_reporter.get());
    container.BindInstance(_pagesProvider.get());
    container.BindInstance(_generator.get());
    container.BindInstance(_specialJobs.get());
}

} // namespace Career
