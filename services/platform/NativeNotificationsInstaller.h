#pragma once
// Binds the game's local notifications: the desktop variant, made while the container is
// built so its channel exists from the start.
#include "engine/di/IInstaller.h"

namespace Services {

class NativeNotificationsInstaller : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Services
