#pragma once
// Binds the initial-save provider and the save manager, then registers and loads the game save
// and the analytics state at once, so both are ready before anything that reads them exists.
#include "engine/di/IInstaller.h"

namespace Persistent {

class PersistentInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Persistent
