/*
 * Describes how the contracts object is put together: one game object carrying the manager, its
 * services, the event handler and the validator. The work happens in the lambda, each time the
 * template is run, and the installer is wired last.
 */
#include "content/contracts/ContractsTemplate.h"

#include "career/contracts/ContractsInstaller.h"
#include "career/contracts/ContractsManager.h"
#include "career/contracts/ContractsPagesDefinitionsGenerator.h"
#include "career/contracts/ContractsPagesProvider.h"
#include "career/contracts/ContractsProgressEventsHandler.h"
#include "career/contracts/ContractsProgressReporter.h"
#include "career/contracts/ContractsSpecialJobsProvider.h"
#include "career/contracts/ContractsStateValidator.h"
#include "engine/core/GameObject.h"

namespace Content::Contracts {

Engine::Template ContractsTemplate::Make()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            using namespace Career;
            auto* object = Engine::GameObject::Create("ContractsManager", parent, false);
            auto* installer = object->AddComponent<ContractsInstaller>();
            object->AddComponent<ContractsManager>();
            auto* reporter = object->AddComponent<ContractsProgressReporter>();
            auto* provider = object->AddComponent<ContractsPagesProvider>();
            auto* generator = object->AddComponent<ContractsPagesDefinitionsGenerator>();
            // The generator must exist first, since its own MaxConditions is passed to the loading
            // of its pools.
            generator->SetGeneratorData(ContractsPagesGeneratorData::Load(generator->MaxConditions()));
            auto* specialJobs = object->AddComponent<ContractsSpecialJobsProvider>();
            object->AddComponent<ContractsProgressEventsHandler>();
            object->AddComponent<ContractsStateValidator>();
            // The installer was added before these four services existed, so it receives them only
            // now. The manager, events handler and validator are not passed to it.
            installer->Set(reporter, provider, generator, specialJobs);
            return object;
        },
        true, "ContractsManager");
}

} // namespace Content::Contracts
