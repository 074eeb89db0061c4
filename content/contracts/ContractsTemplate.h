#pragma once
// The contracts object: the manager with the services its installer binds, the progress
// events handler and the state validator.
#include "engine/di/Template.h"

namespace Content::Contracts {

class ContractsTemplate {
public:
    // The generator's pools are read from content/config when the tree is built.
    static Engine::Template Make();
};

} // namespace Content::Contracts
