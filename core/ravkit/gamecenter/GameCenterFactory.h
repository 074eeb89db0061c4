#pragma once
#include "core/ravkit/gamecenter/IGameCenter.h"
#include "engine/core/GameObject.h"

namespace Ravkit::Modules::GameCenter {

class GameCenterFactory {
public:
    // Adds the facade to host (a new persistent "Native Platform" object when none is given);
    // the host's object owns it.
    static IGameCenter* Create(Engine::GameObject* host = nullptr);
};

} // namespace Ravkit::Modules::GameCenter
